/*
 * Draws lines, table grids, text boxes and axis frames on a white image and reads pixels back to
 * fix where the ink begins and ends. Widths are checked on neighbouring pixels, one painted and
 * one not, so that a shift by a single pixel fails. Where a second drawing must not mix with the
 * first, the image is filled white in between.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "toolkit/Canvas.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisFrame.h"
#include "toolkit/AxisMapping.h"

using namespace zenoval;

namespace {
struct Surface : ::testing::Test {
    QImage image{200, 200, QImage::Format_RGB32};
    QPainter painter{&image};
    Canvas canvas{painter};
    // A QImage made from a size alone has undefined pixels, so the fill must come before any
    // drawing.
    void SetUp() override { image.fill(Qt::white); }
    // Exact black only: a blended grey pixel counts as not black.
    bool Black(int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
};
}  // namespace

TEST_F(Surface, LinesLeaveOutTheirEndPointInEveryDirection) {
    canvas.MoveTo(5, 5);
    canvas.LineTo(15, 5);
    EXPECT_TRUE(Black(5, 5));
    EXPECT_TRUE(Black(14, 5));
    EXPECT_FALSE(Black(15, 5));
    // Drawn backwards, the line leaves out the other end: 15 is painted and 5 stays free, so the
    // direction decides which pixel is missing.
    canvas.MoveTo(15, 8);
    canvas.LineTo(5, 8);
    EXPECT_TRUE(Black(15, 8));
    EXPECT_TRUE(Black(6, 8));
    EXPECT_FALSE(Black(5, 8));
    canvas.MoveTo(30, 20);
    canvas.LineTo(30, 10);
    EXPECT_TRUE(Black(30, 20));
    EXPECT_FALSE(Black(30, 10));
}

TEST_F(Surface, TableGridThickLines) {
    // Four rows of 20 and columns of 30 from (10, 10) put horizontal lines at 10, 30, 50, 70 and
    // 90 and a vertical one at 40. Probing at x = 20 meets the horizontal lines alone. A thick
    // line gets its second pixel above, at 29 for the line at 30.
    DrawTableGrid(canvas, 10, 10, 4, 2, 20, 30, false);
    EXPECT_TRUE(Black(20, 10));
    EXPECT_FALSE(Black(20, 9));   // first line 1 pixel
    EXPECT_TRUE(Black(20, 29));   // line under the header row: 2 pixels
    EXPECT_TRUE(Black(20, 30));
    EXPECT_FALSE(Black(20, 69));  // line above the last row stays thin
    EXPECT_TRUE(Black(20, 70));
    EXPECT_TRUE(Black(40, 89));   // vertical line
    EXPECT_FALSE(Black(39, 45));  // ... 1 pixel wide, as the last horizontal line
    image.fill(Qt::white);
    DrawTableGrid(canvas, 10, 10, 4, 2, 20, 30, true);
    EXPECT_TRUE(Black(20, 69));
    EXPECT_TRUE(Black(20, 70));
}

TEST_F(Surface, CenteredTextBoxes) {
    canvas.SetBrushColor(Qt::green);
    // An empty text still gets its box: 5 pixels on each side of a width of 0 cover 95 to 104.
    DrawCenteredText(canvas, true, 100, 100, Qt::black, Qt::red, 12, true, QStringLiteral("Arial"), QString());
    EXPECT_EQ(image.pixel(95, 100), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(104, 100), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(94, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(105, 100), qRgb(255, 255, 255));  // 10 pixels wide
    EXPECT_EQ(canvas.BrushColor(), QColor(Qt::green));      // brush colour restored
    EXPECT_FALSE(canvas.BrushClear());

    image.fill(Qt::white);
    DrawCenteredText(canvas, true, 100, 50, Qt::black, Qt::yellow, 12, true, QStringLiteral("Arial"),
                     QStringLiteral("0,28"));
    // Measured in the font the call left on the canvas; the box's edges below match only if that
    // is the font it drew with.
    const int w = canvas.TextWidth(QStringLiteral("0,28"));
    EXPECT_EQ(image.pixel(100 - w / 2 - 5, 50), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(100 - w / 2 - 6, 50), qRgb(255, 255, 255));
    // Yellow has a grey value far above 128, so only the text's dark pixels are counted, not the
    // box.
    int ink = 0;
    for (int x = 100 - w / 2; x < 100 + w / 2; ++x)
        if (qGray(image.pixel(x, 50)) < 128) ++ink;
    EXPECT_GT(ink, 0);
}

TEST_F(Surface, FrameDrawsNothingAfterSetupAndAxesWhenAsked) {
    AxisMapping k = MakeAxisMapping(-2, 2, -2, 2, 0, 100, 0, 100);
    DrawAxisFrame(canvas, k);
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
    k.ShowAxes = true;
    DrawAxisFrame(canvas, k);
    // Steps are 25 pixels from an origin at (50, 50). The probes at 10 lie between lattice dots,
    // so they see the axes alone.
    EXPECT_EQ(image.pixel(50, 10), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(10, 50), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(75, 75), qRgb(0, 0, 0));   // lattice dot
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 0)); // edges included
}

TEST_F(Surface, FrameWithAStepBelowOnePixelDrawsItsAxesAndNoLattice) {
    // 100 pixels for 1000 units are 0.1 per unit, which rounds to a step of 0; a lattice loop
    // advancing by that would never end.
    AxisMapping k = MakeAxisMapping(0, 1000, 0, 1000, 0, 100, 0, 100);
    k.ShowAxes = true;
    DrawAxisFrame(canvas, k);  // must end
    EXPECT_EQ(image.pixel(0, 50), qRgb(128, 128, 128));   // the vertical axis at Left
    EXPECT_EQ(image.pixel(50, 100), qRgb(128, 128, 128)); // the horizontal axis at Bottom
    // x starts at 1 and y stops before 100 to keep clear of the two axes.
    for (int y = 0; y < 100; y += 3)
        for (int x = 1; x < 100; x += 3) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(Surface, TwoMappingsPaintedInEitherOrderGiveTheSamePixels) {
    AxisMapping a = MakeAxisMapping(-2, 2, -2, 2, 0, 100, 0, 100);
    // The two rectangles touch only in the corner (100, 100), where the order of painting could
    // show.
    AxisMapping b = MakeAxisMapping(0, 4, 0, 4, 100, 200, 100, 200);
    a.ShowAxes = b.ShowAxes = true;
    DrawAxisFrame(canvas, a);
    DrawAxisFrame(canvas, b);
    const QImage first = image.copy();
    image.fill(Qt::white);
    DrawAxisFrame(canvas, b);
    DrawAxisFrame(canvas, a);
    EXPECT_EQ(image, first);
    // Two pictures that both lacked b would be equal as well, so one of its dots is looked up.
    EXPECT_EQ(image.pixel(150, 150), qRgb(0, 0, 0));  // b's lattice dot two steps from its origin at (100, 200)
}
