#include "DrawHelpers.h"

#include <cmath>

#include "Canvas.h"

namespace zenoval {

void DrawCenteredText(Canvas& canvas, bool Boxed, std::int32_t X, std::int32_t Y,
                      const QColor& TextColor, const QColor& BoxColor, std::int32_t Size,
                      bool Bold, const QString& FontName, const QString& Text) {
    const QColor oldBrush = canvas.BrushColor();
    Canvas::FontState& font = canvas.Font();
    font.color = TextColor;
    font.name = FontName;
    font.bold = Bold;
    font.size = Size;
    const QSize extent = canvas.TextExtent(Text);
    const int w = extent.width(), h = extent.height();
    if (Boxed) {
        canvas.SetBrushColor(BoxColor);
        canvas.BoxedTextOut(X - w / 2 - 5, Y - (h - 1) / 2, X + w / 2 + 5, Y + (h - 1) / 2, X - w / 2, Y - h / 2,
                            Text);
    } else {
        canvas.SetBrushClear();
        canvas.TextOut(X - w / 2, Y - h / 2, Text);
    }
    canvas.SetBrushColor(oldBrush);
}

void DrawTableGrid(Canvas& canvas, std::int32_t X, std::int32_t Y, std::int32_t Rows,
                   std::int32_t Cols, std::int32_t RowHeight, std::int32_t ColWidth,
                   bool ThickBeforeLast) {
    Canvas::PenState& pen = canvas.Pen();
    for (std::int32_t i = 1; i <= Rows + 1; ++i) {
        pen.width = (i == 2 || (ThickBeforeLast && i == Rows)) ? 2 : 1;
        const std::int32_t y = Y + (i - 1) * RowHeight;
        canvas.MoveTo(X, y);
        canvas.LineTo(X + Cols * ColWidth, y);
    }
    for (std::int32_t j = 1; j <= Cols + 1; ++j) {
        const std::int32_t x = X + (j - 1) * ColWidth;
        canvas.MoveTo(x, Y);
        canvas.LineTo(x, Y + Rows * RowHeight);
    }
}

QImage DrawAtPixelRatio(QSize logicalSize, qreal ratio, const std::function<void(QPainter&)>& draw) {
    if (!(ratio > 0)) ratio = 1;
    const QSize pixels(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                       static_cast<int>(std::ceil(logicalSize.height() * ratio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    draw(painter);
    return image;
}

}  // namespace zenoval
