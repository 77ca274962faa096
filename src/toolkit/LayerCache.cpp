#include "LayerCache.h"

#include <QPaintDevice>
#include <QPaintEngine>

#include <algorithm>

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

namespace {

// The pixels a curve covers, as runs of whole rows: the curve stroked by the
// same painter code onto a mask of its bounding box.
QRegion CurveRuns(const QPoint* points, int count, int width) {
    QRect box(points[0], QSize(1, 1));
    for (int i = 1; i < count; ++i) box |= QRect(points[i], QSize(1, 1));
    // Room for the width, mitred corners and the end step.
    const int margin = 2 * width + 2;
    box.adjust(-margin, -margin, margin, margin);
    QImage mask(box.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.translate(-box.left(), -box.top());
        Canvas canvas(painter);
        canvas.Pen() = Canvas::PenState{Qt::black, width, Canvas::PenStyle::Solid};
        canvas.Polyline(points, count);
    }
    std::vector<QRect> runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && row[x]) ++x;
            runs.emplace_back(box.left() + start, box.top() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace

void LayerCache::PaintCurve(Canvas& canvas, const QPoint* points, int count) {
    QPainter& painter = canvas.Painter();
    const Canvas::PenState pen = canvas.Pen();
    curveFromRuns_ = false;
    const bool keepable = count > 0 && pen.width > 1 && pen.style == Canvas::PenStyle::Solid && PaintsWholePixels(painter);
    if (!keepable) {
        canvas.Polyline(points, count);
        return;
    }
    const auto kept = std::find_if(curves_.begin(), curves_.end(), [&](const KeptCurve& c) {
        return c.width == pen.width && c.points.size() == static_cast<std::size_t>(count) &&
               std::equal(c.points.begin(), c.points.end(), points);
    });
    if (kept == curves_.end()) {
        constexpr std::size_t most = 4;
        if (curves_.size() >= most) curves_.erase(curves_.begin());
        curves_.push_back({std::vector<QPoint>(points, points + count), pen.width, false, QRegion()});
        canvas.Polyline(points, count);
        return;
    }
    if (!kept->made) {
        kept->runs = CurveRuns(points, count, pen.width);
        kept->made = true;
    }
    const QRegion& runs = kept->runs;
    // One fill through the runs as a clip.
    painter.save();
    painter.setClipRegion(runs, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.fillRect(runs.boundingRect(), pen.color);
    painter.restore();
    canvas.MoveTo(points[count - 1].x(), points[count - 1].y());
    curveFromRuns_ = true;
}

void PaintStillLayer(Canvas& canvas, LayerCache* cache, QSize size, int key,
                     const std::function<void(Canvas&)>& draw) {
    if (cache)
        cache->Paint(canvas, size, key, draw);
    else
        draw(canvas);
}

void PaintKeptCurve(Canvas& canvas, LayerCache* cache, const QPoint* points, int count) {
    if (cache)
        cache->PaintCurve(canvas, points, count);
    else
        canvas.Polyline(points, count);
}

}  // namespace zenoval
