#pragma once
// The still layer of a picture (background, axes, grid, tick labels, fixed
// texts) kept as an image for the screen: drawn once per size, device pixel
// ratio and key, then copied onto every repaint, with the moving parts drawn
// over it. On any other device (a PDF, a printer) the layer is drawn afresh
// as vectors each time.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>

namespace zenoval {

class Canvas;

class LayerCache {
public:
    // Draws the layer of the given size at the painter's origin; draw makes
    // the layer on a canvas whose surface is white. The key tells apart
    // layers of the same size (e.g. a graph's views).
    void Paint(Canvas& canvas, QSize size, int key, const std::function<void(Canvas&)>& draw);
    // Forgets the kept image; the next Paint draws the layer again.
    void Clear() { image_ = QImage(); }
    // True when the last Paint copied the kept image instead of drawing.
    bool LastPaintCopied() const { return copied_; }

private:
    QImage image_;
    int key_ = 0;
    bool copied_ = false;
};

// True when the painter paints pixels (the screen, an image), false for a
// document (a PDF, a printer, a recorded picture).
bool PaintsPixels(const QPainter& painter);

// Paints a still layer through the cache when there is one, or draws it
// directly onto the canvas.
void PaintStillLayer(Canvas& canvas, LayerCache* cache, QSize size, int key,
                     const std::function<void(Canvas&)>& draw);

}  // namespace zenoval
