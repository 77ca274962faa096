/*
 * Paints the Galton board's pins or its whole picture for a test along one of two paths: with a
 * cache, from an image the cache hands back for a key made from the board; with nullptr, without
 * any kept image. Each call builds a new board from the values given, so only the cache can carry
 * anything from one call to the next.
 */
#include "galton_layer.h"

#include <QPainter>

#include "simulations/GaltonDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/LayerCache.h"

namespace testing_galton {

using namespace zenoval;

QSize BoardSize() { return {GaltonBoxWidth, GaltonBoxHeight}; }

void PaintPins(Canvas& canvas, const PinsShown& shown, LayerCache* cache) {
    GaltonBoard b;
    b.PinRows = shown.rows;
    // As 0 stands for the default centre, a board centred at x = 0 cannot be asked for.
    b.BoardCentreX = shown.centreX ? shown.centreX : GaltonBoxWidth / 2 + 50;
    if (cache)
        canvas.Painter().drawImage(0, 0, cache->Still(BoardSize(), shown.ratio, GaltonPinsKeyOf(b, shown.background),
                                                      DrawGaltonPinsLayer, shown.background));
    else
        canvas.Painter().drawImage(0, 0, MakeBoardSnapshot(b, shown.background, shown.ratio));
}

void PaintPicture(Canvas& canvas, const PictureShown& shown, LayerCache* cache) {
    GaltonBoard b;
    b.PinRows = shown.rows;
    b.BoardCentreX = shown.centreX ? shown.centreX : GaltonBoxWidth / 2 + 50;
    b.ShowCoefficients = shown.coefficients;
    b.RightProbability = shown.p;
    b.Balls = 30;
    // 12 + 18 make up the 30 balls, so the shares are 40% and 60%.
    b.RightCounts[2] = 12;
    b.RightCounts[3] = 18;
    ResetBall(b);
    const QImage snapshot = MakeBoardSnapshot(b, shown.background, shown.ratio);
    const BallSprite sprite = SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), shown.ratio);
    QPainter& painter = canvas.Painter();
    painter.fillRect(QRect(QPoint(), BoardSize()), shown.background);
    if (cache)
        DrawGaltonPicture(painter, b, snapshot, cache->Keep(GaltonStillKeyOf(b, shown.background, shown.ratio), MakeGaltonStill),
                          sprite);
    else
        DrawGaltonPicture(painter, b, snapshot, sprite);
}

}  // namespace testing_galton
