/*
 * Draws the Galton board, its ball and its table, in coordinates relative to the box. For the
 * screen, pins and other parts that stay the same are painted once into images, and each frame
 * adds the ball, composed from a mask and a picture, and the counted rows. For documents the same
 * board is drawn directly, with a shaded disc as the ball, either in its own layout or fitted to a
 * given size. The key structs carry what the unchanging images are drawn from, so equal keys mean
 * equal images. The table is split into a still and a counted half to serve both ways.
 */
#include "GaltonDraw.h"
#include <QCoreApplication>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/FixedText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Probability.h"

namespace zenoval {
namespace {

using Rgb::Maroon;
using Rgb::Navy;

// Inside the ball's disc: pixel (x, y) of a picture 16 * scale wide.
bool InDisc(int x, int y, int scale) {
    // Measures from the pixel's centre, hence the 0.5. At scale 1 the pixel (0, 7) has 56.25 +
    // 0.25 = 56.5, below 7.6 squared = 57.76, and is inside; (0, 6) has 58.5 and is outside.
    const double c = 8.0 * scale;
    const double dx = x + 0.5 - c, dy = y + 0.5 - c, r = 7.6 * scale;
    return dx * dx + dy * dy <= r * r;
}

// Every conversion to device pixels for sprites, squares and snapshots goes through this rounding,
// so that their sizes agree at fractional ratios: 17 at 1.5 is 25.5 and becomes 26.
int DevicePixels(int logical, qreal dpr) { return static_cast<int>(std::lround(logical * dpr)); }

}  // namespace

QImage MakeBallPicture(int scale) {
    const int size = BallSize * scale;
    QImage image(size, size, QImage::Format_RGB32);
    // Outside the disc the picture must stay black: ComposeBall combines it by exclusive OR, and
    // black leaves the board's pixel unchanged.
    image.fill(Qt::black);
    // Light from the upper left, in front; a Lambert sphere with a highlight.
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    // The sum of the unit light vector and the viewer's direction (0, 0, 1). It is not of unit
    // length, which is why the highlight divides by hl.
    const double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0;  // half vector towards the viewer
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double r = 7.6 * scale, c = 8.0 * scale;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!InDisc(x, y, scale)) continue;
            const double nx = (x + 0.5 - c) / r, ny = (y + 0.5 - c) / r;
            // The height of the unit sphere over this pixel. The max catches a tiny negative value
            // from rounding at the rim, which would make the root NaN.
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
            const double highlight = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 24.0);
            // The side turned away from the light keeps 28 percent of its colour, so red falls to
            // 230 * 0.28 = 64 and not to black.
            const double shade = 0.28 + 0.72 * diffuse;
            // The highlight can push a channel past 255, so the sum is clamped. The lower bound 1
            // keeps the ball's pixels apart from the pure black outside the disc.
            auto channel = [&](double base) {
                return std::clamp(static_cast<int>(base * shade + 255.0 * 0.85 * highlight), 1, 255);
            };
            image.setPixel(x, y, qRgb(channel(230), channel(24), channel(24)));
        }
    return image;
}

QImage MakeBallMask(int scale) {
    const int size = BallSize * scale;
    QImage image(size, size, QImage::Format_RGB32);
    // The same InDisc test as in MakeBallPicture decides each pixel. If the two differed,
    // ComposeBall would mix board and ball colours along the rim.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, InDisc(x, y, scale) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

void DrawPinBoardPicture(QPainter& painter) {
    const QSize s = PinBoardPictureSize;
    painter.fillRect(QRect(QPoint(0, 0), s), QColor(255, 255, 204));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A frame of the board and the compartments under the last row.
    painter.setPen(QPen(QColor(190, 170, 110), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3, 3, s.width() - 6, s.height() - 6));
    // dx and dy are the distances between pins, top is the height of the first row, and cx the
    // middle all rows are centred on.
    const double top = 22, dx = 24, dy = 20, cx = s.width() / 2.0;
    painter.setPen(QPen(QColor(150, 140, 100), 1.2));
    for (int m = 0; m <= 7; ++m) {
        // The eight walls stand half a pin distance beside the pins of the last row: the first
        // wall is at cx - 84, the first pin of that row at cx - 72.
        const double x = cx - 3.5 * dx + m * dx;
        painter.drawLine(QPointF(x, top + 6 * dy + 16), QPointF(x, s.height() - 10));
    }
    painter.drawLine(QPointF(cx - 3.5 * dx, s.height() - 10), QPointF(cx + 3.5 * dx, s.height() - 10));
    // Seven rows of blue pins with a light spot.
    for (int row = 0; row < 7; ++row)
        for (int m = 0; m <= row; ++m) {
            // Each row starts half a distance further left than the one above, which staggers the
            // pins.
            const QPointF c(cx - row * dx / 2 + m * dx, top + row * dy);
            QRadialGradient g(c + QPointF(-1.5, -1.5), 6);
            g.setColorAt(0, QColor(150, 190, 255));
            g.setColorAt(0.5, QColor(30, 80, 210));
            g.setColorAt(1, QColor(10, 30, 120));
            painter.setPen(QPen(QColor(0, 0, 110), 1));
            painter.setBrush(g);
            painter.drawEllipse(c, 5, 5);
        }
    // Nothing was saved at the start, so the painter goes back to the caller with antialiasing off
    // and with the last pin's pen and brush.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

BallSprite SpriteFor(const QImage& ball1x, const QImage& mask1x, const QImage& ball2x, const QImage& mask2x,
                     qreal devicePixelRatio) {
    // The larger pictures serve from a ratio of 1.5 upwards, and only when both are there: ball
    // and mask must come from the same scale to have the same outline.
    const bool dense = devicePixelRatio >= 1.5 && !ball2x.isNull() && !mask2x.isNull();
    const QImage& ball = dense ? ball2x : ball1x;
    const QImage& mask = dense ? mask2x : mask1x;
    const int size = DevicePixels(BallSize, devicePixelRatio);
    // Brings a picture to the exact device size and to 32-bit pixels, which ComposeBall reads as
    // QRgb. The scaling must not smooth: a mask needs pure black and white, since grey edge values
    // in the AND and the exclusive OR would give false colours.
    auto fit = [size](const QImage& image) {
        QImage out = image.convertToFormat(QImage::Format_RGB32);
        if (out.width() != size || out.height() != size)
            out = out.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        out.setDevicePixelRatio(1);
        return out;
    };
    return {fit(ball), fit(mask)};
}

void DrawGaltonPins(QPainter& painter, const GaltonBoard& b) {
    // Pen, brush and render hint are changed below, and the callers go on drawing with the same
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::black);
    for (std::int32_t row = 1; row <= b.PinRows; ++row)
        for (std::int32_t m = 1; m <= row; ++m) {
            const GaltonPoint pin = PinPosition(b.BoardCentreX, row, m);
            // Pin positions are given for the whole board; subtracting the box origin makes them
            // relative to the drawn box.
            const int x = pin.x - GaltonBoxOrigin.x, y = pin.y - GaltonBoxOrigin.y;
            // The ellipse in the box (x - 4, y - 4)..(x + 4, y + 4), right and
            // bottom edges exclusive: its outline runs through the centres of
            // the pixels x - 4 and x + 3, and the 3-pixel pen widens it by one
            // pixel on each side (x - 5 .. x + 4).
            painter.drawEllipse(QPointF(x, y), 3.5, 3.5);
        }
    painter.restore();
}

QImage MakeBoardSnapshot(const GaltonBoard& b, const QColor& background, qreal devicePixelRatio) {
    QImage image(DevicePixels(GaltonBoxWidth, devicePixelRatio), DevicePixels(GaltonBoxHeight, devicePixelRatio),
                 QImage::Format_RGB32);
    // Must be set before the painter is opened, so that the pins can be drawn in logical
    // coordinates and still fill the enlarged image.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    QPainter painter(&image);
    DrawGaltonPins(painter, b);
    return image;
}

QRect BallSquareRect(const GaltonBoard& b) {
    // The square is larger than or equal to what the ball needs only together with BallInset:
    // ComposeBall sets the ball that far in from this corner.
    return {b.BallX - GaltonBoxOrigin.x, b.BallY - GaltonBoxOrigin.y, BallSquare, BallSquare};
}

namespace {

// The square of the snapshot at a device-pixel corner, clipped to the snapshot.
void CopySquare(QImage& square, const QImage& snapshot, int x0, int y0) {
    const int size = square.width();
    const int width = snapshot.width(), height = snapshot.height();
    // Whatever of the square lies beyond the snapshot takes the colour of its top left pixel,
    // which therefore has to be plain background.
    const QRgb outside = snapshot.pixel(0, 0);
    // The columns of the square that lie on the snapshot.
    const int first = std::clamp(-x0, 0, size), last = std::clamp(width - x0, first, size);
    for (int y = 0; y < size; ++y) {
        // The casts to QRgb need 32-bit pixels in both images. PrepareSquare ensures that for the
        // square, MakeBoardSnapshot creates its image that way.
        auto* dst = reinterpret_cast<QRgb*>(square.scanLine(y));
        const int sy = y0 + y;
        if (sy < 0 || sy >= height) {
            std::fill(dst, dst + size, outside);
            continue;
        }
        const auto* src = reinterpret_cast<const QRgb*>(snapshot.constScanLine(sy));
        std::fill(dst, dst + first, outside);
        std::memcpy(dst + first, src + x0 + first, sizeof(QRgb) * static_cast<std::size_t>(last - first));
        std::fill(dst + last, dst + size, outside);
    }
}

void PrepareSquare(QImage& square, const QImage& snapshot) {
    const qreal dpr = snapshot.devicePixelRatio();
    const int size = DevicePixels(BallSquare, dpr);
    // A square passed in again keeps its memory as long as size and format fit. Its old contents
    // do not matter, as CopySquare writes every pixel.
    if (square.width() != size || square.height() != size || square.format() != QImage::Format_RGB32)
        square = QImage(size, size, QImage::Format_RGB32);
    // Makes the square BallSquare logical units wide when it is drawn, matching the snapshot under
    // it.
    square.setDevicePixelRatio(dpr);
}

}  // namespace

void ComposeBall(QImage& square, const QImage& snapshot, QRect squareInBox, const BallSprite& sprite) {
    PrepareSquare(square, snapshot);
    const qreal dpr = snapshot.devicePixelRatio();
    // The corner is rounded to device pixels once, and the whole square is copied from there
    // without resampling.
    CopySquare(square, snapshot, DevicePixels(squareInBox.x(), dpr), DevicePixels(squareInBox.y(), dpr));
    const int inset = DevicePixels(BallInset, dpr);
    // Limits the loop to the smallest of ball, mask and remaining square, so that a sprite made
    // for another ratio cannot write past the end of a row.
    const int size = std::min({sprite.ball.width(), sprite.mask.width(), square.width() - inset});
    const int rows = std::min({sprite.ball.height(), sprite.mask.height(), square.height() - inset});
    for (int y = 0; y < rows; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(square.scanLine(inset + y)) + inset;
        const auto* mask = reinterpret_cast<const QRgb*>(sprite.mask.constScanLine(y));
        // Outside the disc, board AND white XOR black is the board again; inside, board AND black
        // XOR ball is the ball. The exclusive OR also cancels the two alpha bytes of FF, hence the
        // OR that sets them again.
        const auto* ball = reinterpret_cast<const QRgb*>(sprite.ball.constScanLine(y));
        // The mask's AND blackens the disc, the ball's exclusive OR paints into it.
        for (int x = 0; x < size; ++x) dst[x] = ((dst[x] & mask[x]) ^ ball[x]) | 0xff000000u;
    }
}

void ComposeBackground(QImage& square, const QImage& snapshot) {
    PrepareSquare(square, snapshot);
    // Takes the snapshot's top left corner, so the square shows bare background as long as no pin
    // reaches into that corner.
    CopySquare(square, snapshot, 0, 0);
}

namespace {

// The coefficients under the pins; with a non-empty `only` just those whose
// text can reach into it (the caller clips to it).
void DrawGaltonCoefficients(Canvas& canvas, const GaltonBoard& b, QRect only) {
    // The clamp keeps the loops and the table's geometry within 1 to MaxPinRows, also for a board
    // whose row count is outside that range.
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    const QString font = QString::fromLatin1(TableFontName);
    for (std::int32_t row = 1; row <= R; ++row)
        for (std::int32_t m = 1; m <= row; ++m) {
            const GaltonPoint at = CoefficientCentre(b.BoardCentreX, row, m);
            // (A coefficient has at most three digits of a 10-pixel font: far
            // less than this reach around its centre.)
            if (!only.isEmpty() && !only.intersects(QRect(at.x - 40, at.y - 20, 80, 40))) continue;
            // Pins count from 1, binomial coefficients from 0: the third row shows 1, 2, 1.
            DrawCenteredText(canvas, false, at.x, at.y, Qt::black, Qt::white, 10, true, font,
                             QString::number(BinomCoeffInt(row - 1, m - 1)));
        }
}

}  // namespace

namespace {

// The table's white cells, grid and labels, its k row and its computed row.
void DrawGaltonTableStill(Canvas& canvas, const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    // The table's place depends on the row count, so every part of it has to be computed from the
    // same clamped R.
    const std::int32_t L = TableLeft(b.BoardCentreX, R), T = TableTop(R);
    const QString font = QString::fromLatin1(TableFontName);

    canvas.SetBrushColor(Qt::white);
    // R + 2 columns: one for the labels and R + 1 for the values k = 0 to R.
    canvas.FillRect(L, T, L + TableColumnWidth * (R + 2), T + 4 * TableRowHeight);
    // Resets whatever pen earlier drawing left on the canvas, so that the grid looks the same for
    // each caller.
    canvas.Pen() = Canvas::PenState{};
    DrawTableGrid(canvas, L, T, 4, R + 2, TableRowHeight, TableColumnWidth, true);
    canvas.Pen().width = 1;

    const QString labels[] = {QCoreApplication::translate("GaltonDraw", "Rechts"), QCoreApplication::translate("GaltonDraw", "Anzahl"), QCoreApplication::translate("GaltonDraw", "Simuliert"),
                              QCoreApplication::translate("GaltonDraw", "Berechnet")};
    // The text centres lie 25 apart: 12, 37, 62 and 87 below T. The value rows here and in
    // DrawGaltonTableCounts repeat these offsets and must move with them.
    for (int row = 0; row < 4; ++row)
        DrawCenteredText(canvas, false, L + 40, T + 12 + 25 * row, Qt::black, Qt::white, 11, true, font, labels[row]);

    for (std::int32_t k = 0; k <= R; ++k) {
        const std::int32_t x = TableColumnCentre(b.BoardCentreX, R, k);
        // The expected share in percent: with four rows and p = 0.5, k = 2 has 6 of 16 paths,
        // which is 37.5.
        const long double computed =
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100;
        DrawCenteredText(canvas, false, x, T + 12, Qt::black, Qt::white, 12, true, font, QString::number(k));
        DrawCenteredText(canvas, false, x, T + 87, Qt::black, Qt::white, 12, true, font,
                         FixedText(computed, 2) + QStringLiteral("%"));
    }
}

// The table's counted rows: the balls in each box and their percentage.
// (Each text lies in a cell of its own: the order of the rows' texts does
// not change a pixel.)
void DrawGaltonTableCounts(Canvas& canvas, const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    const std::int32_t T = TableTop(R);
    const QString font = QString::fromLatin1(TableFontName);
    // RightCounts is read at 0 to R, one box more than there are pin rows.
    for (std::int32_t k = 0; k <= R; ++k) {
        const std::int32_t x = TableColumnCentre(b.BoardCentreX, R, k);
        DrawCenteredText(canvas, false, x, T + 37, Maroon, Qt::white, 12, true, font,
                         QString::number(b.RightCounts[static_cast<std::size_t>(k)]));
        DrawCenteredText(canvas, false, x, T + 62, Navy, Qt::white, 12, true, font,
                         FixedText(SimulatedPercent(b, k), 2) + QStringLiteral("%"));
    }
}

// The table's rectangle with its grid.
QRect GaltonTableRect(const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    // Two pixels of margin on every side take in the width of the grid lines; the 5 is twice that
    // margin plus the closing line itself.
    return {TableLeft(b.BoardCentreX, R) - 2, TableTop(R) - 2, TableColumnWidth * (R + 2) + 5, 4 * TableRowHeight + 5};
}

}  // namespace

void DrawGaltonTable(Canvas& canvas, const GaltonBoard& b) {
    // The coefficients come last and so lie over the table where the two meet. DrawGaltonPicture
    // with a still image keeps to an order that gives the same result.
    DrawGaltonTableStill(canvas, b);
    DrawGaltonTableCounts(canvas, b);
    if (b.ShowCoefficients) DrawGaltonCoefficients(canvas, b, QRect());
}

QString GaltonBoardSummary(const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    // Singular and plural are two complete sentences, so that a translation can word each of them
    // freely.
    return (R == 1 ? QCoreApplication::translate("GaltonDraw", "Nagelbrett mit %1 Stiftreihe, Wahrscheinlichkeit nach rechts p = %2, %3 Kugeln")
                   : QCoreApplication::translate("GaltonDraw", "Nagelbrett mit %1 Stiftreihen, Wahrscheinlichkeit nach rechts p = %2, %3 Kugeln"))
        .arg(R)
        .arg(FixedText(b.RightProbability, 2))
        .arg(b.Balls);
}

QString GaltonSummary(const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    QStringList parts;
    parts << GaltonBoardSummary(b);
    for (std::int32_t k = 0; k <= R; ++k) {
        const long double computed =
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100;
        // In "%3%" and "%4%" the first sign and the digit are the place marker, the last sign is
        // printed. The parts run from k = 0 to R and follow the board's own summary.
        parts << QCoreApplication::translate("GaltonDraw", "%1 nach rechts: Anzahl %2, simuliert %3%, berechnet %4%")
                     .arg(k)
                     .arg(b.RightCounts[static_cast<std::size_t>(k)])
                     .arg(FixedText(SimulatedPercent(b, k), 2), FixedText(computed, 2));
    }
    return parts.join(QStringLiteral("; "));
}

GaltonPinsKey GaltonPinsKeyOf(const GaltonBoard& b, const QColor& background) {
    // Holds what DrawGaltonPinsLayer draws from. Anything new that changes the pins' look has to
    // be added here, or an outdated layer would be taken as current. The colour is stored without
    // its transparency.
    return {b.PinRows, b.BoardCentreX, background.rgb()};
}

void DrawGaltonPinsLayer(Canvas& canvas, const GaltonPinsKey& key) {
    // The board is rebuilt from the key alone, so the layer cannot depend on a value that the key
    // does not compare.
    GaltonBoard b;
    b.PinRows = key.rows;
    b.BoardCentreX = key.centreX;
    QPainter& painter = canvas.Painter();
    painter.fillRect(QRect(0, 0, GaltonBoxWidth, GaltonBoxHeight), QColor(key.background));
    DrawGaltonPins(painter, b);
}

namespace {

// The pins and the ball of a document, without the table.
void DrawGaltonPinsAndBall(Canvas& canvas, const GaltonBoard& b, const QColor& background) {
    DrawGaltonPinsLayer(canvas, GaltonPinsKeyOf(b, background));
    QPainter& painter = canvas.Painter();
    // The ball: the sprite's red sphere lit from the upper left, as a disc
    // with a radial shading.
    const QRectF square(BallSquareRect(b));
    const QPointF centre = square.topLeft() + QPointF(BallSize / 2.0, BallSize / 2.0);
    const qreal r = 7.6;
    // The focus is moved up and to the left, by about 2.1 and 2.5 units, so the bright spot sits
    // where the sprite's light comes from.
    QRadialGradient shade(centre, r, centre + QPointF(-0.45 * r * 0.6, -0.55 * r * 0.6));
    shade.setColorAt(0, QColor(255, 200, 200));
    shade.setColorAt(0.25, QColor(230, 40, 40));
    shade.setColorAt(1, QColor(90, 10, 10));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, r, r);
    painter.restore();
}

}  // namespace

void DrawGaltonDocument(Canvas& canvas, const GaltonBoard& b, const QColor& background) {
    // The pins layer fills the whole box with the background, so it has to come before the table.
    DrawGaltonPinsAndBall(canvas, b, background);
    DrawGaltonTable(canvas, b);
}

void DrawGaltonLaidOut(Canvas& canvas, const GaltonBoard& b, const QColor& background, QSize size) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    QPainter& painter = canvas.Painter();
    painter.fillRect(QRect(QPoint(), size), background);
    // The turned table: its columns as wide as their widest text.
    constexpr int TextSize = 11, Padding = 8, RowHeight = 20, Gap = 8;
    const QString font = QString::fromLatin1(TableFontName);
    std::vector<std::vector<QString>> rows;
    rows.push_back({QCoreApplication::translate("GaltonDraw", "Rechts"), QCoreApplication::translate("GaltonDraw", "Anzahl"),
                    QCoreApplication::translate("GaltonDraw", "Simuliert"), QCoreApplication::translate("GaltonDraw", "Berechnet")});
    for (std::int32_t k = 0; k <= R; ++k) {
        const long double computed =
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100;
        rows.push_back({QString::number(k), QString::number(b.RightCounts[static_cast<std::size_t>(k)]),
                        FixedText(SimulatedPercent(b, k), 2) + QStringLiteral("%"),
                        FixedText(computed, 2) + QStringLiteral("%")});
    }
    // The widths are measured with this font; the texts drawn at the end use the same name, size
    // and weight and would otherwise not fit their columns.
    Canvas::FontState& f = canvas.Font();
    f.name = font;
    f.size = TextSize;
    f.bold = true;
    // A column's width is its widest text plus 8 units of padding on both sides, with the heading
    // taken into account as well.
    std::vector<int> widths(4, 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], canvas.TextWidth(row[c]) + 2 * Padding);
    int tableWidth = 0;
    for (int w : widths) tableWidth += w;
    // The heading and R + 1 values: with eight pin rows that is 10 lines of 20, so 200.
    const int tableHeight = RowHeight * int(rows.size());

    // The pins' part of the board (the table's width, down to the table).
    const QRect source(TableLeft(b.BoardCentreX, R) - 10, 0, TableColumnWidth * (R + 2) + 20, TableTop(R) - 6);
    // The largest scale at which the pins' part fits both ways. Room that the table has used up is
    // negative and counts as 0.
    const auto scaleIn = [&](QSize room) {
        return std::max(0.0, std::min(double(room.width()) / source.width(), double(room.height()) / source.height()));
    };
    const QSize beside(size.width() - tableWidth - Gap, size.height());
    const QSize under(size.width(), size.height() - tableHeight - Gap);
    // The table goes where it leaves the pins larger. For a picture of 600 x 300, a table of 200 x
    // 200 and a source of 400 x 200, beside gives 392 / 400 = 0.98 and under gives 92 / 200 =
    // 0.46, so it stands beside. A tie puts it under.
    const bool side = scaleIn(beside) > scaleIn(under);
    const QSize room = side ? beside : under;
    const double scale = scaleIn(room);
    // Without any room for the pins, just the table is drawn.
    if (scale > 0) {
        painter.save();
        const QSizeF drawn = QSizeF(source.size()) * scale;
        // The steps act on a point in reverse order: the source's corner moves to the origin, is
        // scaled, and is then centred in the room.
        painter.translate((room.width() - drawn.width()) / 2, (room.height() - drawn.height()) / 2);
        painter.scale(scale, scale);
        painter.translate(-source.topLeft());
        // The pins layer fills the entire box, which is larger than the source; the clip keeps
        // that fill out of the rest of the picture. It is set after the transformations, so it is
        // in the board's coordinates, and it narrows any clip the caller has set.
        painter.setClipRect(source, Qt::IntersectClip);
        {
            // A canvas of its own on the same painter, ended before the painter is restored; it
            // takes over the outer canvas's medium and scheme.
            Canvas pins(painter, canvas.GetMedium(), background);
            pins.SetDocumentScheme(canvas.GetDocumentScheme());
            DrawGaltonPinsAndBall(pins, b, background);
            if (b.ShowCoefficients) DrawGaltonCoefficients(pins, b, QRect());
        }
        painter.restore();
    }
    // Beside the pins the table touches the right edge, under them the bottom edge. The max keeps
    // its start visible when it is larger than the picture.
    const int left = side ? size.width() - tableWidth : std::max(0, (size.width() - tableWidth) / 2);
    const int top = side ? std::max(0, (size.height() - tableHeight) / 2) : size.height() - tableHeight;
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(left, top, left + tableWidth, top + tableHeight);
    // The white brush was for the cells' ground alone; the lines and texts follow without it.
    canvas.SetBrushClear();
    canvas.Pen() = Canvas::PenState{};
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        // The line with index 1 is the one below the headings and is drawn thicker.
        canvas.Pen().width = r == 1 ? 2 : 1;
        canvas.MoveTo(left, top + RowHeight * int(r));
        canvas.LineTo(left + tableWidth, top + RowHeight * int(r));
    }
    canvas.Pen().width = 1;
    int x = left;
    for (std::size_t c = 0; c <= widths.size(); ++c) {
        canvas.MoveTo(x, top);
        canvas.LineTo(x, top + tableHeight);
        // There is one more line than there are columns, so the last pass has no width to add.
        if (c < widths.size()) x += widths[c];
    }
    // One colour per column, as in the rows of the board's own table; the heading row overrides
    // them with black.
    const QColor colours[4] = {Qt::black, Maroon, Navy, Qt::black};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        x = left;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            DrawCenteredText(canvas, false, x + widths[c] / 2, top + RowHeight * int(r) + RowHeight / 2,
                             r == 0 ? QColor(Qt::black) : colours[c], Qt::white, TextSize, true, font, rows[r][c]);
            x += widths[c];
        }
    }
}

GaltonStillKey GaltonStillKeyOf(const GaltonBoard& b, const QColor& background, qreal devicePixelRatio) {
    // The counts and the ball's place are left out on purpose of the key's meaning: they change
    // while balls fall and are drawn over the still image. The ratio belongs in it because it sets
    // the image's size in pixels.
    return {GaltonPinsKeyOf(b, background), b.ShowCoefficients, b.RightProbability, devicePixelRatio};
}

QImage MakeGaltonStill(const GaltonStillKey& key) {
    GaltonBoard b;
    b.PinRows = key.pins.rows;
    b.BoardCentreX = key.pins.centreX;
    b.ShowCoefficients = key.coefficients;
    b.RightProbability = key.rightProbability;
    // The snapshot already carries its pixel ratio, so the table is drawn on it in the same
    // logical coordinates as on the screen.
    QImage image = MakeBoardSnapshot(b, QColor(key.pins.background), key.devicePixelRatio);
    QPainter painter(&image);
    Canvas canvas(painter);
    DrawGaltonTableStill(canvas, b);
    if (b.ShowCoefficients) DrawGaltonCoefficients(canvas, b, QRect());
    return image;
}

void DrawGaltonPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot, const QImage& still,
                       const BallSprite& sprite) {
    painter.drawImage(QPointF(0, 0), still);
    QImage square;
    const QRect at = BallSquareRect(b);
    // The square is composed from the snapshot, which has pins but no table or coefficients.
    // Drawing it erases those parts of the still image beneath it, and they are put back below.
    ComposeBall(square, snapshot, at, sprite);
    painter.drawImage(QPointF(at.topLeft()), square);
    {
        // What the whole picture draws over the ball: the still parts under
        // its square (the counted rows follow for the whole table).
        painter.save();
        // Without the clip the redrawn table would paint its white cells over the whole table area
        // and its texts a second time over the still image.
        painter.setClipRect(at, Qt::IntersectClip);
        Canvas over(painter);
        // The table is redrawn just when the ball's square reaches it, which spares that work
        // while the ball is among the upper pins.
        if (at.intersects(GaltonTableRect(b))) DrawGaltonTableStill(over, b);
        if (b.ShowCoefficients) DrawGaltonCoefficients(over, b, at);
        painter.restore();
    }
    Canvas canvas(painter);
    // Comes last and without the clip, because the white cells redrawn above may have covered
    // parts of these texts.
    DrawGaltonTableCounts(canvas, b);
}

// The way without a still image: the table and coefficients are drawn in full over the ball, so
// nothing has to be put back under its square.
void DrawGaltonPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot, const BallSprite& sprite) {
    painter.drawImage(QPointF(0, 0), snapshot);
    QImage square;
    const QRect at = BallSquareRect(b);
    ComposeBall(square, snapshot, at, sprite);
    painter.drawImage(QPointF(at.topLeft()), square);
    Canvas canvas(painter);
    DrawGaltonTable(canvas, b);
}

QImage StreamBallImage(const BallSprite& sprite) {
    // Ball and mask are read at the same coordinates, so missing or unequal pictures give an empty
    // image.
    if (sprite.ball.isNull() || sprite.mask.size() != sprite.ball.size()) return {};
    QImage image(sprite.ball.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Where the mask's AND leaves black, the ball's exclusive OR is the colour.
            const bool inside = qGray(sprite.mask.pixel(x, y)) < 128;
            // Pixels are either opaque or fully transparent, so the premultiplied format needs no
            // multiplication of the colours.
            image.setPixel(x, y, inside ? (sprite.ball.pixel(x, y) | 0xff000000U) : 0U);
        }
    // Makes the image BallSize logical units wide whatever its pixels: 24 pixels for a ball of 16
    // give a ratio of 1.5.
    image.setDevicePixelRatio(static_cast<qreal>(image.width()) / BallSize);
    return image;
}

void DrawGaltonStream(QPainter& painter, const GaltonBoard& b, const QImage& still, const QImage& ball,
                      const std::vector<QPoint>& squares) {
    painter.drawImage(QPointF(0, 0), still);
    // The points are corners of ball squares relative to the box, so the inset is added here. The
    // ball image is transparent around its disc, so balls close together do not cut into each
    // other as ComposeBall's opaque squares would.
    for (const QPoint& at : squares) painter.drawImage(QPointF(at.x() + BallInset, at.y() + BallInset), ball);
    Canvas canvas(painter);
    // The counts are not part of the still image and go over the balls, so they stay readable.
    DrawGaltonTableCounts(canvas, b);
}

}  // namespace zenoval
