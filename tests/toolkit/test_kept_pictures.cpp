// Parts of a picture kept between repaints: a thick curve filled from kept
// pixel runs, and boxed texts copied from kept pictures of their boxes. Both
// must give exactly the pixels of drawing afresh.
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
    // Keyed here by the points themselves.
    PaintKeptCurve(canvas, cache, c.points, [&c] { return c.points; });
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
        cache.PaintCurve(canvas, thinner.points, [&] { return thinner.points; });
        EXPECT_TRUE(cache.LastCurveFromRuns());
    }
    EXPECT_EQ(image.pixel(thinner.points[50]), QColor(Qt::blue).rgb());
}

// Thin, dotted, scaled and half-pixel shifted curves are stroked every time.
TEST(KeptCurve, OnlyThickSolidUnscaledCurvesAreKept) {
    const std::vector<QPoint> points = Hump();
    auto paint = [&](LayerCache& cache, Canvas::PenState pen, qreal dpr, qreal shift) {
        QImage image((QSizeF(Area) * dpr).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(shift, 0);
        Canvas canvas(painter, Qt::white);
        canvas.Pen() = pen;
        for (int i = 0; i < 3; ++i) cache.PaintCurve(canvas, points, [&] { return points; });
        return image;
    };
    const struct {
        const char* name;
        Canvas::PenState pen;
        qreal dpr, shift;
    } cases[] = {{"1 px", {Qt::red, 1, Canvas::PenStyle::Solid}, 1, 0},
                 {"dotted", {Qt::red, 2, Canvas::PenStyle::Dot}, 1, 0},
                 {"pixel ratio 2", {Qt::red, 3, Canvas::PenStyle::Solid}, 2, 0},
                 {"half-pixel shift", {Qt::red, 3, Canvas::PenStyle::Solid}, 1, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayerCache cache;
        paint(cache, c.pen, c.dpr, c.shift);
        EXPECT_FALSE(cache.LastCurveFromRuns());
    }
}

namespace {

struct BoxedText {
    const char* name;
    QString text;
    QString font;
    int size;
    QColor colour;
    QRect box;     // relative to the text's top-left corner
};

const BoxedText kTexts[] = {
    {"count", QStringLiteral("1234"), QStringLiteral("Arial"), 12, QColor(51, 0, 153), {-5, 0, 46, 18}},
    {"share", QStringLiteral("17,62%"), QStringLiteral("Arial"), 12, Qt::black, {-5, 0, 60, 18}},
    {"large letters", QStringLiteral("Wg"), QStringLiteral("Arial"), 20, Qt::red, {-3, -2, 60, 40}},
};

// The text drawn by its box at (x, y); returns whether the box was copied.
bool DrawBoxed(QImage& image, const BoxedText& t, QPoint at, TextPictures* kept,
               std::vector<Canvas::TextOutRecord>* records = nullptr) {
    QPainter painter(&image);
    Canvas canvas(painter, Qt::white);
    canvas.KeepTextPicturesIn(kept);
    if (records) canvas.onTextOut = [records](const Canvas::TextOutRecord& r) { records->push_back(r); };
    Canvas::FontState& font = canvas.Font();
    font.name = t.font;
    font.size = t.size;
    font.bold = true;
    font.color = t.colour;
    canvas.SetBrushColor(Qt::white);
    const QRect box = t.box.translated(at);
    canvas.BoxedTextOut(box.left(), box.top(), box.right() + 1, box.bottom() + 1, at.x(), at.y(), t.text);
    return canvas.LastBoxCopied();
}

QImage Striped() {
    QImage image(Area, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < Area.height(); y += 3) painter.fillRect(0, y, Area.width(), 1, QColor(0, 200, 0));
    return image;
}

}  // namespace

// A box made into a picture on its second paint is copied at any position, with
// the pixels of drawing it afresh there; the texts are still reported.
TEST(KeptTexts, CopiedBoxesGiveTheDrawnPixels) {
    for (const BoxedText& t : kTexts) {
        SCOPED_TRACE(t.name);
        TextPictures kept;
        QImage scratch = Striped();
        EXPECT_FALSE(DrawBoxed(scratch, t, {10, 10}, &kept));
        EXPECT_TRUE(DrawBoxed(scratch, t, {10, 10}, &kept));  // made on the second paint
        for (const QPoint at : {QPoint(20, 30), QPoint(71, 55)}) {
            QImage drawn = Striped(), copied = Striped();
            DrawBoxed(drawn, t, at, nullptr);
            std::vector<Canvas::TextOutRecord> records;
            EXPECT_TRUE(DrawBoxed(copied, t, at, &kept, &records));
            EXPECT_EQ(copied, drawn);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].text, t.text);
            EXPECT_EQ(QPoint(records[0].x, records[0].y), at);
        }
    }
}

// A text wider than its box paints outside it: it is drawn every time.
TEST(KeptTexts, ATextReachingOutsideItsBoxIsAlwaysDrawn) {
    const BoxedText wide{"wide", QStringLiteral("123456789"), QStringLiteral("Arial"), 12, Qt::black, {0, 0, 20, 18}};
    TextPictures kept;
    for (int pass = 0; pass < 3; ++pass) {
        QImage drawn = Striped(), through = Striped();
        DrawBoxed(drawn, wide, {30, 30}, nullptr);
        EXPECT_FALSE(DrawBoxed(through, wide, {30, 30}, &kept)) << pass;
        EXPECT_EQ(through, drawn) << pass;
    }
}

// Another colour or another box is another picture.
TEST(KeptTexts, ColourAndBoxTellPicturesApart) {
    TextPictures kept;
    BoxedText t = kTexts[0];
    QImage scratch = Striped();
    DrawBoxed(scratch, t, {10, 10}, &kept);
    DrawBoxed(scratch, t, {10, 10}, &kept);
    ASSERT_TRUE(DrawBoxed(scratch, t, {10, 10}, &kept));
    for (int change = 0; change < 2; ++change) {
        BoxedText other = t;
        if (change == 0) other.colour = Qt::red;
        if (change == 1) other.box.adjust(0, 0, 4, 0);
        QImage drawn = Striped(), through = Striped();
        DrawBoxed(drawn, other, {40, 40}, nullptr);
        EXPECT_FALSE(DrawBoxed(through, other, {40, 40}, &kept)) << change;
        EXPECT_EQ(through, drawn) << change;
    }
}
