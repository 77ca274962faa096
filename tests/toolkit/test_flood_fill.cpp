/*
 * Checks a fill that recolours, in place, the region of one exact colour around a seed and returns
 * the horizontal spans it painted. Random noise is compared with a slow reference fill, and drawn
 * lines and texts show where the fill passes and where it stops. Seeds and formats it must refuse
 * give an empty result and an unchanged image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <deque>
#include <random>

#include "toolkit/Canvas.h"
#include "toolkit/FloodFill.h"

using namespace zenoval;

namespace {

const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0), Fill = qRgb(255, 220, 153);

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A plain breadth-first fill over the four neighbours, one pixel at a time.
QImage ReferenceFill(QImage image, QPoint seed, QRgb surface, QRgb fill) {
    // The bounds test must come before the pixel is read, as a seed may lie outside the image.
    // Surface and fill must differ here: with equal colours a painted pixel would still match and
    // be queued again without end.
    if (!image.rect().contains(seed) || image.pixel(seed) != surface) return image;
    std::deque<QPoint> queue{seed};
    image.setPixel(seed, fill);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (image.rect().contains(q) && image.pixel(q) == surface) {
                // Painting a pixel when it is queued also marks it as visited; if it were painted
                // only on leaving the queue, several neighbours could queue it again.
                image.setPixel(q, fill);
                queue.push_back(q);
            }
        }
    }
    return image;
}

long Count(const QImage& image, QRgb c) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
    return n;
}

}  // namespace

TEST(FloodFill, MatchesAPixelByPixelFillOnNoise) {
    std::mt19937 engine(7);
    for (int density : {20, 40, 55}) {
        QImage image = Blank(160, 120);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (percent(engine) < density) image.setPixel(x, y, Black);
        // The noise may have blackened a seed. Both fills must then leave the image alone, and the
        // two counts below are 0.
        for (const QPoint seed : {QPoint(0, 0), QPoint(80, 60), QPoint(159, 119), QPoint(3, 117)}) {
            QImage filled = image;
            const std::vector<FillSpan> spans = FloodFill(filled, seed, White, Fill);
            EXPECT_EQ(filled, ReferenceFill(image, seed, White, Fill)) << density << " " << seed.x();
            long inSpans = 0;
            // Both ends of a span are inclusive, so x1 = 0 and x2 = 14 make 15 pixels. Overlapping
            // spans would push the sum above the count of filled pixels.
            for (const FillSpan& s : spans) inSpans += s.x2 - s.x1 + 1;
            EXPECT_EQ(inSpans, Count(filled, Fill));  // every filled pixel once
        }
    }
}

TEST(FloodFill, PassesBetweenTheDotsOfADottedLine) {
    QImage image = Blank(100, 40);
    {
        // The enclosing block destroys the canvas and then the painter, so drawing has ended
        // before the fill changes the image.
        QPainter painter(&image);
        Canvas canvas(painter);
        canvas.Pen().style = Canvas::PenStyle::Dot;
        canvas.MoveTo(0, 20);
        canvas.LineTo(100, 20);
    }
    FloodFill(image, {50, 5}, White, Fill);
    EXPECT_EQ(image.pixel(50, 35), Fill);
    EXPECT_EQ(Count(image, Black), 50);  // the dots keep their colour
    EXPECT_EQ(Count(image, White), 0);
}

TEST(FloodFill, StopsAtLinesAndTexts) {
    QImage image = Blank(200, 100);
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        canvas.Pen().width = 2;
        canvas.MoveTo(100, 0);
        canvas.LineTo(100, 100);  // splits the image in two
        canvas.Font().size = 24;
        canvas.Font().bold = true;
        canvas.TextOut(10, 30, QStringLiteral("OBO"));
    }
    const QImage before = image;
    FloodFill(image, {5, 5}, White, Fill);
    EXPECT_EQ(image.pixel(150, 50), White);  // beyond the line
    int changedNonWhite = 0, holes = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only an exact match with White may be filled, so the blended pixels at the edges of
            // smoothed glyphs act as a border too.
            changedNonWhite += before.pixel(x, y) != White && image.pixel(x, y) != before.pixel(x, y);
            holes += x < 100 && image.pixel(x, y) == White;
        }
    EXPECT_EQ(changedNonWhite, 0);  // glyph pixels, edges included, stay as drawn
    EXPECT_GT(holes, 0);            // the closed insides of O and B are not reached
}

TEST(FloodFill, DoesNothingWithoutAWhiteSeed) {
    QImage image = Blank(20, 20);
    image.setPixel(5, 5, Black);
    // One black seed, then one seed just beyond the left, right and bottom edges; valid
    // coordinates run from 0 to 19.
    for (const QPoint seed : {QPoint(5, 5), QPoint(-1, 3), QPoint(20, 3), QPoint(3, 20)}) {
        QImage copy = image;
        EXPECT_TRUE(FloodFill(copy, seed, White, Fill).empty());
        EXPECT_EQ(copy, image);
    }
    QImage copy = image;
    EXPECT_TRUE(FloodFill(copy, {1, 1}, White, White).empty());  // no endless refill
    // Pixels of this format hold indexes into a colour table, not colours, and the fill declines
    // them.
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    EXPECT_TRUE(FloodFill(indexed, {1, 1}, White, Fill).empty());
}

TEST(FloodFill, WorksOnImagesWithAlpha) {
    QImage image(30, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(15, 0, Black);
    // The transparent surface and the opaque black pixel differ only in alpha, so the comparison
    // has to include it. Of 300 pixels, 299 are filled.
    const std::vector<FillSpan> spans = FloodFill(image, {0, 0}, qRgba(0, 0, 0, 0), Fill);
    EXPECT_EQ(Count(image, Fill), 299);
    // The first span ends at 14, before the black pixel at 15; the rest of row 0 can be reached
    // only through row 1.
    EXPECT_EQ(spans.front(), (FillSpan{0, 0, 14}));
}
