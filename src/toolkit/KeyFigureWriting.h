#pragma once
// Two more renderers, for the rows of the key-figures dialog. In DrawKeyFigureLabel
// "!" draws the next character in the Symbol font and "^" raises it.
// DrawKeyFigureFormula writes numbers and formulas: "." shows as ",", "*" as the
// middle dot, "-" as a dash, "!" lowers, "^" raises ("^(" ... ")" a group),
// "#" draws a Greek letter or the root sign, "|" turns the text black.
#include <QColor>
#include <QString>
#include <cstdint>

namespace zenoval {

class Canvas;

int DrawKeyFigureLabel(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                const QColor& color, std::int32_t Size, bool Bold);
// X is the left edge and Y the vertical centre of the text; always bold.
int DrawKeyFigureFormula(Canvas& canvas, std::int32_t X, std::int32_t Y, const QColor& color,
                   const QString& text, std::uint8_t Size);

}  // namespace zenoval
