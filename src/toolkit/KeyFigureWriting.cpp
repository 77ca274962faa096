/*
 * Draws marked-up text one character at a time, keeping a mode that says how the next character is
 * to appear. Markup characters only change the mode; a drawn character uses it and, outside a
 * raised group, sets it back to normal. The pen is an offset from X that starts at 0, so both
 * renderers return the width they advanced, not a canvas column.
 */
#include "KeyFigureWriting.h"
#include "Language.h"

#include "Canvas.h"
#include "FormulaText.h"

namespace zenoval {
namespace {

enum class Mode { Normal, Raised, Lowered, Symbol };

int Put(Canvas& canvas, int x, int y, const QString& s) { return canvas.TextOutAdvance(x, y, s); }

}  // namespace

int DrawKeyFigureLabel(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                const QColor& color, std::int32_t Size, bool Bold) {
    const Canvas::TextRun run(canvas);
    Canvas::FontState& f = canvas.Font();
    f.color = color;
    f.size = Size;
    f.bold = Bold;
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    int pen = 0;
    for (const QChar c : text) {
        // Set anew for each character, because the Symbol branch leaves its own font behind.
        f.name = QStringLiteral("Arial");
        if (c == u'!') {
            mode = Mode::Symbol;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (mode == Mode::Normal) {
            pen += Put(canvas, X + pen, Y, QString(c));
        } else if (mode == Mode::Raised) {
            f.size = S;
            // Half the small size up: for Size 12 and a small size of 9 that is 4 pixels.
            pen += Put(canvas, X + pen, Y - S / 2, QString(c));
            f.size = Size;
            mode = Mode::Normal;
        } else {
            f.name = QStringLiteral("Symbol");
            pen += Put(canvas, X + pen, Y - 2, QString(c));
            mode = Mode::Normal;
        }
    }
    return pen;
}

int DrawKeyFigureFormula(Canvas& canvas, std::int32_t X, std::int32_t Y, const QColor& color,
                   const QString& text, std::uint8_t Size) {
    const Canvas::TextRun run(canvas);
    Canvas::FontState& f = canvas.Font();
    f.name = QStringLiteral("Arial");
    f.bold = true;
    f.color = color;
    f.size = Size;
    const int H = canvas.TextExtent(text).height();
    // Turns the vertical centre into the top edge the text is drawn from: Y 100 and a height of 18
    // give 91.
    const int Y0 = Y - H / 2;
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    bool group = false;
    int pen = 0;
    for (QChar c : text) {
        // Replaced before the mode is looked at, so raised and lowered characters get the same
        // substitutes.
        if (c == u'.') c = QChar(DecimalSeparator());
        if (c == u'*') c = QChar(0x00B7);
        if (c == u'!') {
            mode = Mode::Lowered;
        } else if (c == u'#') {
            mode = Mode::Symbol;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (mode == Mode::Normal) {
            const QString s(c);
            if (c == u'(') {
                pen += Put(canvas, X + pen, Y0, s) + 1;
            } else if (c == u')') {
                pen += Put(canvas, X + pen + 2, Y0, s) + 1;
            } else if (c == u'+') {
                // Starts 2 pixels further right and advances 4 extra, which leaves 2 pixels free
                // on either side of the sign.
                pen += Put(canvas, X + pen + 2, Y0, s) + 4;
            } else if (c == u'-') {
                canvas.TextOut(X + pen + 2, Y0 - 1, QString(QChar(0x2013)));
                // The advance comes from the width of the hyphen, not of the longer dash drawn: a
                // hyphen 5 wide moves the pen 13. This and the other special spacing apply in
                // normal mode only; a raised "-" stays a plain hyphen.
                pen += 8 + canvas.TextWidth(QStringLiteral("-"));
            } else if (c == u'|') {
                // The bar itself is not drawn but still takes up its width; the colour holds for
                // the rest of the text.
                f.color = Qt::black;
                pen += canvas.TextWidth(QStringLiteral("|"));
            } else {
                pen += Put(canvas, X + pen, Y0, s);
            }
        } else if (mode == Mode::Raised && (c == u'(' || c == u')')) {
            group = c == u'(';
        } else if (mode == Mode::Raised || mode == Mode::Lowered) {
            f.size = S;
            pen += Put(canvas, X + pen, mode == Mode::Raised ? Y0 - S / 2 : Y0 + S, QString(c));
            f.size = Size;
            // While a group is open the mode stays, so both digits of "^(12)" come out small and
            // raised.
            if (!group) mode = Mode::Normal;
        } else {
            f.name = QStringLiteral("Symbol");
            const QString s(c);
            if (c == u'a' || c == u'e' || c == u'm' || c == u'p' || c == u'r') {
                f.size = Size + 2;
                canvas.TextOut(X + pen, Y0 - 3, s);
            } else if (c == QChar(0x00D6)) {
                f.size = Size + 1;
                canvas.TextOut(X + pen, Y0, s);
            }
            // Measured before the size is reset, so the advance fits the enlarged glyph.
            pen += canvas.TextWidth(s);
            f.size = Size;
            mode = Mode::Normal;
            f.name = QStringLiteral("Arial");
        }
    }
    return pen;
}

}  // namespace zenoval
