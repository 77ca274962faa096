/*
 * Lays out a graph in pixels and draws its axes, grid and labels on a canvas. The drawing
 * functions only read the frame, so lines and labels agree as long as they are given the same
 * frame, step and count. Axes and grid each set the whole pen themselves and leave it changed, so
 * neither depends on the other having run first.
 */
#include "GraphFrame.h"

#include <algorithm>

#include "Canvas.h"
#include "FixedText.h"
#include "DrawHelpers.h"
#include "AxisScale.h"

namespace zenoval {

GraphFrame GraphFrameOf(const AxisMapping& k) {
    GraphFrame f;
    f.left = k.Left;
    f.top = k.Top;
    f.width = k.Right - k.Left;
    f.height = k.Bottom - k.Top;
    // The mapping counts its origin from its left edge, while the frame holds an absolute column,
    // hence the added Left.
    f.originX = k.Left + k.OriginX;
    f.unitX = k.UnitX;
    f.unitY = k.UnitY;
    return f;
}

// Both units are divisors, so neither may be 0. Width 300, unitX 50 and xAtLeft -1 put the right
// edge at -1 + 6 = 5.
GraphFrame MakeGraphFrame(int left, int top, int width, int height, float xAtLeft, int unitX, int unitY) {
    const float xAtRight = xAtLeft + static_cast<float>(width) / static_cast<float>(unitX);
    const float yAtTop = static_cast<float>(height) / static_cast<float>(unitY);
    return GraphFrameOf(MakeAxisMapping(xAtLeft, xAtRight, 0, yAtTop, left, left + width, top, top + height));
}

void DrawGraphAxes(Canvas& canvas, const GraphFrame& f) {
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.color = Qt::black;
    pen.style = Canvas::PenStyle::Solid;
    canvas.MoveTo(f.left, f.top);
    canvas.LineTo(f.left, f.AxisY());
    canvas.LineTo(f.Right(), f.AxisY());
}

void DrawGraphGrid(Canvas& canvas, const GraphFrame& f, long double step, int count) {
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 1;
    pen.color = Qt::black;
    pen.style = Canvas::PenStyle::Dot;
    for (int j = 1; j <= count; ++j) {
        const int y = f.Y(step * j);
        canvas.MoveTo(f.left - 5, y);
        canvas.LineTo(f.Right(), y);
    }
}

namespace {
// The extent of a label in the labels' font.
QSize LabelExtent(Canvas& canvas, const QString& text) {
    // Has to match the font the labels are drawn in, or the spacing worked out from the extent is
    // wrong.
    Canvas::FontState& font = canvas.Font();
    font.name = TableFontName;
    font.bold = true;
    font.size = 12;
    return canvas.TextExtent(text);
}
}  // namespace

void DrawGraphYLabels(Canvas& canvas, const GraphFrame& f, long double step, int count, int decimals) {
    canvas.SetBrushClear();
    // A small step can round to 0 pixels; at least 1 keeps the division below defined.
    const int apart = std::max(1, f.Height(step));
    const int tall = LabelExtent(canvas, QStringLiteral("0,00")).height() + 1;
    const int every = (tall + apart - 1) / apart;
    float v = static_cast<float>(step);
    for (int j = 1; j <= count; ++j) {
        if (j % every == 0)
            DrawCenteredText(canvas, false, f.left - 25, f.Y(step * j), Qt::black, Qt::white, 12, true,
                             TableFontName, FixedText(v, decimals, 7));
        // Runs for skipped lines too, so that v stays the value of line j + 1.
        v = static_cast<float>(static_cast<long double>(v) + step);
    }
}

void DrawGraphXLabels(Canvas& canvas, const GraphFrame& f, int first, int step, int count, int below,
                      const QColor& colour, bool boxed, const std::function<QString(int)>& text) {
    const int last = first + step * (count - 1);
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, LabelExtent(canvas, text(first + step * i)).width());
    // A boxed label's box reaches 5 pixels past its text on either side.
    const int needed = widest + (boxed ? 10 : 0) + 2;
    int wider = step;
    // With 10 pixels per unit, step 1 and 34 pixels needed, 1 and 2 are too narrow and 4 is taken;
    // if nothing fits, 20 remains.
    for (const int times : {1, 2, 4, 10, 20}) {
        wider = step * times;
        if (static_cast<long long>(f.unitX) * wider >= needed) break;
    }
    // The first multiple of the wider step from `first` on.
    int value = first;
    // Integer division truncates towards zero, so each sign needs its own way of rounding up: for
    // a wider step of 4, first 3 gives 4 and first -3 gives 0.
    if (wider != step) value = first >= 0 ? (first + wider - 1) / wider * wider : -(-first / wider * wider);
    for (; value <= last; value += wider)
        DrawCenteredText(canvas, boxed, f.X(value), f.AxisY() + below, colour, Qt::white, 12, true, TableFontName,
                         text(value));
}

int ScaledUnit(int windowUnit, int height, int windowHeight) {
    if (height == windowHeight || windowHeight <= 0) return windowUnit;
    // Truncated, so the top value never rises past the axis: 50 pixels per unit at 300 instead of
    // 400 gives 37. The product is formed in 64 bits to avoid overflow.
    return std::max(1, static_cast<int>(static_cast<long long>(windowUnit) * height / windowHeight));
}

bool TextRow::Take(int x1, int x2, int gap) {
    for (const auto& [a, b] : taken_)
        if (x1 < b + gap && a < x2 + gap) return false;
    taken_.emplace_back(x1, x2);
    return true;
}

}  // namespace zenoval
