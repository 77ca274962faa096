#pragma once
// The pictures of the Galton board: the pins, the ball as a masked sprite
// composed over a snapshot of the board, the table under the board with the
// binomial coefficients under the pins, and the small pictures the program
// carries (the ball, its mask, the dialog's pin board).
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

#include "GaltonModel.h"

namespace zenoval {

class Canvas;

// The ball (a red shaded sphere on black) and its mask (a black disc on
// white), 16 x 16 pixels times scale. Both come from one disc, so the mask's
// AND and the ball's exclusive OR draw the ball over any background.
QImage MakeBallPicture(int scale);
QImage MakeBallMask(int scale);

// The start-values dialog's decoration: seven rows of blue pins in a
// triangle on a pale yellow ground.
inline constexpr QSize PinBoardPictureSize{206, 178};
void DrawPinBoardPicture(QPainter& painter);

// The ball and its mask at the pixel density of a picture: from the 2x
// pictures on a dense screen, each scaled to 16 x 16 logical pixels.
struct BallSprite {
    QImage ball, mask;  // Format_RGB32, device pixels
};
BallSprite SpriteFor(const QImage& ball1x, const QImage& mask1x, const QImage& ball2x,
                     const QImage& mask2x, qreal devicePixelRatio);

// The pins of the board (black, pen 3 pixels, radius 4), drawn on a painter
// whose origin is the paint box's top-left corner.
void DrawGaltonPins(QPainter& painter, const GaltonBoard& b);

// The board without ball: the paint box's background with the pins, at the
// pixel density of the picture it is copied into.
QImage MakeBoardSnapshot(const GaltonBoard& b, const QColor& background, qreal devicePixelRatio);

// The ball's square in paint-box coordinates.
QRect BallSquareRect(const GaltonBoard& b);

// Composes the ball in its square (device pixels, sized for the snapshot's
// density): the square of the snapshot under it, the mask's AND and the
// ball's exclusive OR. The result carries the snapshot's pixel ratio.
void ComposeBall(QImage& square, const QImage& snapshot, QRect squareInBox, const BallSprite& sprite);
// What EraseBall copies: the snapshot's top-left square, window background only.
void ComposeBackground(QImage& square, const QImage& snapshot);

// The table under the board and, when chosen, the coefficients under the pins
// (paint-box coordinates).
void DrawGaltonTable(Canvas& canvas, const GaltonBoard& b);
// What the board and its table show, as plain text for assistive tools: the
// board's rows, p and balls, and per k the table's column.
QString GaltonSummary(const GaltonBoard& b);
// The board alone in words: its rows, p and balls (the name a reader hears
// for the board, whose table it reads cell by cell).
QString GaltonBoardSummary(const GaltonBoard& b);

// What the board without ball shows: its key among the kept layers.
struct GaltonPinsKey {
    std::int32_t rows = 0;
    std::int32_t centreX = 0;
    QRgb background = 0;
    bool operator==(const GaltonPinsKey&) const = default;
};
GaltonPinsKey GaltonPinsKeyOf(const GaltonBoard& b, const QColor& background);
// The board without ball from its key (on a canvas filled with its background).
void DrawGaltonPinsLayer(Canvas& canvas, const GaltonPinsKey& key);

// What the screen keeps of the picture beside the snapshot, at a pixel
// density: the board without ball, the coefficients when shown and the table
// without its counted rows (frame, labels, k, the computed percentages).
struct GaltonStillKey {
    GaltonPinsKey pins;
    bool coefficients = false;
    float rightProbability = 0;
    qreal devicePixelRatio = 1;
    bool operator==(const GaltonStillKey&) const = default;
};
GaltonStillKey GaltonStillKeyOf(const GaltonBoard& b, const QColor& background, qreal devicePixelRatio);
// The snapshot of the key's board with the still parts drawn on it, as the
// whole picture draws them.
QImage MakeGaltonStill(const GaltonStillKey& key);

// The whole picture of the paint box on the screen: the board from its
// snapshot, the ball at its place, the coefficients and the table.
void DrawGaltonPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot,
                       const BallSprite& sprite);
// The same picture, pixel for pixel, from the kept still parts (MakeGaltonStill
// for the board's key): the ball, the still parts its square covers drawn
// again over it as the whole picture draws them, and the counted rows.
void DrawGaltonPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot,
                       const QImage& still, const BallSprite& sprite);
// The same picture for a document, all of it vectors: the background, the
// pins, the ball as a shaded disc, the coefficients and the table.
void DrawGaltonDocument(Canvas& canvas, const GaltonBoard& b, const QColor& background);
// The board laid out for a small place of `size` pixels (1,6 pixels to the
// point): the pins with the ball scaled into one part, and the table turned
// (a row per k: right, count, simulated, computed) in 11-point type beside or
// under them, whichever leaves the pins more room, so that its texts come out
// at about 9 points however small the board is drawn.
void DrawGaltonLaidOut(Canvas& canvas, const GaltonBoard& b, const QColor& background, QSize size);

// The ball of the ball stream: the sprite's ball where its mask is black and
// clear around it, so that balls in flight may overlap; it carries the pixel
// ratio of the sprite's density.
QImage StreamBallImage(const BallSprite& sprite);
// The picture of the ball stream on the screen: the kept still parts, every
// ball in flight (the top-left corners of their squares, paint-box
// coordinates) and the counted rows of the table.
void DrawGaltonStream(QPainter& painter, const GaltonBoard& b, const QImage& still, const QImage& ball,
                      const std::vector<QPoint>& squares);

}  // namespace zenoval
