/*
 * Checks what the binomial drawing code puts on its canvas, in two ways. The Graph tests paint
 * into an image and probe single pixels, where bar k is centred on column 70 + 9k and the axis
 * lies on row 515. The Texts tests hook the canvas's text output and search the recorded strings,
 * which shows number formats without reading pixels. In between, the text functions are compared
 * directly and the result box is measured by the extent of its ink. Expected numbers use a decimal
 * comma.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "distributions/BinomialDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

using namespace zenoval;

namespace {

// Neighbouring bars alternate in shade: even k takes the full colour, odd k the lighter one, blue
// outside the event and red inside it.
const QRgb Blue = qRgb(51, 102, 204), LightBlue = qRgb(85, 136, 238);
const QRgb Red = qRgb(204, 51, 51), LightRed = zenoval::Rgb::EventOdd.rgb();

struct Graph : ::testing::Test {
    BinomialState s;
    QImage image{BinomialGraphSize, QImage::Format_RGB32};

    void Show(int n, float p) {
        s.BinomialN = n;
        s.BinomialP = p;
        BinomialRefresh(s);
        Paint();
    }
    void Paint() {
        image.fill(Qt::magenta);
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        PaintBinomialGraph(canvas, s);
    }
    // Climbs from row 514, just above the axis, while the next pixel up has a bar colour, and
    // returns the bar's top row; the height is 515 minus that. A column without a bar gives 514
    // too.
    int TopOfBar(int x) {
        int y = 514;
        while (y > 0 && (image.pixel(x, y - 1) == Blue || image.pixel(x, y - 1) == LightBlue ||
                         image.pixel(x, y - 1) == Red || image.pixel(x, y - 1) == LightRed))
            --y;
        return y;
    }
    bool ColumnHas(int x, int y1, int y2, QRgb c) {
        for (int y = y1; y <= y2; ++y)
            if (image.pixel(x, y) == c) return true;
        return false;
    }
};

}  // namespace

TEST_F(Graph, BarsSitAtTheirColumnsWithTheirHeights) {
    Show(40, 0.5f);
    // k = 20 covers columns 246..254; b = 0,1254 is 226 pixels high.
    EXPECT_EQ(image.pixel(246, 400), Blue);
    EXPECT_EQ(image.pixel(254, 400), Blue);
    EXPECT_EQ(image.pixel(245, 400), LightBlue);
    EXPECT_EQ(image.pixel(255, 400), LightBlue);
    // The scale is about 1800 pixels per unit of probability: 0,1254 * 1800 gives 226.
    EXPECT_EQ(TopOfBar(250), 515 - 226);
    EXPECT_EQ(image.pixel(250, 514), Blue);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));  // the whole box is white first
    EXPECT_EQ(image.pixel(50, 300), qRgb(0, 0, 0));     // vertical axis
    EXPECT_EQ(image.pixel(600, 515), qRgb(0, 0, 0));    // k axis
}

TEST_F(Graph, TallestBarOfNTwentyPNinetyReachesRowTwo) {
    Show(20, 0.9f);
    // Column 232 is k = 18, the most likely value with 0,2852; 515 - 513 leaves row 2.
    EXPECT_EQ(TopOfBar(232), 2);  // 513 pixels above the axis
}

TEST_F(Graph, MarkersOfMuAndSigma) {
    Show(40, 0.5f);
    EXPECT_TRUE(ColumnHas(250, 516, 539, qRgb(0, 0, 128)));
    // Markers sit at the unrounded value: 70 + 9 * 16,84 is column 222, and 70 + 9 * 23,16 is
    // column 278.
    EXPECT_TRUE(ColumnHas(222, 516, 539, qRgb(0, 128, 0)));  // mu - sigma = 16,84
    EXPECT_TRUE(ColumnHas(278, 516, 539, qRgb(0, 128, 0)));  // mu + sigma = 23,16
    EXPECT_FALSE(ColumnHas(251, 516, 539, qRgb(0, 0, 128)));
}

TEST_F(Graph, EventBarsAreHighlightedOnlyWhileTheResultIsValid) {
    s.BinomialChoice = 6;
    s.BinomialLower = 17;
    s.BinomialUpper = 23;
    s.BinomialResultValid = true;
    // The choice, bounds and flag set above must survive the refresh in Show(). Row 510 cuts
    // through all the bars probed below: even k = 16 with 0,0572 is about 103 pixels high.
    Show(40, 0.5f);
    EXPECT_EQ(image.pixel(BinomialX(17), 510), LightRed);
    EXPECT_EQ(image.pixel(BinomialX(18), 510), Red);
    EXPECT_EQ(image.pixel(BinomialX(23), 510), LightRed);
    EXPECT_EQ(image.pixel(BinomialX(16), 510), Blue);
    EXPECT_EQ(image.pixel(BinomialX(24), 510), Blue);
    s.BinomialResultValid = false;
    Paint();
    EXPECT_EQ(image.pixel(BinomialX(18), 510), Blue);
}

TEST_F(Graph, CurveOnlyWhenSwitchedOn) {
    Show(40, 0.5f);
    const QRgb crimson = qRgb(255, 0, 102);
    EXPECT_FALSE(ColumnHas(250, 270, 300, crimson));
    s.CurveVisible = true;
    Paint();
    EXPECT_TRUE(ColumnHas(250, 285, 291, crimson));  // peak 0,1262 is 227 pixels up
    EXPECT_TRUE(ColumnHas(70 + 9 * 40, 505, 515, crimson));  // spans k = 0..n, both ends drawn
    EXPECT_FALSE(ColumnHas(70 + 9 * 40 + 3, 0, 514, crimson));
}

TEST(BinomialTexts, ResultBox) {
    BinomialState s;
    s.BinomialN = 40;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    s.BinomialChoice = 4;
    s.BinomialLower = 16;
    EXPECT_EQ(BinomialResultText(s), QString());  // nothing without a valid result
    s.BinomialResultValid = true;
    EXPECT_EQ(BinomialResultText(s), QStringLiteral("P(H ~£ 16) = 0,1341"));
    s.BinomialChoice = 6;
    s.BinomialLower = 17;
    s.BinomialUpper = 23;
    EXPECT_EQ(BinomialResultText(s), QStringLiteral("P(17 ~£ H ~£ 23) = 0,7318"));
    // n and p change here without BinomialRefresh, so the expected 0,6769 holds only if the text
    // is computed from n and p themselves and not from values left over from n = 40. The upper
    // bound 23 also stays set, but choice 2 has no use for it.
    s.BinomialN = 20;
    s.BinomialP = 0.9f;
    s.BinomialChoice = 2;
    s.BinomialLower = 18;
    EXPECT_EQ(BinomialResultText(s), QStringLiteral("P(H ~³ 18) = 0,6769"));

    // What the box shows: maroon text from x = 50 (35 with two bounds) on
    // white, nothing while no result is valid.
    struct Ink {
        QRect area;
        int maroon = 0;
    };
    auto paint = [&] {
        QImage box(256, 57, QImage::Format_RGB32);
        box.fill(Qt::white);
        QPainter painter(&box);
        {
            Canvas canvas(painter);
            PaintBinomialResult(canvas, s);
        }
        painter.end();
        Ink ink;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const QRgb c = box.pixel(x, y);
                // The area takes in any pixel that isn't white, including blended glyph edges,
                // while the count below takes pure maroon only. A box without ink leaves the
                // rectangle empty, which the last check relies on.
                if (c != qRgb(255, 255, 255)) ink.area |= QRect(x, y, 1, 1);
                if (c == qRgb(128, 0, 0)) ++ink.maroon;
            }
        return ink;
    };
    const Ink one = paint();
    EXPECT_GT(one.maroon, 100);
    EXPECT_NEAR(one.area.left(), 51, 2) << "P(H ≥ 18) = 0,6769 starts at x = 50";
    EXPECT_GE(one.area.top(), 15);
    EXPECT_LE(one.area.bottom(), 15 + 22);
    EXPECT_GT(one.area.width(), 120);
    s.BinomialChoice = 6;
    s.BinomialLower = 17;
    s.BinomialUpper = 23;
    const Ink two = paint();
    EXPECT_NEAR(two.area.left(), 36, 2);
    EXPECT_GT(two.area.right(), one.area.right());
    s.BinomialResultValid = false;
    EXPECT_TRUE(paint().area.isEmpty());
}

TEST(BinomialTexts, DialogBoundsFormula) {
    struct Case {
        int n;
        float p;
        int choice;
        const char* text;
    };
    // The formula shows mu + m sigma to two decimals, not the whole bounds written to the state:
    // for n = 40, p = 0,5 choice 7 gives 20 - 6,32 = 13,68. Choice 3 is an entered event and has
    // no such text.
    const Case cases[] = {
        {40, 0.5f, 6, "P(16,84 ~£ H ~£ 23,16)"},
        {20, 0.3f, 8, "P(-0,15 ~£ H ~£ 12,15)"},
        {20, 0.31f, 8, "P(-0,00 ~£ H ~£ 12,41)"},  // mu - 3 sigma = -0,005 keeps its sign
        {100, 0.9f, 4, "P(H ~£ 87,00)"},  // while the bound written is 86
        {40, 0.5f, 5, "P(H ~£ 23,16)"},
        {40, 0.5f, 7, "P(13,68 ~£ H ~£ 26,32)"},
        {40, 0.5f, 3, ""},
    };
    for (const Case& c : cases) {
        BinomialState s;
        s.BinomialN = c.n;
        s.BinomialP = c.p;
        BinomialRefresh(s);
        EXPECT_EQ(BinomialBoundsText(c.choice, s.BinomialMu, s.BinomialSigma), QString::fromUtf8(c.text));
    }
}

// What the boxes and the graph write, recorded from the canvas they draw on.
struct Texts : ::testing::Test {
    // The order of these members matters: the painter needs the image and the canvas needs the
    // painter, and they are destroyed in reverse.
    QImage image{BinomialGraphSize, QImage::Format_RGB32};
    QPainter painter{&image};
    Canvas canvas{painter, Qt::white};
    QStringList written;
    BinomialState s;
    void SetUp() override {
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { written << r.text; };
        s.BinomialN = 40;
        s.BinomialP = 0.3f;
        BinomialRefresh(s);  // mu 12,00, sigma 2,898275
    }
    // Joined without a separator, so a value is found even if it was written in several pieces.
    QString All() const { return written.join(QString()); }
};

TEST_F(Texts, MuAndSigmaBoxesShowTheirOwnValue) {
    PaintBinomialMu(canvas, s);
    EXPECT_TRUE(All().contains(QStringLiteral("12,00"))) << All().toStdString();
    EXPECT_FALSE(All().contains(QStringLiteral("2,898"))) << All().toStdString();
    written.clear();
    PaintBinomialSigma(canvas, s);
    EXPECT_TRUE(All().contains(QStringLiteral("2,898"))) << All().toStdString();
    EXPECT_FALSE(All().contains(QStringLiteral("2,8983"))) << All().toStdString();  // three decimals in the window
    EXPECT_FALSE(All().contains(QStringLiteral("12,00"))) << All().toStdString();
}

TEST_F(Texts, DialogShowsSigmaWithFourDecimals) {
    PaintBinomialDialogMuSigma(canvas, 6, s);
    EXPECT_TRUE(All().contains(QStringLiteral("12,00"))) << All().toStdString();
    EXPECT_TRUE(All().contains(QStringLiteral("2,8983"))) << All().toStdString();
    written.clear();
    PaintBinomialDialogMuSigma(canvas, 2, s);  // entered events show no mu and sigma
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(Texts, YLabelsStepByTwoHundredthsUpToTwentyEight) {
    PaintBinomialGraph(canvas, s);
    QStringList expected;
    for (int j = 1; j <= 14; ++j) expected << QStringLiteral("0,%1").arg(2 * j, 2, 10, QLatin1Char('0'));
    // Compares whole entries, not parts of them, so each label from 0,02 to 0,28 must be written
    // in one call.
    for (const QString& label : expected) EXPECT_TRUE(written.contains(label)) << label.toStdString();
    EXPECT_FALSE(written.contains(QStringLiteral("0,05")));
    EXPECT_FALSE(written.contains(QStringLiteral("0,30")));
    for (int k = 0; k <= 100; k += 5) EXPECT_TRUE(written.contains(QString::number(k))) << k;
}

TEST_F(Texts, PaintingLeavesTheStateAsItWas) {
    // The histogram reads mu and sigma; it never recomputes or stores them.
    s.BinomialMu = 11.5f;  // as if left from another p
    // For n = 40, p = 0,3 mu would be 12, so painting code that recomputed it would replace the
    // 11,5 and fail the comparison.
    const BinomialState before = s;
    PaintBinomialGraph(canvas, s);
    EXPECT_EQ(s.BinomialMu, before.BinomialMu);
    EXPECT_EQ(s.BinomialSigma, before.BinomialSigma);
}
