/*
 * Paints the ground of a graph: an optional background, then, if wanted, grey axes through the
 * origin and black dots one unit apart. Whatever is drawn afterwards lies on top.
 */
#include "AxisFrame.h"

#include "Canvas.h"
#include "AxisMapping.h"

namespace zenoval {

void DrawAxisFrame(Canvas& canvas, const AxisMapping& k) {
    if (k.Background >= 0) {
        // Red sits in the lowest byte, so 0x0000FF is pure red.
        canvas.SetBrushColor(QColor::fromRgb(k.Background & 0xFF, (k.Background >> 8) & 0xFF,
                                             (k.Background >> 16) & 0xFF));
        canvas.FillRect(k.Left, k.Top, k.Right, k.Bottom);
    }
    if (!k.ShowAxes) return;
    Canvas::PenState& pen = canvas.Pen();
    pen.color = QColor(128, 128, 128);
    pen.width = 1;
    pen.style = Canvas::PenStyle::Solid;
    canvas.MoveTo(k.Left + k.OriginX, k.Top);
    canvas.LineTo(k.Left + k.OriginX, k.Bottom);
    canvas.MoveTo(k.Left, k.Top + k.OriginY);
    canvas.LineTo(k.Right, k.Top + k.OriginY);
    // A step below one pixel would never leave the rectangle: no lattice then.
    const int ux = k.UnitX < 0 ? -k.UnitX : k.UnitX;
    if (ux == 0 || k.UnitY == 0) return;
    const int ox = k.Left + k.OriginX, oy = k.Top + k.OriginY;
    // Steps both ways from the origin so that the dots stay aligned with it: origin 70 and unit 30
    // between 0 and 100 give 70, 100, 40, 10.
    auto column = [&](int x) {
        for (int y = oy; y <= k.Bottom; y += k.UnitY)
            if (y >= k.Top) canvas.SetPixel(x, y, Qt::black);
        for (int y = oy - k.UnitY; y >= k.Top; y -= k.UnitY)
            if (y <= k.Bottom) canvas.SetPixel(x, y, Qt::black);
    };
    for (int x = ox; x <= k.Right; x += ux)
        if (x >= k.Left) column(x);
    for (int x = ox - ux; x >= k.Left; x -= ux)
        if (x <= k.Right) column(x);
}

}  // namespace zenoval
