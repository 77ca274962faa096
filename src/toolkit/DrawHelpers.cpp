/*
 * Draws the shared parts of figures and tables: bars, curve pens, shaded areas, centred labels,
 * grids and pictures for scaled screens. The bar, curve and area functions ask the canvas whether
 * the document is greyscale and then swap colours for greys, hatching or dashes. Where they paint
 * through the canvas's own painter they save and restore it, while pen and font settings made on
 * the canvas stay in force for later drawing.
 */
#include "DrawHelpers.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"

namespace zenoval {

void FillBar(Canvas& canvas, const QColor& colour, bool marked, int x1, int y1, int x2, int y2) {
    if (!canvas.Greyscale()) {
        canvas.SetBrushColor(colour);
        canvas.FillRect(x1, y1, x2, y2);
        canvas.SetBrushClear();
        return;
    }
    // A QRect made from two points includes both, so 1 is taken off the far edges to keep the
    // half-open extent: x1 = 10, x2 = 15 gives columns 10 to 14, width 5. Swapped corners are put
    // in order first, and equal ones give an empty bar.
    const QRect bar = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (bar.isEmpty()) return;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // qGray weighs green most and blue least: pure yellow gives 215 and counts as light, pure blue
    // gives 39 and does not.
    const bool light = qGray(colour.rgb()) >= 128;
    // A narrow bar has no room for an outline: it is filled a little darker
    // so that it still shows on white.
    const bool outlined = bar.width() > 4 && bar.height() > 2;
    if (marked) {
        painter.fillRect(bar, QColor(GreyMarkedBar, GreyMarkedBar, GreyMarkedBar));
        painter.fillRect(bar, QBrush(QColor(GreyMarkedHatch, GreyMarkedHatch, GreyMarkedHatch), Qt::BDiagPattern));
    } else {
        const int grey = outlined ? (light ? GreyPlainBarLight : GreyPlainBar) : (light ? GreyNarrowBarLight : GreyNarrowBar);
        painter.fillRect(bar, QColor(grey, grey, grey));
    }
    if (outlined) {
        painter.setPen(QPen(marked ? QColor(20, 20, 20) : QColor(40, 40, 40), 0));
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so the rectangle is shrunk to keep the outline inside the bar.
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    painter.restore();
    canvas.SetBrushClear();
}

void CurvePen(Canvas& canvas, const QColor& colour, int width) {
    Canvas::PenState& pen = canvas.Pen();
    pen.width = width;
    pen.style = canvas.Greyscale() ? Canvas::PenStyle::Dash : Canvas::PenStyle::Solid;
    pen.color = canvas.Greyscale() ? QColor(Qt::black) : colour;
}

void FillShadedPath(Canvas& canvas, const QPainterPath& path, const QColor& colour) {
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (canvas.Greyscale()) {
        painter.fillPath(path, QColor(200, 200, 200));
        // The pattern brush paints only its lines, so the light grey must be laid down first to
        // show between them.
        painter.fillPath(path, QBrush(QColor(0, 0, 0), Qt::FDiagPattern));
    } else {
        painter.fillPath(path, colour);
    }
    painter.restore();
}

void DrawCenteredText(Canvas& canvas, bool Boxed, std::int32_t X, std::int32_t Y,
                      const QColor& TextColor, const QColor& BoxColor, std::int32_t Size,
                      bool Bold, const QString& FontName, const QString& Text) {
    const QColor oldBrush = canvas.BrushColor();
    Canvas::FontState& font = canvas.Font();
    font.color = TextColor;
    font.name = FontName;
    font.bold = Bold;
    font.size = Size;
    // The extent depends on the font, so it is measured only after all font fields are set.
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
    // Written as a negation so that NaN falls back to 1 as well as zero and negative ratios.
    if (!(ratio > 0)) ratio = 1;
    // Rounding up keeps a partly covered last pixel: 101 logical pixels at 1.25 are 126.25 and
    // become 127.
    const QSize pixels(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                       static_cast<int>(std::ceil(logicalSize.height() * ratio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The ratio has to be on the image before the painter opens, because the painter takes its
    // logical coordinates from it.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    draw(painter);
    return image;
}

}  // namespace zenoval
