// A thick curve repainted through a LayerCache: from the second paint of the
// same curve on it is filled from kept pixel runs, and those runs must give
// exactly the pixels the stroked curve gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/LayerCache.h"

using namespace zenoval;

namespace {

constexpr QSize Area(160, 120);

struct CurveCase {
    const char* name;
    int width;
    std::vector<QPoint> points;
    QPoint offset;  // the painter's translation
};

// One point per column along a steep hump, as the graphs' curves run.
std::vector<QPoint> Hump() {
    std::vector<QPoint> points;
    for (int x = 0; x <= 100; ++x) {
        const int d = x - 50;
        points.emplace_back(20 + x, 100 - 80 * 2500 / (2500 + 40 * d * d));
    }
    return points;
}

const CurveCase kCases[] = {
    {"hump 2 px", 2, Hump(), {0, 0}},
    {"hump 3 px", 3, Hump(), {0, 0}},
    {"hump 3 px, translated painter", 3, Hump(), {7, -5}},
    {"sharp zigzag with mitred and bevelled corners", 3, {{10, 60}, {20, 10}, {30, 110}, {32, 10}, {90, 60}}, {0, 0}},
    {"drawn right to left and upwards", 2, {{150, 100}, {100, 100}, {100, 20}, {40, 30}}, {0, 0}},
    {"one segment leaving the picture", 3, {{-20, 50}, {200, 70}}, {0, 0}},
    {"a single point", 3, {{80, 60}}, {0, 0}},
};

QImage Paint(const CurveCase& c, LayerCache* cache, const QRect& clip = QRect()) {
    QImage image(Area, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!clip.isNull()) painter.setClipRect(clip);
    painter.translate(c.offset);
    Canvas canvas(painter, Qt::white);
    canvas.Pen() = Canvas::PenState{QColor(255, 0, 102), c.width, Canvas::PenStyle::Solid};
    PaintKeptCurve(canvas, cache, c.points.data(), static_cast<int>(c.points.size()));
    return image;
}

}  // namespace

TEST(KeptCurve, RunsGiveTheStrokedPixels) {
    for (const CurveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage stroked = Paint(c, nullptr);
        LayerCache cache;
        EXPECT_EQ(Paint(c, &cache), stroked);
        EXPECT_FALSE(cache.LastCurveFromRuns());
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Paint(c, &cache), stroked) << pass;
            EXPECT_TRUE(cache.LastCurveFromRuns()) << pass;
        }
    }
}

// A clip in force keeps the runs inside it as it keeps the stroke.
TEST(KeptCurve, RunsKeepToTheClip) {
    const CurveCase& c = kCases[1];
    const QRect clip(30, 30, 60, 50);
    const QImage stroked = Paint(c, nullptr, clip);
    LayerCache cache;
    Paint(c, &cache, clip);
    EXPECT_EQ(Paint(c, &cache, clip), stroked);
    EXPECT_TRUE(cache.LastCurveFromRuns());
}

// Another curve, another width or another colour after kept runs is drawn
// as itself, never from the runs of the one before.
TEST(KeptCurve, AChangedCurveIsNotTakenFromOldRuns) {
    LayerCache cache;
    const CurveCase& hump = kCases[1];
    Paint(hump, &cache);
    Paint(hump, &cache);
    ASSERT_TRUE(cache.LastCurveFromRuns());

    CurveCase moved = hump;
    moved.points.back().ry() -= 1;  // only the last point differs
    EXPECT_EQ(Paint(moved, &cache), Paint(moved, nullptr));
    EXPECT_FALSE(cache.LastCurveFromRuns());

    CurveCase thinner = moved;
    thinner.width = 2;
    EXPECT_EQ(Paint(thinner, &cache), Paint(thinner, nullptr));
    EXPECT_FALSE(cache.LastCurveFromRuns());

    // The colour is the pen's at each paint.
    QImage image(Area, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        canvas.Pen() = Canvas::PenState{Qt::blue, 2, Canvas::PenStyle::Solid};
        cache.PaintCurve(canvas, thinner.points.data(), static_cast<int>(thinner.points.size()));
        EXPECT_TRUE(cache.LastCurveFromRuns());
    }
    EXPECT_EQ(image.pixel(thinner.points[50]), QColor(Qt::blue).rgb());
}

// Thin, dotted and scaled curves are stroked every time.
TEST(KeptCurve, OnlyThickSolidUnscaledCurvesAreKept) {
    const std::vector<QPoint> points = Hump();
    auto paint = [&](LayerCache& cache, Canvas::PenState pen, qreal dpr) {
        QImage image((QSizeF(Area) * dpr).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        canvas.Pen() = pen;
        for (int i = 0; i < 3; ++i) cache.PaintCurve(canvas, points.data(), static_cast<int>(points.size()));
        return image;
    };
    const struct {
        const char* name;
        Canvas::PenState pen;
        qreal dpr;
    } cases[] = {{"1 px", {Qt::red, 1, Canvas::PenStyle::Solid}, 1},
                 {"dotted", {Qt::red, 2, Canvas::PenStyle::Dot}, 1},
                 {"pixel ratio 2", {Qt::red, 3, Canvas::PenStyle::Solid}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayerCache cache;
        paint(cache, c.pen, c.dpr);
        EXPECT_FALSE(cache.LastCurveFromRuns());
    }
}
