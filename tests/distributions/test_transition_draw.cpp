/*
 * Paints the three transition views into an image in memory and reads the pixels back, so bars,
 * marks, curves and labels are checked where they land. The state gets n and p, is refreshed and
 * then painted through a canvas that also reports the texts it puts out; shapes are judged by
 * colour, texts by these records. The k scale has a fixed origin, while the other two views hold
 * mu at the centre column, so the same distribution lands on different columns in each.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "distributions/TransitionDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

using namespace zenoval;

namespace {

// Neighbouring bars take turns in A and B, so the edge between two bars shows as a change of
// colour.
const QRgb A = qRgb(51, 102, 204), B = qRgb(85, 136, 238);
const QRgb Navy = qRgb(0, 0, 128), Green = qRgb(0, 128, 0);
const QRgb Crimson = qRgb(255, 0, 102), Red = qRgb(255, 0, 0);

bool IsBar(QRgb c) { return c == A || c == B; }

// State, image and recorded texts are shared by the helpers: Show sets up the state and paints it,
// Paint repaints the state as it stands, and the reading helpers look at the latest picture.
struct Views : ::testing::Test {
    TransitionState s;
    QImage image{TransitionGraphSize, QImage::Format_RGB32};
    std::vector<Canvas::TextOutRecord> texts;

    void Show(TransitionView view, int n, float p, bool curve = false) {
        s.TransitionN = n;
        s.TransitionP = p;
        s.TransitionCentreX = TransitionCentreColumn;
        s.TransitionCurveVisible = curve;
        TransitionRefresh(s);
        Paint(view);
    }
    void Paint(TransitionView view) {
        // Records and pixels of an earlier painting must not mix with this one; the magenta makes
        // spots left unpainted stand out.
        texts.clear();
        image.fill(Qt::magenta);
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
        PaintTransitionGraph(canvas, s, view);
    }
    QRgb At(int x, int y) const { return image.pixel(x, y); }
    // Height of the bar standing on the axis line at axisY in column x.
    int BarHeight(int x, int axisY) const {
        // Counts upwards from the row above the axis and stops at the first pixel of another
        // colour, so a curve or line across the bar would cut the count short. With the axis at
        // 515 and bar rows 313 to 514 it gives 202.
        int y = axisY;
        while (y > 0 && IsBar(At(x, y - 1))) --y;
        return axisY - y;
    }
    bool ColumnHas(int x, int y1, int y2, QRgb c) const {
        for (int y = y1; y <= y2; ++y)
            if (At(x, y) == c) return true;
        return false;
    }
    int Count(QRgb c, int y1 = 0, int y2 = TransitionAreaHeight - 1) const {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = 0; x < image.width(); ++x) count += At(x, y) == c;
        return count;
    }
    // First and last column holding colour c between the rows y1 and y2.
    std::pair<int, int> Columns(QRgb c, int y1, int y2) const {
        // The pair stays (-1, -1) when the colour does not occur between the rows.
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (ColumnHas(x, y1, y2, c)) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // The horizontal centre of the first text output with this text and colour.
    int CentreOf(const QString& text, QRgb colour) const {
        for (const Canvas::TextOutRecord& r : texts)
            if (r.text == text && r.font.color.rgb() == colour) {
                // The records hold the left edge, so the width is measured with the same font on
                // the same device; another resolution would shift the centre.
                const QFontMetrics m(MakeFont(r.font.name, r.font.size, r.font.bold), &image);
                return r.x + m.horizontalAdvance(text) / 2;
            }
        return -1;
    }
    // The pointer leads into texts and is good until the next painting clears them.
    const Canvas::TextOutRecord* FirstText(const QString& text) const {
        for (const Canvas::TextOutRecord& r : texts)
            if (r.text == text) return &r;
        return nullptr;
    }
};

// Rows of the x axis: the two views centred on mu share one, 20 pixels above that of the k scale.
constexpr int KAxis = 515, ZAxis = 495;

}  // namespace

TEST_F(Views, KScaleBarsAndMarksForFiftyAndOneHalf) {
    // Bar k is centred at 70 + 11 k, here 70 + 11 · 25 = 345. The height fits 1800 pixels per unit
    // of probability: 0,1123 · 1800 = 202.
    Show(TransitionView::KScale, 50, 0.5f);
    // Bar 25 covers the 11 columns 340..350, 202 pixels high, between bars 24 and 26.
    for (int x = 340; x <= 350; ++x) EXPECT_EQ(At(x, 400), B) << x;
    EXPECT_EQ(At(339, 400), A);
    EXPECT_EQ(At(351, 400), A);
    EXPECT_EQ(BarHeight(345, KAxis), 202);
    EXPECT_EQ(At(345, KAxis - 1), B);  // the bar stands on the axis line
    EXPECT_EQ(At(341, KAxis), qRgb(0, 0, 0));
    EXPECT_EQ(At(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(At(50, 300), qRgb(0, 0, 0));  // vertical axis
    // mu and sigma marks below the axis.
    EXPECT_TRUE(ColumnHas(345, 516, 539, Navy));
    EXPECT_FALSE(ColumnHas(344, 516, 539, Navy));
    EXPECT_FALSE(ColumnHas(346, 516, 539, Navy));
    // sigma = 3,5355 makes 38,9 columns, so the marks stand at 345 ± 38,9, rounded 306 and 384.
    // The empty columns just outside show that they do not spread.
    EXPECT_TRUE(ColumnHas(306, 516, 539, Green));
    EXPECT_TRUE(ColumnHas(384, 516, 539, Green));
    EXPECT_FALSE(ColumnHas(305, 516, 539, Green));
    EXPECT_FALSE(ColumnHas(385, 516, 539, Green));
    // mu and sigma letters in the Symbol font, and the axis captions.
    ASSERT_NE(FirstText(QStringLiteral("m")), nullptr);
    EXPECT_EQ(FirstText(QStringLiteral("m"))->font.name, QStringLiteral("Symbol"));
    EXPECT_EQ(CentreOf(QStringLiteral("k–Skala"), A), 970);
    EXPECT_EQ(CentreOf(QStringLiteral("80"), A), 950);
    EXPECT_EQ(CentreOf(QStringLiteral("0,28"), qRgb(0, 0, 0)), 25);
}

TEST_F(Views, KScaleLastBarsAtTheRightEdge) {
    Show(TransitionView::KScale, 100, 0.7f);
    // k = 84 is 1 pixel high around column 994; k = 85 on are empty.
    EXPECT_EQ(BarHeight(994, KAxis), 1);
    EXPECT_EQ(At(989, KAxis - 1), A);
    EXPECT_EQ(At(999, KAxis - 1), A);
    EXPECT_FALSE(IsBar(At(1000, KAxis - 1)));
    EXPECT_FALSE(IsBar(At(1004, KAxis - 1)));
    EXPECT_TRUE(ColumnHas(840, 516, 539, Navy));
    EXPECT_FALSE(ColumnHas(839, 516, 539, Navy));
}

TEST_F(Views, MuFixedBarsAndSigmaMarksForFifty) {
    Show(TransitionView::MuFixed, 50, 0.5f);
    // Bars are 20 columns wide here, the middle one around 502. It has colour A because the
    // colours count from the middle bar; on the k scale the same bar 25 has colour B.
    for (int x = 492; x <= 511; ++x) EXPECT_EQ(At(x, 400), A) << x;
    EXPECT_EQ(At(491, 400), B);
    EXPECT_EQ(At(512, 400), B);
    EXPECT_EQ(BarHeight(502, ZAxis), 202);
    EXPECT_TRUE(ColumnHas(502, 496, 520, Navy));
    // sigma is 3,5355 · 20 = 70,7 columns: 502 - 70,7 = 431, 502 - 141,4 = 361, and so on up to
    // three sigma on both sides.
    for (int x : {431, 361, 290, 573, 643, 714}) {
        EXPECT_TRUE(ColumnHas(x, 496, 510, Green)) << x;
        EXPECT_FALSE(ColumnHas(x - 1, 496, 510, Green)) << x;
        EXPECT_FALSE(ColumnHas(x + 1, 496, 510, Green)) << x;
    }
    // Bars alternate in colour with their distance from m.
    EXPECT_EQ(At(502 - 20 * 2, 480), A);
    EXPECT_EQ(At(502 + 20 * 3, 480), B);
    // The sigma labels start where their table puts them.
    std::vector<int> starts;
    for (const Canvas::TextOutRecord& r : texts)
        if (r.text == QStringLiteral("m") && r.font.color.rgb() == Green) starts.push_back(r.x);
    // In painting order: first the three on the left going outwards, then the three on the right.
    EXPECT_EQ(starts, (std::vector<int>{417, 341, 270, 560, 623, 694}));
    // k labels every fifth k around mu.
    EXPECT_EQ(CentreOf(QStringLiteral("25"), A), 502);
    EXPECT_EQ(CentreOf(QStringLiteral("40"), A), 802);
    EXPECT_EQ(CentreOf(QStringLiteral("z–Skala"), Red), 970);
}

TEST_F(Views, MuFixedCurveSpansFourSigma) {
    Show(TransitionView::MuFixed, 50, 0.5f, true);
    // Four sigma are 282,8 columns, so the curve runs from 219 to 785. The search ends just above
    // the axis row.
    const auto [first, last] = Columns(Crimson, 0, ZAxis - 1);
    EXPECT_NEAR(first, 219, 1);
    EXPECT_NEAR(last, 785, 1);
    // The peak 0,1128 lies 203 pixels above the axis at mu.
    EXPECT_TRUE(ColumnHas(502, ZAxis - 205, ZAxis - 201, Crimson));
}

TEST_F(Views, MuFixedKeepsMuAtTheCentreForAHalfMu) {
    Show(TransitionView::MuFixed, 45, 0.5f);
    // m = 22 is centred at 492: columns 482..501; bar 23 starts at 502.
    EXPECT_EQ(At(482, 480), A);
    EXPECT_EQ(At(501, 480), A);
    EXPECT_EQ(At(481, 480), B);
    EXPECT_EQ(At(502, 480), B);
    EXPECT_TRUE(ColumnHas(502, 496, 520, Navy));
    // Labels keep their distance from mu itself, not from the rounded m: 502 - 2,5 · 20 = 452.
    EXPECT_EQ(CentreOf(QStringLiteral("20"), A), 452);
    EXPECT_EQ(CentreOf(QStringLiteral("25"), A), 552);
}

TEST_F(Views, ZScaleForFiftyAndOneHalf) {
    Show(TransitionView::ZScale, 50, 0.5f);
    // Heights on the z scale grow with sigma: 0,1123 · 3,5355 · 1200 = 476, close to the 479 of
    // the curve's peak.
    EXPECT_EQ(BarHeight(502, ZAxis), 476);
    EXPECT_TRUE(ColumnHas(502, 496, 519, Navy));
    for (int x : {402, 302, 202, 602, 702, 802}) EXPECT_TRUE(ColumnHas(x, 496, 519, Green)) << x;
    // z values centred under their marks, label texts 14 pixels left of them.
    const QString z[] = {"–3", "–2", "–1", "0", "+1", "+2", "+3"};
    for (int j = -3; j <= 3; ++j) EXPECT_NEAR(CentreOf(z[j + 3], Red), 502 + 100 * j, 1) << j;
    int greenMus = 0;
    for (const Canvas::TextOutRecord& r : texts)
        if (r.text == QStringLiteral("m") && r.font.color.rgb() == Green) {
            EXPECT_EQ(r.y, ZAxis + 25 - 2);
            // The letters start 14 pixels before their marks, and the marks are 100 apart: 388 +
            // 14 - 502 = -100. Six of them fit three sigma on both sides.
            EXPECT_TRUE(r.x == 502 - 14 || (r.x + 14 - 502) % 100 == 0) << r.x;
            ++greenMus;
        }
    EXPECT_EQ(greenMus, 6);
}

TEST_F(Views, ZScaleBarsCentredOnTheNearestWholeNumber) {
    Show(TransitionView::ZScale, 45, 0.5f);  // mu = 22,5: m = 22, bar 30 pixels wide
    EXPECT_EQ(At(472, 480), A);
    EXPECT_EQ(At(501, 480), A);
    EXPECT_EQ(At(471, 480), B);
    EXPECT_EQ(At(502, 480), B);
    // One k takes 100 / sigma columns: sigma = sqrt(6,72) = 2,592 gives 38,6, so k = 10 lies 0,4 ·
    // 38,6 = 15 columns right of 502.
    Show(TransitionView::ZScale, 32, 0.3f);  // mu = 9,6: m = 10 at 517
    EXPECT_EQ(At(498, 480), A);
    EXPECT_EQ(At(535, 480), A);
    EXPECT_EQ(At(497, 480), B);
    EXPECT_EQ(At(536, 480), B);
    EXPECT_EQ(CentreOf(QStringLiteral("10"), A), 517);
}

TEST_F(Views, ZScaleHasNearlyTheSameShapeForEveryNAndP) {
    for (int n = 30; n <= 100; ++n)
        for (int p = 30; p <= 70; ++p) {
            s.TransitionN = n;
            s.TransitionP = static_cast<float>(p / 100.0L);
            s.TransitionCentreX = TransitionCentreColumn;
            TransitionRefresh(s);
            image.fill(Qt::white);
            {
                // The inner block ends the painter before the pixels are read.
                QPainter painter(&image);
                Canvas canvas(painter, Qt::white);
                DrawZScaleHistogram(canvas, s, ZScaleFrame);  // the axes are the same every time
            }
            // The first row from the top that a bar reaches near the centre.
            const auto rowHasBar = [&](int y) {
                for (int x = 440; x <= 564; ++x)
                    if (IsBar(At(x, y))) return true;
                return false;
            };
            // Without a bar the scan runs down to the axis and the height is 0, which the lower
            // limit rejects.
            int top = 0;
            while (top < ZAxis && !rowHasBar(top)) ++top;
            const int tallest = ZAxis - top;
            EXPECT_GE(tallest, 468) << n << " " << p;
            EXPECT_LE(tallest, 478) << n << " " << p;
            for (int x : {302, 702}) EXPECT_TRUE(ColumnHas(x, 496, 519, Green)) << n << " " << p << " " << x;
            // Stops at the first distribution that fails instead of reporting on thousands.
            if (HasFailure()) return;
        }
}

TEST_F(Views, StandardNormalCurveFromOneHundredTwoToNineHundredTwo) {
    Show(TransitionView::ZScale, 73, 0.41f, true);
    // The curve does not depend on n and p: it spans 502 ± 4 · 100, and its peak is 0,3989 · 1200
    // = 479.
    const auto [first, last] = Columns(Red, 0, ZAxis + 10);  // its ends lie on the axis
    EXPECT_NEAR(first, 102, 1);
    EXPECT_NEAR(last, 902, 1);
    EXPECT_TRUE(ColumnHas(502, ZAxis - 481, ZAxis - 478, Red));  // 479 above the axis
    EXPECT_FALSE(ColumnHas(502, 0, ZAxis - 483, Red));
}

TEST_F(Views, KScaleCurveOverZeroToN) {
    Show(TransitionView::KScale, 40, 0.5f, true);
    // Unlike the view with mu fixed, the curve spans k = 0 to n here, columns 70 to 510. Its peak
    // is 0,1262 · 1800 = 227 pixels high.
    const auto [first, last] = Columns(Crimson, 0, KAxis - 1);
    EXPECT_NEAR(first, 70, 1);
    EXPECT_NEAR(last, 70 + 11 * 40, 1);
    EXPECT_TRUE(ColumnHas(290, KAxis - 229, KAxis - 225, Crimson));  // peak 0,1262 at k = 20
}

TEST_F(Views, NoCurveWhileItIsOff) {
    for (TransitionView view : {TransitionView::KScale, TransitionView::MuFixed, TransitionView::ZScale}) {
        Show(view, 60, 0.4f, false);
        EXPECT_EQ(Count(Crimson), 0) << static_cast<int>(view);
        // Red also colours the z labels below the axis, so the count has to end above it.
        EXPECT_EQ(Count(Red, 0, ZAxis - 2), 0) << static_cast<int>(view);
        s.TransitionCurveVisible = true;
        Paint(view);
        // The curve is red on the z scale and crimson in the other two views, hence the sum.
        // Repainting was enough, as the flag needs no refresh.
        EXPECT_GT(Count(Crimson) + Count(Red, 0, ZAxis - 2), 300) << static_cast<int>(view);
    }
}

TEST_F(Views, PaintingTwiceGivesTheSamePicture) {
    Show(TransitionView::MuFixed, 77, 0.63f, true);
    const QImage first = image;
    // Painting may read the state but not alter it, or a repaint would show another picture.
    const TransitionState before = s;
    Paint(TransitionView::MuFixed);
    EXPECT_EQ(image, first);
    EXPECT_EQ(s.TransitionTable, before.TransitionTable);
    EXPECT_EQ(s.TransitionSigma, before.TransitionSigma);
}

TEST(TransitionTexts, HeadingsAndCaptions) {
    const TransitionHeadingLines two = TransitionHeading(TransitionView::MuFixed);
    EXPECT_EQ(two.second, QStringLiteral("Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala."));
    EXPECT_TRUE(TransitionHeading(TransitionView::KScale).first.startsWith(QStringLiteral("Wahrscheinlichkeiten")));
    EXPECT_TRUE(TransitionHeading(TransitionView::ZScale).second.endsWith(QStringLiteral("~m+~s der k–Skala.")));
    EXPECT_EQ(TransitionViewCaption(TransitionView::ZScale), QStringLiteral("~m und ~s fixiert"));

    // Each heading line fits into the heading panel.
    QImage box(1005, 50, QImage::Format_RGB32);
    for (TransitionView view : {TransitionView::KScale, TransitionView::MuFixed, TransitionView::ZScale}) {
        box.fill(Qt::white);
        QPainter painter(&box);
        Canvas canvas(painter);
        int right = 0;
        canvas.onTextOut = [&](const Canvas::TextOutRecord& r) { right = std::max(right, r.x); };
        PaintTransitionHeading(canvas, view);
        EXPECT_LT(right, 1000) << static_cast<int>(view);
    }
}

TEST(TransitionTexts, MuAndSigmaBoxes) {
    TransitionState s;
    s.TransitionN = 100;
    s.TransitionP = 0.7f;
    TransitionRefresh(s);
    QImage box(100, 72, QImage::Format_RGB32);
    QPainter painter(&box);
    Canvas canvas(painter);
    QString shown;
    // The letter and the number may come as separate outputs, so the pieces are joined; the Symbol
    // font shows m and s as μ and σ. sigma = sqrt(100 · 0,7 · 0,3) = 4,583.
    canvas.onTextOut = [&](const Canvas::TextOutRecord& r) { shown += r.text; };
    PaintTransitionMu(canvas, s);
    EXPECT_EQ(shown, QStringLiteral("m = 70,00"));
    shown.clear();
    PaintTransitionSigma(canvas, s);
    EXPECT_EQ(shown, QStringLiteral("s = 4,583"));
}

// Laid out to its numbers, every view keeps its bars and curve on its axes
// (also for n = 1, whose bars are wide on the z scale, and for p near 0 or 1),
// the tallest bar reaches most of the way up the y axis, mu stays at the
// centre column in views 2 and 3, and the z scale's marks stand evenly about it.
TEST_F(Views, LaidOutToItsNumbersStaysOnItsAxes) {
    const struct {
        int n;
        long double p;
    } distributions[] = {{1, 0.01L}, {10, 1.0L / 6}, {1000, 0.01L}, {1000, 0.5L}, {1000, 0.99L}};
    for (const auto& d : distributions)
        for (const TransitionView view : {TransitionView::KScale, TransitionView::MuFixed, TransitionView::ZScale}) {
            SCOPED_TRACE(testing::Message() << "n = " << d.n << ", p = " << static_cast<double>(d.p) << ", view "
                                            << static_cast<int>(view));
            texts.clear();
            image.fill(Qt::magenta);
            {
                QPainter painter(&image);
                Canvas canvas(painter, Qt::white);
                canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
                // The layout is worked out from n, p and the view directly, so the fixture's state
                // plays no part here.
                PaintTransitionFittedGraph(canvas, TransitionFitOf(d.n, d.p, view, true), view, true);
            }
            const TransitionFrame f = FrameOf(view);
            const int axisY = f.AxisY();
            const QRgb curve = view == TransitionView::ZScale ? Red : Crimson;
            int tallest = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Strict on both sides: the column of the y axis and the one at the far end must
                // be free of bars and curve too.
                const bool onAxis = x > f.x0 && x < f.x0 + f.width;
                if (!onAxis) {
                    EXPECT_FALSE(IsBar(At(x, axisY - 1))) << "bar in column " << x;
                    EXPECT_FALSE(ColumnHas(x, f.y0, axisY - 1, curve)) << "curve in column " << x;
                }
                tallest = std::max(tallest, BarHeight(x, axisY));
            }
            EXPECT_LE(tallest, f.height);
            // The n = 1 on the z scale is far from normal: its bars stay low under the curve.
            if (!(d.n == 1 && view == TransitionView::ZScale)) {
                // For n = 1 and p = 0,01 the height on the z scale goes with 0,99 · 0,0995 =
                // 0,0985, about a quarter of the curve's peak 0,3989.
                EXPECT_GE(tallest, f.height * 2 / 5);
            }
            // On the k scale mu moves with the numbers, so there is no fixed centre to check.
            if (view == TransitionView::KScale) continue;
            EXPECT_TRUE(ColumnHas(TransitionCentreColumn, axisY + 1, axisY + 20, Navy));
            if (view == TransitionView::ZScale) {
                // A missing label gives -1, which the two assertions catch before the distances
                // are compared.
                const int minus = CentreOf(QStringLiteral("–1"), Red), plus = CentreOf(QStringLiteral("+1"), Red);
                ASSERT_GT(minus, 0);
                ASSERT_GT(plus, 0);
                EXPECT_NEAR(plus - TransitionCentreColumn, TransitionCentreColumn - minus, 2);
                EXPECT_GE(plus - TransitionCentreColumn, 20);
            }
        }
}
