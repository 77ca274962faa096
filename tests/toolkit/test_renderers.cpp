/*
 * Checks how the formula, key figure and event texts are put out, mostly by drawing through a
 * Canvas whose hook records each output's string, place and font in order. Expected places are
 * built from widths measured on the same canvas, so they follow the fonts the machine supplies.
 * The advance a renderer returns and the width FormulaWidth gives are held against those same
 * widths. The records only pile up, so a test that draws again clears them first. The last test
 * does without the hook and compares whole images with the painter's own text.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisMapping.h"
#include "toolkit/KeyFigureWriting.h"

using namespace zenoval;

namespace {

// A canvas on an image that records every text output.
struct Recorder : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the painter needs a live image
    // from its start to its end, and the canvas is made on the painter.
    QImage image{400, 100, QImage::Format_RGB32};
    QPainter painter{&image};
    Canvas canvas{painter};
    std::vector<Canvas::TextOutRecord> out;

    void SetUp() override {
        image.fill(Qt::white);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { out.push_back(r); };
    }
    // Measures in a font of the caller's choice and puts the canvas's own font back. Without that,
    // an expectation about canvas.Font() after a drawing would see the font of the last
    // measurement.
    int Width(const QString& s, int size, const QString& font = QStringLiteral("Arial"), bool bold = true) {
        Canvas::FontState saved = canvas.Font();
        canvas.Font().name = font;
        canvas.Font().size = size;
        canvas.Font().bold = bold;
        const int w = canvas.TextWidth(s);
        canvas.Font() = saved;
        return w;
    }
};

}  // namespace

TEST_F(Recorder, SmallSizeTable) {
    // The pairs fit three quarters of the size with halves going to the even neighbour: 10 gives
    // 7.5 and so 8, 14 gives 10.5 and so 10.
    const std::pair<int, int> sizes[] = {{12, 9}, {10, 8}, {14, 10}, {24, 18}, {36, 27}};
    for (auto [size, small] : sizes) EXPECT_EQ(SmallSize(size), small);
}

TEST_F(Recorder, RaisedAndLoweredOffsetsAndAdvances) {
    // A marker acts on the one character after it and is not put out itself, so five characters
    // give three outputs.
    const int pen = DrawFormula(canvas, QStringLiteral("k!1^2"), 10, 50, Qt::black, 12, true);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].y, 50);
    EXPECT_EQ(out[1].text, QStringLiteral("1"));
    EXPECT_EQ(out[1].y, 59);  // lowered by S = 9
    EXPECT_EQ(out[1].font.size, 9);
    EXPECT_EQ(out[1].x, 10 + Width(QStringLiteral("k"), 12));
    EXPECT_EQ(out[2].y, 46);  // raised by S div 2 = 4
    // The result is the advance alone, without the start at x = 10. Counting the 2 by the width of
    // a 1 needs a face whose digits are equally wide.
    EXPECT_EQ(pen, Width(QStringLiteral("k"), 12) + 2 * Width(QStringLiteral("1"), 9));
    EXPECT_EQ(canvas.Font().size, 12);
    EXPECT_EQ(FormulaWidth(canvas, QStringLiteral("k!1^2"), 12, true), pen);
}

TEST_F(Recorder, SquareAfterFGetsAGapThatTheWidthDoesNotCount) {
    const int f2 = DrawFormula(canvas, QStringLiteral("f^2"), 0, 50, Qt::black, 12, true);
    ASSERT_EQ(out.size(), 2u);
    // The 3 pixels lie between the f and the raised 2. They move the 2 and are part of the
    // returned advance; a g in the same place gets none.
    EXPECT_EQ(out[1].x, Width(QStringLiteral("f"), 12) + 3);
    out.clear();
    const int g2 = DrawFormula(canvas, QStringLiteral("g^2"), 0, 50, Qt::black, 12, true);
    EXPECT_EQ(out[1].x, Width(QStringLiteral("g"), 12));
    EXPECT_EQ(f2, Width(QStringLiteral("f"), 12) + Width(QStringLiteral("2"), 9) + 3);
    EXPECT_EQ(g2, Width(QStringLiteral("g"), 12) + Width(QStringLiteral("2"), 9));
    EXPECT_EQ(FormulaWidth(canvas, QStringLiteral("f^2"), 12, true), f2 - 3);
}

TEST_F(Recorder, LaterMarkerWinsAndTrailingMarkersDrawNothing) {
    // The markers do not add up: x is raised to 50 - 4 = 46, neither lowered to 59 nor moved by
    // both to 55.
    DrawFormula(canvas, QStringLiteral("!^x"), 0, 50, Qt::black, 12, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].y, 46);
    out.clear();
    // A marker with nothing after it adds no output and no width.
    EXPECT_EQ(DrawFormula(canvas, QStringLiteral("a^"), 0, 50, Qt::black, 12, false), Width("a", 12, "Arial", false));
    EXPECT_EQ(out.size(), 1u);
    out.clear();
    EXPECT_EQ(DrawSymbolFormula(canvas, QString(), 0, 50, Qt::black, 12, true), 0);
    EXPECT_EQ(FormulaWidth(canvas, QString(), 12, true), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(Recorder, SymbolMarkupDiffersByRenderer) {
    DrawFormula(canvas, QStringLiteral("~m"), 0, 50, Qt::black, 12, true);
    ASSERT_EQ(out.size(), 2u);  // "~" is an ordinary character here
    out.clear();
    // Here the "~" is consumed and sets only the next character in Symbol, 2 pixels higher. What
    // remains is m, space, =, space and 2, five outputs.
    DrawSymbolFormula(canvas, QStringLiteral("~m = 2"), 0, 50, Qt::black, 12, true);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].font.name, QStringLiteral("Symbol"));
    EXPECT_EQ(out[0].y, 48);
    EXPECT_EQ(out[1].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(out[1].x, Width(QString(QChar(0x03BC)), 12));  // measured in the face actually drawn
    out.clear();
    DrawSymbolFormula(canvas, QStringLiteral("!m"), 0, 50, Qt::black, 12, true);
    EXPECT_EQ(out[0].y, 59);  // a small m, lowered
    EXPECT_EQ(out[0].font.name, QStringLiteral("Arial"));
    out.clear();
    // The same markup means something else to this renderer: "!" chooses a full-size Symbol letter
    // 2 pixels higher, not a small lowered one.
    DrawKeyFigureLabel(canvas, QStringLiteral("!m"), 0, 50, Qt::black, 12, true);
    EXPECT_EQ(out[0].font.name, QStringLiteral("Symbol"));
    EXPECT_EQ(out[0].font.size, 12);
    EXPECT_EQ(out[0].y, 48);
    EXPECT_EQ(canvas.Font().name, QStringLiteral("Symbol"));  // stays after a trailing Symbol character
    EXPECT_EQ(SymbolToUnicode(QChar(0xA3)), QChar(0x2264));
    EXPECT_EQ(SymbolToUnicode(QChar(0xB3)), QChar(0x2265));
    EXPECT_EQ(SymbolToUnicode(u's'), QChar(0x03C3));
}

TEST_F(Recorder, FormulaReplacementsAndSpacing) {
    // The height must be measured in the font the formula is drawn in, because this renderer takes
    // its y as the middle of the line and starts h / 2 above it.
    canvas.Font().size = 12;
    canvas.Font().bold = true;
    const int h = canvas.TextExtent(QStringLiteral("1-2")).height();
    DrawKeyFigureFormula(canvas, 10, 50, Qt::blue, QStringLiteral("1-2"), 12);
    ASSERT_EQ(out.size(), 3u);
    const int y0 = 50 - h / 2;
    EXPECT_EQ(out[0].y, y0);
    // A minus becomes an en dash, set 2 pixels after the 1 and 1 pixel higher than the digits.
    EXPECT_EQ(out[1].text, QStringLiteral("–"));
    EXPECT_EQ(out[1].x, 10 + Width(QStringLiteral("1"), 12) + 2);
    EXPECT_EQ(out[1].y, y0 - 1);
    out.clear();
    DrawKeyFigureFormula(canvas, 0, 50, Qt::blue, QStringLiteral("3.5*2"), 12);
    ASSERT_EQ(out.size(), 5u);
    // Point and star are exchanged one for one, for a decimal comma and a middle dot, so the count
    // of outputs stays that of the characters.
    EXPECT_EQ(out[1].text, QStringLiteral(","));
    EXPECT_EQ(out[3].text, QString(QChar(0x00B7)));
    out.clear();
    // "#x" leaves a gap of the Symbol letter's width; "|" turns the text black.
    const int pen = DrawKeyFigureFormula(canvas, 0, 50, Qt::blue, QStringLiteral("#x|#m"), 12);
    ASSERT_EQ(out.size(), 1u);
    // A Symbol letter is drawn at 12 + 2 = 14 and 3 pixels above the plain text's top.
    EXPECT_EQ(out[0].font.size, 14);
    EXPECT_EQ(out[0].font.color, QColor(Qt::black));
    EXPECT_EQ(out[0].y, 50 - h / 2 - 3);
    // The gap and the "|" draw nothing but still move the pen, both measured at 12, while the m
    // counts at the 14 it is drawn in.
    EXPECT_EQ(pen, Width(QStringLiteral("x"), 12, QStringLiteral("Symbol")) + Width(QStringLiteral("|"), 12) +
                       Width(QStringLiteral("m"), 14, QStringLiteral("Symbol")));
}

TEST_F(Recorder, TextAtCentresOnTheWorldPoint) {
    const AxisMapping k = MakeAxisMapping(-20, 20, -10, 10, 0, 1000, 0, 670);
    DrawFormulaAt(canvas, k, QStringLiteral("Titel"), Qt::black, 0, 9.5f, 36, true);
    ASSERT_FALSE(out.empty());
    const int w = FormulaWidth(canvas, QStringLiteral("Titel"), 36, true);
    // Only x is centred: the world's 0 maps to pixel 500 and the text starts half its width to the
    // left. The y is the mapped pixel itself, 335 - 9.5 * 34 = 12, with no shift for the text's
    // height.
    EXPECT_EQ(out[0].x, 500 - w / 2);
    EXPECT_EQ(out[0].y, 12);
    EXPECT_TRUE(canvas.BrushClear());
}

TEST(EventNames, EightEventsEightPlainAndSpokenNames) {
    const char* const spoken[8] = {
        "P von H kleiner gleich k",
        "P von H größer gleich k",
        "P von k1 kleiner gleich H kleiner gleich k2",
        "P von H kleiner gleich mü minus sigma",
        "P von H kleiner gleich mü plus sigma",
        "P von mü minus sigma kleiner gleich H kleiner gleich mü plus sigma",
        "P von mü minus 2 sigma kleiner gleich H kleiner gleich mü plus 2 sigma",
        "P von mü minus 3 sigma kleiner gleich H kleiner gleich mü plus 3 sigma",
    };
    // A set drops duplicates, so a size of 8 at the end proves that no two choices share a plain
    // formula.
    QSet<QString> plain;
    for (int choice = 1; choice <= 8; ++choice) {
        // Choices count from 1 and the table from 0; a choice of 0 names no event and gives an
        // empty text below.
        EXPECT_EQ(EventSpokenFormula(choice), QString::fromUtf8(spoken[choice - 1])) << choice;
        plain.insert(EventPlainFormula(choice));
    }
    EXPECT_EQ(plain.size(), 8);
    EXPECT_EQ(EventPlainFormula(1), QStringLiteral("P(H ≤ k)"));
    EXPECT_EQ(EventPlainFormula(7), QStringLiteral("P(μ – 2·σ ≤ H ≤ μ + 2·σ)"));
    EXPECT_TRUE(EventPlainFormula(0).isEmpty());
}

// A text is shaped once and that shape both measures and draws it: the
// width is the font's advance, trailing spaces included, also after the
// font changed in between, and the text drawn covers the same pixels as the
// painter's own text drawing at that baseline.
TEST(CanvasText, MeasuredAndDrawnWithOneShape) {
    struct Case {
        QString font;
        int size;
        bool bold;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("Arial"), 12, true, QStringLiteral("Summe")},
        {QStringLiteral("Arial"), 12, true, QStringLiteral(" ")},
        {QStringLiteral("Arial"), 9, false, QStringLiteral("m = ")},
        {QStringLiteral("Arial"), 36, true, QStringLiteral("Wahrscheinlichkeitsrechnung")},
        {QStringLiteral("Symbol"), 12, true, QStringLiteral("m")},
    };
    QImage mine(600, 80, QImage::Format_RGB32), theirs(600, 80, QImage::Format_RGB32);
    for (const Case& c : cases) {
        mine.fill(Qt::white);
        theirs.fill(Qt::white);
        QPainter p(&mine);
        Canvas canvas(p);
        canvas.Font() = Canvas::FontState{c.font, c.size, c.bold, Qt::black};
        const int first = canvas.TextWidth(c.text);
        // A shape kept by its text alone would answer the last measurement with the width at
        // c.size + 3.
        canvas.Font().size = c.size + 3;  // another font in between
        canvas.TextWidth(c.text);
        canvas.Font().size = c.size;
        EXPECT_EQ(canvas.TextWidth(c.text), first) << c.text.toStdString();
        canvas.TextOut(5, 5, c.text);
        p.end();

        const QFont font = MakeFont(c.font, c.size, c.bold);
        // The metrics are taken for the image that is drawn on, so that they use its resolution as
        // the painter does.
        const QFontMetrics m(font, &theirs);
        // Symbol letters are shown as their Unicode characters. Only the first one is converted,
        // so a Symbol case must hold a single character.
        const QString shown = c.font == QLatin1String("Symbol") ? QString(SymbolToUnicode(c.text[0])) : c.text;
        EXPECT_EQ(first, m.horizontalAdvance(shown)) << c.text.toStdString();
        QPainter q(&theirs);
        q.setFont(font);
        q.setPen(Qt::black);
        // The painter places text by its baseline and TextOut by its top, hence the ascent added
        // to 5.
        q.drawText(QPoint(5, 5 + m.ascent()), shown);
        q.end();
        EXPECT_EQ(mine, theirs) << c.text.toStdString();
    }
}
