#pragma once
// The still layer of a picture (background, axes, grid, tick labels, fixed
// texts) kept as an image for the screen: drawn once per size, device pixel
// ratio and key, then copied onto every repaint, with the moving parts drawn
// over it. On any other device (a PDF, a printer) the layer is drawn afresh
// as vectors each time.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

#include "Canvas.h"

namespace zenoval {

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

    // Draws a curve through the points with the canvas' pen (Canvas::Polyline).
    // On the screen a thick solid curve drawn again with the same points and
    // width as one of the last four is kept as the pixel runs it covered, and filling those runs
    // replaces stroking it afresh. The runs are made on the second paint of
    // the same curve, so that a curve drawn once (a scroll bar's move) costs
    // no more than before.
    void PaintCurve(Canvas& canvas, const QPoint* points, int count);
    // True when the last PaintCurve filled kept runs instead of stroking.
    bool LastCurveFromRuns() const { return curveFromRuns_; }

    // Boxed texts of the picture kept between repaints (Canvas::BoxedTextOut).
    TextPictures& Texts() { return texts_; }

private:
    QImage image_;
    int key_ = 0;
    bool copied_ = false;

    // The last few curves drawn (a picture may draw its curve in parts).
    struct KeptCurve {
        std::vector<QPoint> points;
        int width = 0;
        bool made = false;  // its runs are made (else it was stroked once)
        QRegion runs;
    };
    std::vector<KeptCurve> curves_;
    bool curveFromRuns_ = false;

    TextPictures texts_;
};

// True when the painter paints pixels (the screen, an image), false for a
// document (a PDF, a printer, a recorded picture).
bool PaintsPixels(const QPainter& painter);

// Paints a still layer through the cache when there is one, or draws it
// directly onto the canvas.
void PaintStillLayer(Canvas& canvas, LayerCache* cache, QSize size, int key,
                     const std::function<void(Canvas&)>& draw);

// Draws a curve through the cache's PaintCurve when there is a cache, or
// straight onto the canvas.
void PaintKeptCurve(Canvas& canvas, LayerCache* cache, const QPoint* points, int count);

}  // namespace zenoval
