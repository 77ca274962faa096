#pragma once
// What a picture keeps between repaints on the screen: its still layers
// (background, axes, grid, tick labels, fixed texts) as images, each drawn
// once per size, device pixel ratio and key, then copied onto every repaint
// with the moving parts drawn over it; the runs of its thick curves; the
// pictures of its boxed texts. A document (Medium::Document) keeps nothing:
// it is drawn afresh as vectors each time.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <any>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace zenoval {

class LayerCache {
public:
    // Draws a still layer of the given size at the painter's origin. Key is
    // a small value type with operator== holding everything the layer shows;
    // draw makes the layer from the key alone (on a canvas whose surface is
    // white), so the layer cannot show what the key leaves out. A layer kept
    // for an equal key, size and pixel ratio is copied instead.
    template <class Key>
    void PaintStill(Canvas& canvas, QSize size, const Key& key, std::type_identity_t<void (*)(Canvas&, const Key&)> draw) {
        copied_ = false;
        if (canvas.ForDocument() || canvas.Greyscale()) {  // a document: drawn afresh every time
            draw(canvas, key);
            return;
        }
        QPainter& painter = canvas.Painter();
        const QImage& image = Still(size, DevicePixelRatio(painter), key, draw);
        painter.drawImage(QPoint(0, 0), image);
    }
    // The still layer's picture for the key at a pixel ratio, drawn when the
    // kept one is not for them; it stays valid until the next call or Clear.
    template <class Key>
    const QImage& Still(QSize size, qreal dpr, const Key& key, std::type_identity_t<void (*)(Canvas&, const Key&)> draw,
                        const QColor& surface = Qt::white) {
        const Key* kept = std::any_cast<Key>(&key_);
        if (kept && *kept == key && Matches(size, dpr, surface)) {
            copied_ = true;
            return image_;
        }
        key_.reset();
        QPainter layer(&Fresh(size, dpr, surface));
        Canvas layerCanvas(layer, Medium::Screen, surface);
        layerCanvas.KeepTextPicturesIn(Texts());  // boxed texts drawn before are copied
        draw(layerCanvas, key);
        key_ = key;
        return image_;
    }
    // A value made from a key alone (e.g. a shading's region), kept for the
    // last key of its kind and made afresh for another.
    template <class Key, class Value>
    const Value& Keep(const Key& key, Value (*make)(const Key&)) {
        using Entry = std::pair<Key, Value>;
        for (std::any& kept : values_)
            if (Entry* e = std::any_cast<Entry>(&kept)) {
                if (!(e->first == key)) *e = Entry(key, make(key));
                return e->second;
            }
        values_.emplace_back(Entry(key, make(key)));
        return std::any_cast<Entry>(&values_.back())->second;
    }

    // Forgets everything kept; the next paint draws it again.
    void Clear();
    // True when the last PaintStill or Still copied the kept image.
    bool LastPaintCopied() const { return copied_; }

    // Draws a curve through the points with the canvas' pen (Canvas::Polyline).
    // On the screen a thick solid curve drawn again with the same key and
    // width as one of the last four is kept as the pixel runs it covered, and
    // filling those runs replaces stroking it afresh. The key holds what the
    // points are made from (a curve's parameters), so that a kept curve needs
    // neither its points computed nor compared; points is asked for only when
    // the curve is stroked. The runs are made on the second paint of the same
    // curve, so that a curve drawn once (a scroll bar's move) costs no more.
    template <class Key>
    void PaintCurve(Canvas& canvas, const Key& key, const std::function<std::vector<QPoint>()>& points) {
        PaintCurveKeyed(
            canvas, [&key](const std::any& kept) {
                const Key* k = std::any_cast<Key>(&kept);
                return k && *k == key;
            },
            [&key] { return std::any(key); }, points);
    }
    // True when the last PaintCurve filled kept runs instead of stroking.
    bool LastCurveFromRuns() const { return curveFromRuns_; }

    // Boxed texts of the picture kept between repaints (Canvas::BoxedTextOut),
    // also for the still layers when they are drawn again; nullptr when texts
    // are not kept.
    TextPictures* Texts() { return keepTexts_ ? &texts_ : nullptr; }

    // Whether thick curves and boxed texts are kept (both by default): the
    // benchmarks measure what each pays by turning it off.
    void KeepCurves(bool keep) { keepCurves_ = keep; }
    void KeepTexts(bool keep) { keepTexts_ = keep; }

private:
    static qreal DevicePixelRatio(const QPainter& painter);
    bool Matches(QSize size, qreal dpr, const QColor& surface) const;
    QImage& Fresh(QSize size, qreal dpr, const QColor& surface);
    void PaintCurveKeyed(Canvas& canvas, const std::function<bool(const std::any&)>& same,
                         const std::function<std::any()>& makeKey,
                         const std::function<std::vector<QPoint>()>& points);

    QImage image_;
    std::any key_;
    QColor surface_;
    bool copied_ = false;

    // The last few curves drawn (a picture may draw its curve in parts).
    struct KeptCurve {
        std::any key;
        int width = 0;
        QColor color;
        bool made = false;  // its runs are made (else it was stroked once)
        QRegion runs;
        QPoint last;        // where the pen ends
    };
    std::vector<KeptCurve> curves_;
    bool curveFromRuns_ = false;

    TextPictures texts_;
    bool keepCurves_ = true, keepTexts_ = true;
    std::vector<std::any> values_;  // of Keep, one per kind
};

// Paints a still layer through the cache when there is one, or draws it
// directly onto the canvas.
template <class Key>
void PaintStill(Canvas& canvas, LayerCache* cache, QSize size, const Key& key, std::type_identity_t<void (*)(Canvas&, const Key&)> draw) {
    if (cache)
        cache->PaintStill(canvas, size, key, draw);
    else
        draw(canvas, key);
}

// Draws a curve through the cache's PaintCurve when there is a cache, or
// straight onto the canvas.
template <class Key>
void PaintKeptCurve(Canvas& canvas, LayerCache* cache, const Key& key,
                    const std::function<std::vector<QPoint>()>& points) {
    if (cache) {
        cache->PaintCurve(canvas, key, points);
        return;
    }
    const std::vector<QPoint> p = points();
    canvas.Polyline(p.data(), static_cast<int>(p.size()));
}

}  // namespace zenoval
