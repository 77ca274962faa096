#pragma once
// The pictures of the binomial window: the graph with axes, histogram,
// markers and curve, the mu and sigma boxes and the result box.
#include <QPainter>
#include <QString>

#include "BinomialModel.h"
#include "toolkit/FormulaText.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/GraphFrame.h"

namespace zenoval {

class Canvas;
class LayerCache;

inline constexpr QSize BinomialGraphSize{1005, 560};

// The part of the k axis a graph shows: k = from .. to, spread over the
// axis in whole pixels per step with the window's margins (k = from 20
// pixels right of the vertical axis, further when its bar would come within
// 4 pixels of it), labels every fifth k and bars as wide as a step. The
// default shows the window's fixed scale.
struct KRange {
    int from = 0, to = -1;
    bool Whole() const { return to < from; }
};

// Pixel column of k and height above the axis of a probability value.
int BinomialX(long double k, int x0 = 50);
int BinomialBarHeight(long double v);

void DrawBinomialAxes(Canvas& canvas, int x0, int y0, int height, int width, KRange range = {});
// The curve is kept in the cache's runs when one is given.
void DrawBinomialHistogram(Canvas& canvas, const BinomialState& s, int x0, int y0, int height, int width,
                           LayerCache* still = nullptr, KRange range = {});
void DrawBinomialCurve(Canvas& canvas, const BinomialState& s, int x0, int y0, int height, int width,
                       LayerCache* still = nullptr, KRange range = {});

// The frame of the graph: the axes' corner (x0, y0), height and width.
struct BinomialFrame {
    int x0 = 50, y0 = 5, height = 510, width = 930;
    // The picture around it: the window's margins on every side.
    QSize Size() const { return {x0 + width + 25, y0 + height + 45}; }
    bool operator==(const BinomialFrame&) const = default;
};
inline constexpr BinomialFrame BinomialGraphFrame{};
// The frame of a graph laid out at a size of its own: the window's margins
// around the axes, the axes filling the rest.
BinomialFrame BinomialFrameOf(QSize size);

// What the curve is made from: its key among the kept curves.
struct BinomialCurveKey {
    std::int32_t n = 0;
    float p = 0;
    GraphFrame frame;
    bool operator==(const BinomialCurveKey&) const = default;
};

// Paint handlers' bodies. The graph's still layer (axes, grid, labels)
// comes from the cache when one is given. A frame other than the window's
// lays the graph out afresh at its size (see BinomialFrameOf): the window's
// k axis 0 .. 100 (or the range) in whole pixels per step, its grid steps,
// and the labels thinned where they would touch.
void PaintBinomialGraph(Canvas& canvas, const BinomialState& s, LayerCache* still = nullptr, KRange range = {},
                        const BinomialFrame& frame = BinomialGraphFrame);

// A graph laid out to its numbers, for figures and sheets: the bars of
// `distribution` (b(n; p; k) for k = 0..n, any n) over k = span.from ..
// span.to, the y axis up to y.Top() in y's steps, the event, mu, sigma and
// the curve taken from the state.
struct BinomialFit {
    std::vector<long double> distribution;
    KSpan span;
    YScale y;
};
// The fit of a distribution: its span around mu (FittedKSpan) and a round y
// axis to its peak.
BinomialFit FitOf(std::int32_t n, long double p);
void PaintBinomialFittedGraph(Canvas& canvas, const BinomialState& s, const BinomialFit& fit,
                              const BinomialFrame& frame = BinomialGraphFrame);

// The cumulative distribution F(k) = P(H <= k) as a step function over
// k = span.from .. span.to with its grid in tenths; the event's bounds are
// marked (F(k1) for "at most", F(k1 - 1) for "at least", both for
// "between") and, with showValue, the event's value written as F gives it.
void PaintBinomialCumulative(Canvas& canvas, const BinomialState& s, const std::vector<long double>& distribution,
                             KSpan span, bool showValue, const BinomialFrame& frame = BinomialGraphFrame);
// Where the cumulative graph writes its text: a white box that covers no
// step, jump or bound (empty without an event).
QRect BinomialCumulativeTextBox(Canvas& canvas, const BinomialState& s, const std::vector<long double>& distribution,
                                KSpan span, const BinomialFrame& frame = BinomialGraphFrame);
// The text the cumulative graph writes for the event ("P(H ~£ 16) = F(16) =
// 0,1341"), empty without an event.
QString BinomialCumulativeText(const BinomialState& s, const std::vector<long double>& distribution);

// Two or three binomial distributions on one k axis and one y scale, for
// figures and sheets: the k axis over all their fitted spans, side by side
// bars in each step told apart without colour (plain dark, hatched, light
// and outlined), and a legend with each one's label.
struct ComparedSeries {
    std::vector<long double> distribution;  // b(n; p; k) for k = 0..n
    KSpan span;                             // its fitted span
    QString label;                          // "n = 20, p = 0,5"
};
ComparedSeries ComparedSeriesOf(std::int32_t n, long double p, const QString& label);
// The comparison's y axis and legend: the legend in a top corner where it
// covers no bar, the y axis a step or more above the peak where neither
// corner is free.
struct ComparisonLayout {
    YScale y;
    QRect legend;
    KSpan span;
};
ComparisonLayout LayOutBinomialComparison(Canvas& canvas, const std::vector<ComparedSeries>& series,
                                          const BinomialFrame& frame = BinomialGraphFrame);
void PaintBinomialComparison(Canvas& canvas, const std::vector<ComparedSeries>& series,
                             const BinomialFrame& frame = BinomialGraphFrame);

void PaintBinomialMu(Canvas& canvas, const BinomialState& s);
void PaintBinomialSigma(Canvas& canvas, const BinomialState& s);
void PaintBinomialResult(Canvas& canvas, const BinomialState& s);

// The result box's text with its markup, empty while no result is valid.
QString BinomialResultText(const BinomialState& s);
// The mu and sigma boxes' texts with their markup ("~m = 20,00").
QString BinomialMuText(const BinomialState& s);
QString BinomialSigmaText(const BinomialState& s);
// What the window's pictures show, as plain text for assistive tools
// ("Binomialverteilung n = 40, p = 0,50; μ = 20,00, σ = 3,162; markiert:
// P(H ≤ 16) = 0,1341"). FormulaPlainText turns each box's text into plain text.
QString BinomialSummary(const BinomialState& s);

// The probability dialog's boxes for choices 4..8: mu and sigma, and the
// event with its bounds mu +- m sigma ("P(16,84 ~£ H ~£ 23,16)").
QString BinomialBoundsText(int choice, float mu, float sigma);
void PaintBinomialDialogBounds(Canvas& canvas, int choice, const BinomialState& s);
// mu and sigma of choices 4..8 (none for the others).
std::vector<PlacedText> BinomialDialogMuSigmaTexts(int choice, const BinomialState& s);
void PaintBinomialDialogMuSigma(Canvas& canvas, int choice, const BinomialState& s);

}  // namespace zenoval
