/*
 * Saves repaint work by reusing pixels already made. Still layers pass through Matches, which
 * decides whether the one kept image fits, and Fresh, which replaces it when it does not. Thick
 * curves pass through PaintCurveKeyed: the first paint strokes the curve and notes its key, the
 * second turns it into pixel runs, and paints fill those runs for as long as the entry lasts.
 */
#include "LayerCache.h"

#include <QPaintDevice>

#include <algorithm>

#include "Canvas.h"

namespace zenoval {

void LayerCache::Clear() {
    image_ = QImage();
    key_.reset();
    curves_.clear();
    texts_ = TextPictures();
    values_.clear();
}

qreal LayerCache::DevicePixelRatio(const QPainter& painter) {
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// Compares device pixels: 300 x 200 at a ratio of 1.5 needs an image of 450 x 300. The ratio is
// checked as well, because another size and ratio can give the same pixel count.
bool LayerCache::Matches(QSize size, qreal dpr, const QColor& surface) const {
    return !image_.isNull() && image_.size() == (QSizeF(size) * dpr).toSize() && image_.devicePixelRatioF() == dpr &&
           surface_ == surface;
}

QImage& LayerCache::Fresh(QSize size, qreal dpr, const QColor& surface) {
    copied_ = false;
    image_ = QImage((QSizeF(size) * dpr).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(surface);
    surface_ = surface;
    return image_;
}

namespace {

// The pixels a curve covers, as runs of whole rows: the curve stroked by the
// same painter code onto a mask of its bounding box.
QRegion CurveRuns(const QPoint* points, int count, int width) {
    // Needs at least one point. Each point counts as a 1 x 1 rectangle because uniting with an
    // empty one would leave the box unchanged.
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
            // Scanning top to bottom and left to right gives the sorted, non-overlapping
            // rectangles that QRegion::setRects requires.
            runs.emplace_back(box.left() + start, box.top() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace

void LayerCache::PaintCurveKeyed(Canvas& canvas, const std::function<bool(const std::any&)>& same,
                                 const std::function<std::any()>& makeKey,
                                 const std::function<std::vector<QPoint>()>& points) {
    QPainter& painter = canvas.Painter();
    const Canvas::PenState pen = canvas.Pen();
    curveFromRuns_ = false;
    const bool keepable = keepCurves_ && pen.width > 1 && pen.style == Canvas::PenStyle::Solid && PaintsWholePixels(canvas, painter);
    auto stroke = [&] {
        const std::vector<QPoint> p = points();
        canvas.Polyline(p.data(), static_cast<int>(p.size()));
        return p;
    };
    if (!keepable) {
        stroke();
        return;
    }
    // The colour is not compared: the runs hold only the shape and are filled with the current
    // pen's colour, so a recoloured curve still finds its entry.
    const auto kept = std::find_if(curves_.begin(), curves_.end(),
                                   [&](const KeptCurve& c) { return c.width == pen.width && same(c.key); });
    if (kept == curves_.end()) {
        constexpr std::size_t most = 4;
        // The entry added earliest goes first, even if it was used a moment ago.
        if (curves_.size() >= most) curves_.erase(curves_.begin());
        curves_.push_back({makeKey(), pen.width, pen.color, false, QRegion(), QPoint()});
        stroke();
        return;
    }
    if (!kept->made) {
        const std::vector<QPoint> p = points();
        if (p.empty()) return;
        kept->runs = CurveRuns(p.data(), static_cast<int>(p.size()), pen.width);
        kept->last = p.back();
        kept->made = true;
    }
    const QRegion& runs = kept->runs;
    // One fill through the runs as a clip.
    painter.save();
    // An existing clip is intersected, not replaced, so the fill stays inside the area the caller
    // allowed.
    painter.setClipRegion(runs, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.fillRect(runs.boundingRect(), pen.color);
    painter.restore();
    // The fill bypasses the canvas, so its position is set to the curve's last point by hand.
    canvas.MoveTo(kept->last.x(), kept->last.y());
    curveFromRuns_ = true;
}

}  // namespace zenoval
