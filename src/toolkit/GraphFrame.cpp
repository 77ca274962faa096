#include "GraphFrame.h"

#include "Canvas.h"
#include "FixedText.h"
#include "GlobalDraw.h"
#include "GlobalU.h"

namespace zenoval {

GraphFrame GraphFrameOf(const KoordMapping& k) {
    GraphFrame f;
    f.left = k.Left;
    f.top = k.Top;
    f.width = k.Right - k.Left;
    f.height = k.Bottom - k.Top;
    f.originX = k.Left + k.OriginX;
    f.unitX = k.UnitX;
    f.unitY = k.UnitY;
    return f;
}

GraphFrame MakeGraphFrame(int left, int top, int width, int height, float xAtLeft, int unitX, int unitY) {
    const float xAtRight = xAtLeft + static_cast<float>(width) / static_cast<float>(unitX);
    const float yAtTop = static_cast<float>(height) / static_cast<float>(unitY);
    return GraphFrameOf(KoordSetup(xAtLeft, xAtRight, 0, yAtTop, left, left + width, top, top + height));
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

void DrawGraphYLabels(Canvas& canvas, const GraphFrame& f, long double step, int count) {
    canvas.SetBrushClear();
    float v = static_cast<float>(step);
    for (int j = 1; j <= count; ++j) {
        DrawCenteredText(canvas, false, f.left - 25, f.Y(step * j), Qt::black, Qt::white, 12, true,
                         TableFontName, FixedText(v, 2, 7));
        v = static_cast<float>(static_cast<long double>(v) + step);
    }
}

void DrawGraphXLabels(Canvas& canvas, const GraphFrame& f, int first, int step, int count, int below,
                      const QColor& colour, bool boxed, const std::function<QString(int)>& text) {
    for (int i = 0; i < count; ++i) {
        const int value = first + step * i;
        DrawCenteredText(canvas, boxed, f.X(value), f.AxisY() + below, colour, Qt::white, 12, true, TableFontName,
                         text(value));
    }
}

}  // namespace zenoval
