#include "LayerCache.h"

#include <QPaintDevice>
#include <QPaintEngine>

#include "Canvas.h"

namespace zenoval {

bool PaintsPixels(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

void LayerCache::Paint(Canvas& canvas, QSize size, int key, const std::function<void(Canvas&)>& draw) {
    QPainter& painter = canvas.Painter();
    copied_ = false;
    if (!PaintsPixels(painter)) {  // a document: vectors every time
        draw(canvas);
        return;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (image_.isNull() || image_.size() != pixels || image_.devicePixelRatioF() != dpr || key_ != key) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        image_.fill(Qt::white);
        QPainter layer(&image_);
        Canvas layerCanvas(layer, Qt::white);
        draw(layerCanvas);
        key_ = key;
    } else {
        copied_ = true;
    }
    painter.drawImage(QPoint(0, 0), image_);
}

void PaintStillLayer(Canvas& canvas, LayerCache* cache, QSize size, int key,
                     const std::function<void(Canvas&)>& draw) {
    if (cache)
        cache->Paint(canvas, size, key, draw);
    else
        draw(canvas);
}

}  // namespace zenoval
