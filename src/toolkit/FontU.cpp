/*
 * Draws and measures short formulas written in a one-line markup, where a sign before a character
 * raises it, lowers it or takes it from the symbol font. The drawing functions walk the text
 * character by character, moving a pen by the width each character took and returning the total.
 * Placing a text on a coordinate system joins the two halves: it measures first, then draws from
 * half that width to the left. Font settings on the canvas are changed and not put back.
 */
#include "FontU.h"

#include <QStringList>

#include "Canvas.h"
#include "KoordU.h"
#include "Rounding.h"

namespace zenoval {

// Size of raised and lowered characters, three quarters of the normal one: 12 gives 9.
std::int32_t SmallSize(std::int32_t Size) { return RoundHalfEven(Size * 0.75L); }

namespace {

enum class Mode { Normal, Raised, Lowered, Symbol };

void SetFont(Canvas& canvas, const QColor& color, std::int32_t Size, bool Bold) {
    Canvas::FontState& f = canvas.Font();
    f.color = color;
    f.size = Size;
    f.bold = Bold;
}

// Draws one character and returns its width in the font it was drawn in.
int Put(Canvas& canvas, int x, int y, QChar c) { return canvas.TextOutAdvance(x, y, QString(c)); }

}  // namespace

// A sign applies to the next character only, so an index of two digits needs a sign before each.
// Of several signs in a row the last one counts, and one at the end of the text has no effect. '~'
// is drawn as an ordinary character here.
int FontTextOut(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                const QColor& color, std::int32_t Size, bool Bold) {
    SetFont(canvas, color, Size, Bold);
    canvas.Font().name = QStringLiteral("Arial");
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    int pen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'!') {
            mode = Mode::Lowered;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (mode == Mode::Normal) {
            pen += Put(canvas, X + pen, Y, c);
        } else if (mode == Mode::Raised) {
            canvas.Font().size = S;
            // The 2 of "f^2" goes 3 pixels further right, and the pen counts these pixels too, so
            // that the text after it moves along. The test i >= 2 keeps text[i - 2] inside the
            // string.
            const bool squared = c == u'2' && i >= 2 && text[i - 2] == u'f' && text[i - 1] == u'^';
            if (squared)
                pen += Put(canvas, X + pen + 3, Y - S / 2, c) + 3;
            else
                pen += Put(canvas, X + pen, Y - S / 2, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        } else {
            canvas.Font().size = S;
            pen += Put(canvas, X + pen, Y + S, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        }
    }
    return pen;
}

// Lowering leaves no trace in plain text, so "H!1" becomes "H1"; of the raised characters only 2
// and 3 turn into superscripts.
QString FormulaPlainText(const QString& markup) {
    QString plain;
    QChar mode;  // the markup character before this one, if any
    for (const QChar c : markup) {
        if (c == u'!' || c == u'^' || c == u'~') {
            mode = c;
            continue;
        }
        if (mode == u'~')
            plain += SymbolToUnicode(c);
        else if (mode == u'^' && c == u'2')
            plain += QChar(0x00B2);
        else if (mode == u'^' && c == u'3')
            plain += QChar(0x00B3);
        else
            plain += c;
        mode = QChar();
    }
    return plain;
}

// White space inside each text is collapsed and trimmed before joining. A text that ends up empty
// still keeps its place between the commas.
QString PlacedPlainText(const std::vector<PlacedText>& texts) {
    QStringList plain;
    for (const PlacedText& t : texts) plain << FormulaPlainText(t.text).simplified();
    return plain.join(QStringLiteral(", "));
}

int FontSymbolTextOut(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                      const QColor& color, std::int32_t Size, bool Bold) {
    SetFont(canvas, color, Size, Bold);
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    int pen = 0;
    for (const QChar c : text) {
        // Reset for every character, since a symbol before it leaves the font name on Symbol.
        canvas.Font().name = QStringLiteral("Arial");
        if (c == u'!') {
            mode = Mode::Lowered;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (c == u'~') {
            mode = Mode::Symbol;
        } else if (mode == Mode::Normal) {
            pen += Put(canvas, X + pen, Y, c);
        } else if (mode == Mode::Symbol) {
            canvas.Font().name = QStringLiteral("Symbol");
            pen += Put(canvas, X + pen, Y - 2, c);
            mode = Mode::Normal;
        } else {
            canvas.Font().size = S;
            pen += Put(canvas, X + pen, mode == Mode::Raised ? Y - S / 2 : Y + S, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        }
    }
    return pen;
}

// Measures each character alone in the size it will be drawn in, as the drawing also places them
// one by one. The canvas keeps this font afterwards, at the normal size.
int FontTextWidth(Canvas& canvas, const QString& text, std::int32_t Size, bool Bold) {
    Canvas::FontState& f = canvas.Font();
    f.name = QStringLiteral("Arial");
    f.size = Size;
    f.bold = Bold;
    const std::int32_t S = SmallSize(Size);
    bool small = false;
    int width = 0;
    for (const QChar c : text) {
        if (c == u'!' || c == u'^') {
            small = true;
            continue;
        }
        f.size = small ? S : Size;
        width += canvas.TextWidth(QString(c));
        small = false;
    }
    f.size = Size;
    return width;
}

void FontTextAt(Canvas& canvas, const KoordMapping& mapping, const QString& text, const QColor& color, float x,
                float y, std::int32_t Size, bool Bold) {
    canvas.SetBrushClear();
    const KoordPixel p = KoordPoint(mapping, x, y);
    const int W = FontTextWidth(canvas, text, Size, Bold);
    // Only x is centred, y is passed on as mapped. A width of 41 starts the text 20 pixels left of
    // the point.
    FontTextOut(canvas, text, p.x - W / 2, p.y, color, Size, Bold);
}

}  // namespace zenoval
