/*
 * Checks the normal graph pixel by pixel and its texts by recording what the Canvas writes. A z
 * value falls on column 505 + 130 z, so the curve runs from x = 50 (z = -3,5) to x = 960 (z =
 * 3,5); heights are 1000 phi(z) in pixels above the axis at y = 515. The shading must equal a
 * flood fill of white from a seed point, held in by the axes, the curve and the bound lines, so
 * these have to be drawn before a seed is looked for. Near the tails the area gets too thin for a
 * seed, and then only the lines appear.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <vector>

#include "distributions/NormalDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

using namespace zenoval;

namespace {

const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0);
const QRgb Apricot = zenoval::Rgb::Apricot.rgb(), Crimson = qRgb(255, 0, 102);

// 1000 phi(z), the height of the curve above the axis, computed here in double.
double Height(int x) {
    // Turns a column back into z: 50 gives -3,5, 505 gives 0 and 960 gives 3,5.
    const double z = (x - 50) / 130.0 - 3.5;
    return 1000.0 * std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
}

// SetUp prepares only the state; image holds no picture until Show has painted it.
struct NormalGraph : ::testing::Test {
    NormalState s;
    QImage image{NormalGraphSize, QImage::Format_RGB32};

    void SetUp() override {
        s.NormalN = 500;
        s.NormalP = 0.5f;
        NormalRecomputeMuSigma(s);
    }
    void Show(int choice, float z1, float z2 = 0, bool valid = true) {
        s.NormalChoice = static_cast<std::uint8_t>(choice);
        s.NormalZ1 = z1;
        s.NormalZ2 = z2;
        s.NormalResultValid = valid;
        // Magenta stays wherever PaintNormalGraph paints nothing, so a pixel found white was
        // really painted white.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        Canvas canvas(painter);
        PaintNormalGraph(canvas, s);
    }
    long Count(QRgb c) const {
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
        return n;
    }
    // No shading above the curve, nor left of the vertical axis, nor below the axis.
    void ExpectNothingShadedOutsideTheCurve() {
        long outside = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Beyond 50 and 960 there is no curve; the 0 is only a filler, as under is false there
            // anyway.
            const int curveY = x >= 50 && x <= 960 ? NormalCurveY(x) : 0;
            for (int y = 0; y < image.height(); ++y) {
                // The limits are strict: the curve's own pixel, the column of the vertical axis
                // and row 514 just above the z axis count as outside.
                const bool under = x > 50 && x < 960 && y > curveY && y < 514;
                outside += !under && image.pixel(x, y) == Apricot;
            }
        }
        EXPECT_EQ(outside, 0);
    }
};

}  // namespace

TEST_F(NormalGraph, CurvePeakAndEnds) {
    Show(1, 0, 0, false);
    // The height is rounded to the nearest pixel: at x = 50 it is 0,87, which becomes 1 and gives
    // y = 514; at the peak 398,94 becomes 399 and gives y = 116.
    for (int x = 50; x <= 960; ++x)
        ASSERT_EQ(NormalCurveY(x), 515 - static_cast<int>(std::lround(Height(x)))) << x;
    EXPECT_EQ(NormalCurveY(505), 515 - 399);
    EXPECT_EQ(NormalCurveY(50), 514);
    EXPECT_EQ(NormalCurveY(960), 514);
    EXPECT_EQ(image.pixel(505, 116), Crimson);
    for (int y = 0; y < 115; ++y) EXPECT_NE(image.pixel(505, y), Crimson) << y;
    EXPECT_EQ(image.pixel(55, 514), Crimson);
    EXPECT_EQ(image.pixel(960, 514), Crimson);
    EXPECT_EQ(Count(Apricot), 0);
}

TEST_F(NormalGraph, AxesGridAndLabels) {
    Show(1, 0, 0, false);
    EXPECT_EQ(image.pixel(0, 0), White);  // the whole box is white first
    EXPECT_EQ(image.pixel(50, 300), Black);  // vertical axis
    EXPECT_EQ(image.pixel(970, 515), Black);  // z axis up to 980
    EXPECT_EQ(image.pixel(981, 515), White);
    // Dotted grid lines every 50 px from x = 45: dot, gap, dot.
    EXPECT_EQ(image.pixel(45, 465), Black);
    EXPECT_EQ(image.pixel(46, 465), White);
    EXPECT_EQ(image.pixel(977, 15), Black);
    std::vector<Canvas::TextOutRecord> texts;
    QImage other(NormalGraphSize, QImage::Format_RGB32);
    QPainter painter(&other);
    Canvas canvas(painter);
    // Set before the axes are drawn, since labels are reported only while they are being written.
    canvas.onTextOut = [&](const Canvas::TextOutRecord& r) { texts.push_back(r); };
    DrawNormalAxes(canvas, 50, 5, 510, 930);
    QStringList seen;
    for (const auto& t : texts) seen << t.text;
    const QString all = seen.join(QLatin1Char('|'));
    for (const char* label : {"–3", "–1", "0", "3", "0,05", "0,25", "0,50", "z–Skala", "k–Skala"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(label))) << label << " in " << all.toStdString();
    // The z labels are maroon and boxed on white, centred at 115 + 130 i.
    const QRgb Maroon = qRgb(128, 0, 0);
    // Searches a small area because the pixels a glyph covers depend on the font. Column 115
    // belongs to z = -3: 505 - 390.
    bool maroonNear115 = false;
    for (int x = 105; x < 125; ++x)
        for (int y = 518; y < 533; ++y) maroonNear115 |= image.pixel(x, y) == Maroon;
    EXPECT_TRUE(maroonNear115);
}

TEST_F(NormalGraph, ChoiceSixShadesBetweenItsLinesUnderTheCurve) {
    Show(6, -1, 1);
    EXPECT_EQ(image.pixel(505, 400), Apricot);
    EXPECT_EQ(image.pixel(377, 500), Apricot);
    EXPECT_EQ(image.pixel(633, 513), Apricot);
    EXPECT_EQ(image.pixel(505, 100), White);  // above the curve
    // Column 300 is z = -1,58, where the curve stands at y = 400. The point is therefore under the
    // curve and stays white only because the left line stops the fill.
    EXPECT_EQ(image.pixel(300, 500), White);  // left of the left line
    EXPECT_EQ(image.pixel(700, 500), White);
    // Bound lines: 2 px at 375 and 635, 450 px high.
    EXPECT_EQ(image.pixel(374, 300), Black);
    // The line's top is at 515 - 450 = 65, so row 66 is black and row 64 white.
    EXPECT_EQ(image.pixel(375, 66), Black);
    EXPECT_EQ(image.pixel(375, 64), White);
    EXPECT_EQ(image.pixel(635, 90), Black);
    // The grid's dots stay black inside the shading, the gaps take its colour.
    EXPECT_EQ(image.pixel(501, 465), Black);
    // Dots sit on odd columns along this row. The fill passes through the gaps between them, so a
    // grid line does not hold it back.
    EXPECT_EQ(image.pixel(502, 465), Apricot);
    ExpectNothingShadedOutsideTheCurve();
}

TEST_F(NormalGraph, OneSidedChoicesShadeTheirSide) {
    Show(1, 0.5f);  // line at 570
    EXPECT_EQ(image.pixel(500, 400), Apricot);
    // At x = 100 the curve is 3 px high, at y = 512, which leaves row 513 as the only one to
    // shade.
    EXPECT_EQ(image.pixel(100, 513), Apricot);
    EXPECT_EQ(image.pixel(580, 400), White);
    ExpectNothingShadedOutsideTheCurve();
    Show(2, -0.5f);  // line at 440
    EXPECT_EQ(image.pixel(500, 400), Apricot);
    EXPECT_EQ(image.pixel(430, 400), White);
    EXPECT_EQ(image.pixel(900, 513), Apricot);
    ExpectNothingShadedOutsideTheCurve();
}

TEST_F(NormalGraph, LinesWithoutShadingBeyondTheThresholds) {
    // z = -3,3 falls on column 505 - 429 = 76, and the line covers 75 and 76. The curve is only 2
    // px high there, at y = 513, so no row is left between it and row 514. The same holds at z =
    // 3,2, on column 921.
    Show(1, -3.3f);
    EXPECT_EQ(image.pixel(76, 300), Black);
    EXPECT_EQ(image.pixel(75, 300), Black);
    EXPECT_EQ(image.pixel(77, 300), White);
    EXPECT_EQ(Count(Apricot), 0);
    Show(2, 3.2f);
    EXPECT_EQ(image.pixel(921, 300), Black);
    EXPECT_EQ(image.pixel(922, 300), White);
    EXPECT_EQ(Count(Apricot), 0);
    Show(6, -1, 1, false);  // no accepted result: no lines, no shading
    EXPECT_EQ(image.pixel(375, 300), White);
    EXPECT_EQ(Count(Apricot), 0);
}

TEST_F(NormalGraph, TailsNeverSpillIntoTheBackground) {
    struct Case {
        int choice;
        float z1, z2;
        bool shaded;
    };
    // A bound beyond 3,5 has no line within the curve: 3,6 falls on column 973, past the end at
    // 960, and the fill must still stop at the curve's end. Choice 3 with equal or reversed bounds
    // encloses nothing and stays white, while -40 to 40 takes in the whole curve.
    const Case cases[] = {
        {1, 3.6f, 0, true},     {1, 5.0f, 0, true},        {1, -3.19f, 0, false},  {1, -3.1f, 0, true},
        {2, -4.0f, 0, true},    {2, -3.4f, 0, true},       {2, 3.05f, 0, true},    {3, -3.5f, -3.45f, false},
        {3, 3.3f, 3.6f, false}, {3, -40.0f, 40.0f, true},  {3, 2.9f, 3.8f, true},  {3, -4.0f, -3.0f, true},
        {3, 1.0f, 1.0f, false}, {3, 1.0f, 0.5f, false},    {4, -1, 0, true},       {8, -3, 3, true},
    };
    for (const Case& c : cases) {
        Show(c.choice, c.z1, c.z2);
        SCOPED_TRACE(testing::Message() << "choice " << c.choice << " z1 " << c.z1 << " z2 " << c.z2);
        EXPECT_EQ(Count(Apricot) > 0, c.shaded);
        ExpectNothingShadedOutsideTheCurve();
    }
    // -4 falls on column 505 - 520 = -15, left of the picture, so no bound line holds the fill in.
    Show(2, -4.0f);  // the whole area under the curve
    EXPECT_EQ(image.pixel(100, 513), Apricot);
    EXPECT_EQ(image.pixel(900, 513), Apricot);
}

TEST_F(NormalGraph, ShadingIsTheFloodFillOfThePicture) {
    // The picture drawn without shading and flood filled from the seed is the
    // picture PaintNormalGraph draws, pixel for pixel.
    const std::tuple<int, float, float> cases[] = {{6, -1, 1},     {7, -2, 2},    {8, -3, 3},  {1, 0.7f, 0},
                                                   {2, -1.3f, 0},  {3, -0.4f, 2.2f}, {4, -1, 0}, {5, 1, 0}};
    for (auto [choice, z1, z2] : cases) {
        // Show also stores the choice and z values in s, which the bound lines and the seed below
        // read.
        Show(choice, z1, z2);
        QImage expected(NormalGraphSize, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the seed search and FloodFill work on the
            // image itself.
            QPainter painter(&expected);
            Canvas canvas(painter, Qt::white);
            DrawNormalAxes(canvas, 50, 5, 510, 930);
            DrawNormalCurve(canvas, 50, 5, 510, 930);
            DrawNormalBoundLines(canvas, s, 50, 5, 510, 930);
        }
        const std::optional<QPoint> seed = NormalShadingSeed(s, expected);
        ASSERT_TRUE(seed.has_value()) << choice;
        FloodFill(expected, *seed, White, Apricot);
        EXPECT_EQ(image, expected) << "choice " << choice;
    }
}

TEST_F(NormalGraph, SeedsWhereTheyAreUsable) {
    QImage outline(NormalGraphSize, QImage::Format_RGB32);
    auto seedFor = [&](int choice, float z1, float z2) {
        s.NormalChoice = static_cast<std::uint8_t>(choice);
        s.NormalZ1 = z1;
        s.NormalZ2 = z2;
        s.NormalResultValid = true;
        QPainter painter(&outline);
        Canvas canvas(painter, Qt::white);
        DrawNormalAxes(canvas, 50, 5, 510, 930);
        DrawNormalCurve(canvas, 50, 5, 510, 930);
        DrawNormalBoundLines(canvas, s, 50, 5, 510, 930);
        // The painter would otherwise still be active on the image while NormalShadingSeed reads
        // it.
        painter.end();
        return NormalShadingSeed(s, outline);
    };
    // z = 0 falls on column 505 and its line covers 504 and 505, so 503 and 506 are the nearest
    // free columns on either side.
    EXPECT_EQ(seedFor(1, 0, 0), QPoint(503, 513));   // left of the line at x1 - 2
    EXPECT_EQ(seedFor(2, 0, 0), QPoint(506, 513));   // right of it at x1 + 1
    EXPECT_EQ(seedFor(6, -1, 1), QPoint(633, 513));  // left of the right line
    EXPECT_EQ(seedFor(1, 3.6f, 0), QPoint(505, 513));  // beyond the curve's end: from the peak
    // The cut-off is not the same on both sides: choice 1 still shades at -3,1, as tested above,
    // while choice 2 has no seed at 3,1.
    EXPECT_EQ(seedFor(1, -3.2f, 0), std::nullopt);
    EXPECT_EQ(seedFor(2, 3.1f, 0), std::nullopt);
}

TEST(NormalTexts, ResultLines) {
    NormalState s;
    s.NormalN = 500;
    s.NormalP = 0.5f;
    NormalRecomputeMuSigma(s);
    s.NormalResultValid = true;
    struct Case {
        int choice, lower, upper;
        float z1, z2;
        const char* text;
        int x;
    };
    // z is rounded to two decimals and the probability to four before any further step. For 240, z
    // = -0,8944 becomes -0,89 and gives 0,1867; the unrounded z would give 0,1855. One sigma on
    // both sides gives 2 * 0,8413 - 1 = 0,6826, where the exact value rounds to 0,6827. Choices 4
    // to 8 ignore the stored bounds and write mu and sigma multiples instead: 250 - 11,18 =
    // 238,82.
    const Case cases[] = {
        {1, 240, 0, -0.8944272f, 0, "P(H ~£ 240) = 0,1867", 12},
        {2, 260, 0, 0.8944272f, 0, "P(H ~³ 260) = 0,1867", 50},
        {3, 230, 270, -1.7888544f, 1.7888544f, "P(230 ~£ H ~£ 270) = 0,9266", 35},  // 2 * 0,9633 - 1
        {4, 0, 0, -1, 0, "P(H ~£ 238,82) = 0,1587", 50},
        {5, 0, 0, 1, 0, "P(H ~£ 261,18) = 0,8413", 50},
        {6, 0, 0, -1, 1, "P(238,82 ~£ H ~£ 261,18) = 0,6826", 10},
        {7, 0, 0, -2, 2, "P(227,64 ~£ H ~£ 272,36) = 0,9544", 10},
        {8, 0, 0, -3, 3, "P(216,46 ~£ H ~£ 283,54) = 0,9974", 10},
    };
    for (const Case& c : cases) {
        s.NormalChoice = static_cast<std::uint8_t>(c.choice);
        s.NormalLower = c.lower;
        s.NormalUpper = c.upper;
        s.NormalZ1 = c.z1;
        s.NormalZ2 = c.z2;
        EXPECT_EQ(NormalResultText(s), QString::fromUtf8(c.text));
        EXPECT_EQ(NormalResultX(c.choice), c.x);
    }
    // The other fields still hold choice 8, so the flag alone must empty the text.
    s.NormalResultValid = false;
    EXPECT_TRUE(NormalResultText(s).isEmpty());
}

namespace {

// The order of the members matters: painter needs image and canvas needs painter, and they are
// destroyed in reverse.
struct NormalRecorded : ::testing::Test {
    QImage image{300, 60, QImage::Format_RGB32};
    QPainter painter{&image};
    Canvas canvas{painter};
    QStringList texts;
    NormalState s;
    void SetUp() override {
        s.NormalN = 500;
        s.NormalP = 0.5f;
        NormalRecomputeMuSigma(s);
        // A character less than 20 px to the right of the last one joins its text; a jump back or
        // a wider gap starts a new entry, headed by its x. That is how z1 at 30 and z2 at 145
        // become two entries.
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) {
            // One record per character (markers are not drawn): join the
            // characters that follow each other into one text.
            if (!texts.isEmpty() && r.x >= last_ && r.x - last_ < 20)
                texts.back() += r.text;
            else
                texts << QStringLiteral("%1:").arg(r.x) + r.text;
            last_ = r.x;
        };
    }
    QStringList Z(int choice, const char* lower, const char* upper = "") {
        texts.clear();
        last_ = -100;
        PaintNormalDialogZ(canvas, choice, QString::fromUtf8(lower), QString::fromUtf8(upper), s);
        return texts;
    }
    int last_ = -100;
};

}  // namespace

TEST_F(NormalRecorded, DialogZTexts) {
    EXPECT_EQ(Z(1, "240"), QStringList{QStringLiteral("95:z1 = –0,89")});
    EXPECT_EQ(Z(2, "260"), QStringList{QStringLiteral("95:z1 = 0,89")});
    EXPECT_EQ(Z(1, "250"), QStringList{QStringLiteral("95:z1 = 0,00")});
    EXPECT_EQ(Z(3, "230", "270"), (QStringList{QStringLiteral("30:z1 = –1,79"), QStringLiteral("145:z2 = 1,79")}));
    // Each field counts by itself: an empty left one does not hold back z2.
    EXPECT_EQ(Z(3, "", "270"), QStringList{QStringLiteral("145:z2 = 1,79")});
    // A z fixed by the choice is written with a plus sign when positive; one worked out from a
    // typed bound is not.
    EXPECT_EQ(Z(4, ""), QStringList{QStringLiteral("95:z1 = –1,00")});
    EXPECT_EQ(Z(5, ""), QStringList{QStringLiteral("95:z1 = +1,00")});
    EXPECT_EQ(Z(7, ""), (QStringList{QStringLiteral("40:z1 = –2,00"), QStringLiteral("145:z2 = +2,00")}));
    EXPECT_EQ(Z(8, ""), (QStringList{QStringLiteral("40:z1 = –3,00"), QStringLiteral("145:z2 = +3,00")}));
    // A lone sign and a number too large for 32 bits are treated like letters: nothing is written.
    for (const char* bad : {"", "abc", "-", "+", "99999999999"}) EXPECT_TRUE(Z(1, bad).isEmpty()) << bad;
}

TEST_F(NormalRecorded, BoxesOfWindowAndDialog) {
    // Sigma starts at 12, left of the mu text, so the recorder begins a new entry. This box shows
    // sigma with three decimals, the dialog with four.
    PaintNormalMu(canvas, s);
    PaintNormalSigma(canvas, s);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("15:m = 250"), QStringLiteral("12:s = 11,180")}));
    texts.clear();
    PaintNormalDialogCount(canvas, s);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("5:n = 500"), QStringLiteral("85:m = 250"),
                                  QStringLiteral("160:s = 11,1803")}));
    EXPECT_EQ(NormalBoundsText(4, s.NormalMu, s.NormalSigma), QStringLiteral("P(H ~£ 238,82)"));
    EXPECT_EQ(NormalBoundsText(6, s.NormalMu, s.NormalSigma), QStringLiteral("P(238,82 ~£ H ~£ 261,18)"));
    EXPECT_TRUE(NormalBoundsText(1, s.NormalMu, s.NormalSigma).isEmpty());
    // A bound below zero (n = 20, p = 0,2) has the same minus sign as the z texts.
    EXPECT_EQ(NormalBoundsText(8, 4.0f, 1.7888544f), QStringLiteral("P(–1,37 ~£ H ~£ 9,37)"));
    // -0,004 rounds to zero and has to lose its sign, or the text would read –0,00.
    EXPECT_EQ(NormalZText(-0.004f), QStringLiteral("0,00"));
}
