// A formula written piece by piece is drawn on the screen as one glyph run,
// kept by the pieces' texts, fonts and places. Each case draws a base run
// (so that it is kept), then the run with one value changed alone: drawn as
// a run it must equal its pieces drawn one by one. A value left out of the
// kept run's key shows here as the base's glyphs in the changed picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

using namespace zenoval;

namespace {

struct Piece {
    int x, y;
    QString text;
    QString face = QStringLiteral("Arial");
    int size = 12;
    bool bold = true;
    QColor colour = Qt::black;
};

QImage Draw(const std::vector<Piece>& pieces, bool asRun, int dotsPerMeter = 3780) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    canvas.SetBrushClear();  // a run holds texts drawn on a clear brush
    std::optional<Canvas::TextRun> run;
    if (asRun) run.emplace(canvas);
    for (const Piece& p : pieces) {
        canvas.Font() = {p.face, p.size, p.bold, p.colour};
        canvas.TextOut(p.x, p.y, p.text);
    }
    return image;
}

std::vector<Piece> Base() { return {{10, 20, QStringLiteral("P")}, {20, 20, QStringLiteral("(")}, {25, 14, QStringLiteral("2")}}; }

}  // namespace

TEST(TextRuns, AKeptRunIsDrawnAsItsPiecesWhicheverValueChanges) {
    const QImage base = Draw(Base(), false);
    ASSERT_EQ(Draw(Base(), true), base);
    ASSERT_EQ(Draw(Base(), true), base);  // the kept run
    const std::vector<std::pair<std::string, std::function<void(std::vector<Piece>&)>>> variations{
        {"text", [](auto& p) { p[0].text = QStringLiteral("Q"); }},
        {"face", [](auto& p) { p[0].face = QStringLiteral("Symbol"); }},
        {"size", [](auto& p) { p[0].size = 16; }},
        {"bold", [](auto& p) { p[0].bold = false; }},
        {"place across", [](auto& p) { p[1].x += 3; }},
        {"place up", [](auto& p) { p[2].y -= 3; }},
        {"where a piece ends", [](auto& p) { p[0].text += p[1].text; p.erase(p.begin() + 1); }},
        {"colour", [](auto& p) { p[1].colour = Qt::red; }},
        {"a piece more", [](auto& p) { p.push_back({40, 20, QStringLiteral("k")}); }},
    };
    for (const auto& [field, change] : variations) {
        SCOPED_TRACE(field);
        std::vector<Piece> changed = Base();
        change(changed);
        const QImage pieces = Draw(changed, false);
        if (field != "where a piece ends") {
            ASSERT_NE(pieces, base) << "the picture does not show this value";
        }
        EXPECT_EQ(Draw(changed, true), pieces);
    }
}

namespace {

// A text written character by character, each at the advance the canvas
// returned for the one before, with `gapAfter` characters followed by a gap
// of 3 pixels (as a formula sets a squared sign apart).
QImage DrawByCharacters(const QString& text, const QString& face, int size, bool bold, bool asRun,
                        qsizetype gapAfter = -1) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    canvas.SetBrushClear();  // a run holds texts drawn on a clear brush
    std::optional<Canvas::TextRun> run;
    if (asRun) run.emplace(canvas);
    canvas.Font() = {face, size, bold, Qt::black};
    int x = 5;
    for (qsizetype i = 0; i < text.size(); ++i) {
        x += canvas.TextOutAdvance(x, 20, QString(text[i]));
        if (i == gapAfter) x += 3;
    }
    return image;
}

// The advance of a text shaped as a whole line, as a text is measured when
// it is drawn alone.
int ShapedAdvance(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qRound(line.horizontalAdvance());
}

}  // namespace

// The characters of a run in one font are shaped together; the glyphs must
// stay where each character's own TextOut put them, also where the font
// joins letters, falls back to another font or a gap sets one apart.
TEST(TextRuns, CharactersShapedTogetherKeepTheirPlaces) {
    struct Case {
        QString text, face;
        int size;
        bool bold;
        qsizetype gapAfter = -1;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Wahrscheinlichkeitsrechnung"), QStringLiteral("Arial"), 36, true},
        {QStringLiteral("Binomial– und Normalverteilung"), QStringLiteral("Arial"), 24, true},
        {QStringLiteral("fi ffl fl AV To 1/2"), QStringLiteral("Arial"), 14, false},
        {QStringLiteral("Cafe\u0301 an\u0303o"), QStringLiteral("Arial"), 14, false},  // marks join their letters
        {QStringLiteral("P(a≤X≤b)≈0,95 √σ²"), QStringLiteral("Arial"), 12, true},
        {QStringLiteral("msp"), QStringLiteral("Symbol"), 12, true},
        {QStringLiteral("k–Skala 0,125%"), QStringLiteral("Courier New"), 10, true},
        {QStringLiteral("Ef2"), QStringLiteral("Arial"), 16, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + c.face.toStdString());
        const QImage alone = DrawByCharacters(c.text, c.face, c.size, c.bold, false, c.gapAfter);
        EXPECT_EQ(DrawByCharacters(c.text, c.face, c.size, c.bold, true, c.gapAfter), alone);
        EXPECT_EQ(DrawByCharacters(c.text, c.face, c.size, c.bold, true, c.gapAfter), alone) << "kept run";
    }
}

// A single character is measured without being shaped: its width must be
// the one shaping gives, in every face, size and weight the pictures use.
TEST(TextRuns, ACharacterMeasuredAloneIsAsWideAsShaped) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    QString characters;
    for (char16_t c = 0x20; c < 0x7f; ++c) characters += QChar(c);
    characters += QStringLiteral("ÄÖÜäöüß²³·–−±×÷≤≥≈≠√∞μσαβπΦΣ%€");
    for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")})
        for (const int size : {6, 8, 9, 10, 12, 18, 36})
            for (const bool bold : {false, true}) {
                const QFont font = MakeFont(face, size, bold);
                canvas.Font() = {face, size, bold, Qt::black};
                for (const QChar c : characters) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 '%4'").arg(face).arg(size).arg(bold).arg(c).toStdString());
                    ASSERT_EQ(canvas.TextWidth(QString(c)), ShapedAdvance(QString(c), font, &image));
                }
            }
}
