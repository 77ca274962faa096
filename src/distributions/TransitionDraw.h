#pragma once
// The pictures of the transition window: the three views of the drawing
// area (each an axes routine, a histogram routine that ends with its curve
// when the curve is on, and the curve itself), the heading, the captions of
// the view choice and the mu and sigma boxes.
#include <QSize>
#include <QString>

#include "BinomialDraw.h"
#include "TransitionModel.h"
#include "toolkit/GraphFrame.h"

namespace zenoval {

class Canvas;
class LayerCache;

inline constexpr QSize TransitionGraphSize{TransitionAreaWidth, TransitionAreaHeight};

// Where a view's axes stand: the corner (x0, y0) at the top of the vertical
// axis, its height down to the horizontal axis and that axis' width.
struct TransitionFrame {
    int x0, y0, height, width;
    int AxisY() const { return y0 + height; }
    bool operator==(const TransitionFrame&) const = default;
};
inline constexpr TransitionFrame KScaleFrame{50, 5, 510, 930};
inline constexpr TransitionFrame MuFixedFrame{50, 5, 490, 930};
inline constexpr TransitionFrame ZScaleFrame{50, 5, 490, 930};
TransitionFrame FrameOf(TransitionView view);
// A view's frame in a drawing area laid out at a size of its own: the
// window's margins around the axes, the axes filling the rest.
TransitionFrame FrameOf(TransitionView view, QSize size);

// What a view's curve (or half of it) is made from: its key among the kept
// curves.
struct TransitionCurveKey {
    enum Part { KScale, RightHalf, LeftHalf, ZScale } part = KScale;
    std::int32_t n = 0;
    float p = 0;
    float mu = 0;           // where the halves start
    float sigma = 0;        // the z scale's unit
    int centreX = 0, end = 0;  // the halves' columns
    GraphFrame frame;
    bool operator==(const TransitionCurveKey&) const = default;
};

// View 1: the k scale, 11 pixels per step of k, or a part of it (range,
// see KRange).
void DrawKScaleAxes(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, KRange range = {});
// The curve is kept in the cache's runs when one is given.
void DrawKScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f,
                         LayerCache* still = nullptr, KRange range = {});
void DrawKScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still = nullptr,
                     KRange range = {});

// View 2: mu at the centre column, 20 pixels per step of k.
void DrawMuFixedAxes(Canvas& canvas, const TransitionState& s, const TransitionFrame& f);
void DrawMuFixedHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f,
                          LayerCache* still = nullptr);
void DrawMuFixedCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still = nullptr);

// View 3: the z scale, 100 pixels per unit of z, bars 100 / sigma wide.
void DrawZScaleAxes(Canvas& canvas, const TransitionState& s, const TransitionFrame& f);
void DrawZScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f,
                         LayerCache* still = nullptr);
void DrawZScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still = nullptr);

// A view's still layer: background, axes, grid, and the labels and texts
// that do not move with n and p.
void DrawTransitionStill(Canvas& canvas, TransitionView view);
// The whole drawing area of a view; the still layer comes from the cache
// when one is given.
// range applies to view 1. At a size other than the window's the view is
// laid out afresh there (see FrameOf): whole pixels per step of k (view 1
// shows the window's k = 0 .. 82, or the range), the steps of the z scale in
// proportion, the window's grid steps, and labels and sigma texts left out
// where they would touch another.
void PaintTransitionGraph(Canvas& canvas, const TransitionState& s, TransitionView view,
                          LayerCache* still = nullptr, KRange range = {}, QSize size = TransitionGraphSize);

// A figure laid out to its numbers (see TransitionFit) at any size: view 1
// over the fitted span of k in whole pixels per step, view 2 with mu at the
// centre column and mu +- 4 sigma on the axis, view 3 over a z scale of at
// least -4 .. 4 that holds every bar of the span; the y axis up to the fit's
// round top, labels left out where they would touch, and the curve (computed
// in extended precision) when asked.
void PaintTransitionFittedGraph(Canvas& canvas, const TransitionFit& fit, TransitionView view, bool curve,
                                QSize size = TransitionGraphSize);

// The two heading lines of a view, with their markup.
struct TransitionHeadingLines {
    QString first, second;
};
TransitionHeadingLines TransitionHeading(TransitionView view);
void PaintTransitionHeading(Canvas& canvas, TransitionView view);

// The caption of a view's radio button ("~m fixiert").
QString TransitionViewCaption(TransitionView view);
void PaintTransitionViewCaption(Canvas& canvas, TransitionView view);

// The mu and sigma boxes' texts with their markup ("~m = 25,00").
QString TransitionMuText(const TransitionState& s);
QString TransitionSigmaText(const TransitionState& s);
void PaintTransitionMu(Canvas& canvas, const TransitionState& s);
void PaintTransitionSigma(Canvas& canvas, const TransitionState& s);
// What the window's graph shows in a view, as plain text for assistive tools.
QString TransitionSummary(const TransitionState& s, TransitionView view);

}  // namespace zenoval
