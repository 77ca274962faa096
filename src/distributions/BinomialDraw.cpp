/*
 * Draws the binomial distribution on a Canvas as a histogram, an optional normal curve, a
 * cumulative step graph or a comparison of several series, and builds the texts that go with them.
 * Each graph first turns a pixel frame and a span of k into a GraphFrame, paints axes and grid,
 * which clears the canvas, and then puts bars, lines and text on top. The window's own graph uses
 * a fixed scale and can keep its axes and curve in a LayerCache; the fitted graphs choose their
 * scale from the data. Values come from a BinomialState or from distribution vectors passed in.
 */
#include "BinomialDraw.h"
#include <QCoreApplication>

#include <algorithm>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/GraphFrame.h"
#include "toolkit/LayerCache.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {

// Even and odd k alternate between the two shades of a pair, so neighbouring bars, which touch,
// can still be told apart.
const QColor& Blue = Rgb::BarEven;
const QColor& LightBlue = Rgb::BarOdd;
const QColor& Red = Rgb::EventEven;
const QColor& LightRed = Rgb::EventOdd;
using Rgb::Green;
using Rgb::Maroon;
using Rgb::Navy;

QString Fixed(long double v, int decimals) { return FixedText(v, decimals, 7); }

// k = 0 stands 20 pixels right of the vertical axis, 9 pixels per step of
// k; 0,02 of probability is 36 pixels.
GraphFrame Frame(int x0, int y0, int height, int width, KRange range = {}) {
    // The whole axis has a fixed scale that does not follow width or height, so another frame size
    // needs an explicit range, as PaintBinomialGraph arranges. Mind the argument order: height
    // comes before width here, but after it in MakeGraphFrame.
    if (range.Whole()) return MakeGraphFrame(x0, y0, width, height, -20.0f / 9.0f, 9, 1800);
    const int unitY = ScaledUnit(1800, height, BinomialGraphFrame.height);
    // A part of the axis: whole pixels per step, room for one step more than
    // the part spans; k = from 20 pixels right of the vertical axis, or
    // further when its bar would come closer than 4 pixels to the axis.
    const int unit = std::max(1, (width - 30) / (std::max(1, range.to - range.from) + 1));
    // With width 930 and k = 10 to 20 the unit is 900 / 11 = 81 pixels. A bar then reaches 81 * 4
    // / 9 = 36 pixels left of its column, so the margin becomes 40 and leaves 4 pixels free. With
    // a unit of 9 the bar needs just 8, and the minimum of 20 holds.
    const int margin = std::max(20, unit * 4 / 9 + 4);
    return MakeGraphFrame(x0, y0, width, height, static_cast<float>(range.from - static_cast<long double>(margin) / unit),
                          unit, unitY);
}
// A graph laid out at another size shows the window's whole axis as a range.
constexpr KRange WholeAxis{0, BinomTableSize - 1};
// Grid lines at 0,02 up to the top of the axis.
int GridLines(const GraphFrame& f) { return std::max(1, f.height / std::max(1, f.Height(0.02L))); }
// Takes a long double because mu and mu +- sigma, which are tested as well as whole k, usually
// fall between two columns.
bool Shown(KRange range, long double k) { return range.Whole() || (k >= range.from && k <= range.to); }

// The dotted lines of mu and mu +- sigma down from the k axis, each with its
// letter below; on a thin axis (laid out smaller than the window's) a letter
// that would touch the one before it is left out, its line stays.
template <typename IsShown>
void DrawMuSigmaMarks(Canvas& canvas, const GraphFrame& f, int axisY, float mu, float sigma, bool thin,
                      IsShown shown) {
    // Remembers the stretches already taken by letters. Take refuses a stretch that comes too
    // close to an earlier one, so the order of the marker calls decides which letter stays.
    TextRow letters;
    auto marker = [&](long double at, const QColor& colour, const QString& letter) {
        if (!shown(at)) return;
        const int x = f.X(at);
        canvas.Pen() = Canvas::PenState{colour, 1, Canvas::PenStyle::Dot};
        canvas.MoveTo(x, axisY);
        canvas.LineTo(x, axisY + 25);
        if (thin) {
            // The font must be set before the letter is measured, because the width has to be that
            // of the Symbol glyph. In this font m and s appear as the Greek mu and sigma.
            canvas.Font().name = QStringLiteral("Symbol");
            const int w = canvas.TextWidth(letter);
            if (!letters.Take(x - w / 2, x - w / 2 + w, 2)) return;
        }
        DrawCenteredText(canvas, false, x, axisY + 30, colour, Qt::white, 12, true, QStringLiteral("Symbol"), letter);
    };
    // Mu goes first so that its letter wins: with a small sigma on a thin axis it is the sigma
    // letters that give way.
    marker(mu, Navy, QStringLiteral("m"));
    marker(MuPlus(mu, sigma, -1), Green, QStringLiteral("s"));
    marker(MuPlus(mu, sigma, 1), Green, QStringLiteral("s"));
}

}  // namespace

// Takes the window's margins around the drawing area off the given size and keeps at least 40
// pixels of height and 60 of width. For the window's own size this gives back BinomialGraphFrame,
// the value PaintBinomialGraph compares with to choose the fixed scale. The result lists height
// before width.
BinomialFrame BinomialFrameOf(QSize size) {
    const BinomialFrame window = BinomialGraphFrame;
    const QSize margins = window.Size() - QSize(window.width, window.height);
    return {window.x0, window.y0, std::max(40, size.height() - margins.height()),
            std::max(60, size.width() - margins.width())};
}

// Valid for the window's fixed whole axis alone, not for a range or a fitted frame: k = 10 stands
// 20 + 90 = 110 pixels right of the vertical axis.
int BinomialX(long double k, int x0) { return Frame(x0, 0, 510, 930).X(k); }

// Uses the same fixed scale of 1800 pixels per unit of probability, so 0,1 is 180 pixels high. The
// origin passed to Frame has no influence on a height.
int BinomialBarHeight(long double v) { return Frame(50, 5, 510, 930).Height(v); }

void DrawBinomialAxes(Canvas& canvas, int x0, int y0, int height, int width, KRange range) {
    const GraphFrame f = Frame(x0, y0, height, width, range);
    const int axisY = f.AxisY();
    canvas.SetBrushColor(Qt::white);
    const QSize size = BinomialFrame{x0, y0, height, width}.Size();
    // Fills from the canvas corner and not just the drawing area, so the axes have to be painted
    // before anything else on the graph.
    canvas.FillRect(0, 0, size.width(), size.height());
    DrawGraphAxes(canvas, f);
    // Rounds up to the next multiple of 5, so that a range labels the same round values as the
    // whole axis: from = 12 gives 16 / 5 * 5 = 15. The whole axis has 21 labels, 0 to 100.
    const int first = range.Whole() ? 0 : (range.from + 4) / 5 * 5;
    const int count = range.Whole() ? 21 : (range.to - first) / 5 + 1;
    DrawGraphXLabels(canvas, f, first, 5, count, 10, Blue, true, [](int k) { return QString::number(k); });
    canvas.SetBrushClear();
    // GridLines counts how often 0,02 fits into the height: at 510 pixels that is 510 / 36 = 14
    // lines. Grid and labels take the same count, so each line has its number.
    DrawGraphGrid(canvas, f, 0.02L, GridLines(f));
    DrawGraphYLabels(canvas, f, 0.02L, GridLines(f));
    DrawCenteredText(canvas, true, x0 + 35, y0 + 5, Qt::black, Qt::white, 12, true, TableFontName,
                     QCoreApplication::translate("BinomialDraw", "P(H=k)"));
    DrawCenteredText(canvas, false, x0 - 20, axisY, Qt::black, Qt::white, 12, true, TableFontName,
                     QStringLiteral("0"));
    DrawCenteredText(canvas, false, x0 + width - 10, y0 + height + 30, Blue, Qt::white, 12, true, TableFontName,
                     QCoreApplication::translate("BinomialDraw", "k–Skala"));
}

// Needs the axes already on the canvas and paints bars, marks and curve in this order, so the
// curve lies over the bars. The cache is merely handed on to the curve.
void DrawBinomialHistogram(Canvas& canvas, const BinomialState& s, int x0, int y0, int height, int width,
                           LayerCache* still, KRange range) {
    const GraphFrame f = Frame(x0, y0, height, width, range);
    const int axisY = f.AxisY();
    // The bounds in the state count only while the result is valid; without this test old bounds
    // could still colour bars.
    const bool highlight = s.BinomialResultValid && IsEventChoice(s.BinomialChoice);
    // A bar covers its step: 4 of 9 pixels left of its column.
    const int left = f.unitX * 4 / 9;
    for (int k = 0; k < BinomTableSize; ++k) {
        if (!Shown(range, k)) continue;
        const bool even = k % 2 == 0;
        const bool marked = highlight && EventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k);
        const QColor& colour = marked ? (even ? Red : LightRed) : (even ? Blue : LightBlue);
        const int x = f.X(k);
        // The right edge, x - left + unitX, is where the next bar begins, so the bars leave no
        // gap: with a unit of 9 a bar runs from x - 4 to x + 5.
        FillBar(canvas, colour, marked, x - left, axisY, x - left + f.unitX, f.Y(s.BinomialTable[static_cast<size_t>(k)]));
    }
    canvas.SetBrushClear();
    // Laid out smaller than the window, a sigma letter that would touch the
    // mu is left out (its line stays).
    const bool thin = BinomialFrame{x0, y0, height, width} != BinomialGraphFrame;
    DrawMuSigmaMarks(canvas, f, axisY, s.BinomialMu, s.BinomialSigma, thin,
                     [&](long double at) { return Shown(range, at); });
    if (s.CurveVisible) DrawBinomialCurve(canvas, s, x0, y0, height, width, still, range);
}

void DrawBinomialCurve(Canvas& canvas, const BinomialState& s, int x0, int y0, int height, int width,
                       LayerCache* still, KRange range) {
    // Tested here as well as in DrawBinomialHistogram, since this method can also be called
    // directly.
    if (!s.CurveVisible) return;
    const GraphFrame f = Frame(x0, y0, height, width, range);
    CurvePen(canvas, Rgb::Crimson, 2);
    if (!range.Whole()) {
        // One point per pixel column over the part shown.
        const int columns = f.unitX * (std::min(range.to, s.BinomialN) - range.from);
        std::vector<QPoint> points;
        for (int i = 0; i <= columns; ++i) {
            const float t = static_cast<float>(range.from + static_cast<long double>(i) / f.unitX);
            // X is taken once for the first k and then counted on in whole pixels, so rounding
            // cannot skip or repeat a column.
            points.emplace_back(f.X(range.from) + i, f.Y(NormalDensity(s.BinomialN, s.BinomialP, t)));
        }
        canvas.Polyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    // One point per pixel column from k = 0 to k = n, drawn as one path:
    // made from n, p and the frame alone.
    const BinomialCurveKey key{s.BinomialN, s.BinomialP, f};
    PaintKeptCurve(canvas, still, key, [&key] {
        // The 9 is the whole axis' pixels per step and must change together with the unit in
        // Frame. For n = 100 this makes 901 points, both ends included.
        std::vector<QPoint> points(static_cast<std::size_t>(9 * key.n + 1));
        for (int i = 0; i <= 9 * key.n; ++i) {
            // Equals i / 9, the k under pixel column i: i = 18 gives 90 / 45 = 2.
            const float t = static_cast<float>(i * 5 / 45.0L);
            points[static_cast<std::size_t>(i)] =
                QPoint(key.frame.X(0) + i, key.frame.Y(NormalDensity(key.n, key.p, t)));
        }
        return points;
    });
}

void PaintBinomialGraph(Canvas& canvas, const BinomialState& s, LayerCache* still, KRange range,
                        const BinomialFrame& frame) {
    const BinomialFrame f = frame;
    // The fixed scale fits the window's frame alone. For any other frame the whole axis is turned
    // into an explicit range, so that Frame computes a unit from the width.
    if (f != BinomialGraphFrame && range.Whole()) range = WholeAxis;
    if (range.Whole()) {
        // The function captures nothing and gets the frame as its argument, so the kept axes
        // cannot depend on the state; bars and marks are painted anew over them.
        PaintStill(canvas, still, BinomialGraphSize, f,
                   [](Canvas& c, const BinomialFrame& k) { DrawBinomialAxes(c, k.x0, k.y0, k.height, k.width); });
    } else {
        still = nullptr;  // the kept layer is the window's whole axis
        DrawBinomialAxes(canvas, f.x0, f.y0, f.height, f.width, range);
    }
    DrawBinomialHistogram(canvas, s, f.x0, f.y0, f.height, f.width, still, range);
}

// The text carries formula markup: draw it with DrawSymbolFormula, or pass it through
// FormulaPlainText where plain text is wanted, as BinomialSummary does.
QString BinomialMuText(const BinomialState& s) { return QStringLiteral("~m = ") + Fixed(s.BinomialMu, 2); }

QString BinomialSigmaText(const BinomialState& s) { return QStringLiteral("~s = ") + Fixed(s.BinomialSigma, 3); }

void PaintBinomialMu(Canvas& canvas, const BinomialState& s) {
    DrawSymbolFormula(canvas, BinomialMuText(s), 15, 26, Navy, 12, true);
}

void PaintBinomialSigma(Canvas& canvas, const BinomialState& s) {
    DrawSymbolFormula(canvas, BinomialSigmaText(s), 12, 26, Green, 12, true);
}

// An empty text means that there is no valid result or no event chosen. Callers rely on this and
// test for empty before they use the choice with EventOf.
QString BinomialResultText(const BinomialState& s) {
    if (!s.BinomialResultValid || !IsEventChoice(s.BinomialChoice)) return {};
    return EventResultLine(EventOf(s.BinomialChoice), s.BinomialLower, s.BinomialUpper,
                           Fixed(BinomialEventProbability(s), 4));
}

// Gives the event with its bounds worked out from mu and sigma. Events whose bounds the user
// enters have no such bounds and give an empty text, as does a choice that is no event.
QString BinomialBoundsText(int choice, float mu, float sigma) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return {};
    const ProbabilityEvent& e = EventOf(choice);
    // A negative bound keeps its minus sign even when it rounds to 0,00.
    auto F = [&](int m) {
        const long double v = MuPlus(mu, sigma, m);
        const QString text = Fixed(v, 2);
        // For v = -0.004 the rounded text may be 0,00 and gets its sign back as -0,00. The test
        // for an existing minus prevents a second one.
        return v < 0 && !text.startsWith(u'-') ? QStringLiteral("-") + text : text;
    };
    return QString::fromStdString(
        EventText(e, F(e.sigmaLower).toStdString(), F(e.sigmaUpper).toStdString()));
}

void PaintBinomialDialogBounds(Canvas& canvas, int choice, const BinomialState& s) {
    const QString text = BinomialBoundsText(choice, s.BinomialMu, s.BinomialSigma);
    if (text.isEmpty()) return;
    // EventOf can be used here because a text that is not empty implies a valid event choice.
    DrawSymbolFormula(canvas, text, ResultLineX(EventOf(choice), 80, 55), 10, Qt::black, 12, true);
}

// Returns each text with its x position, and nothing for the same choices for which
// BinomialBoundsText is empty. Sigma has 4 decimals here against 3 in BinomialSigmaText, so that
// method cannot be reused.
std::vector<PlacedText> BinomialDialogMuSigmaTexts(int choice, const BinomialState& s) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return {};
    return {{QStringLiteral("~m = ") + Fixed(s.BinomialMu, 2), 15},
            {QStringLiteral("~s = ") + Fixed(s.BinomialSigma, 4), 155}};
}

void PaintBinomialDialogMuSigma(Canvas& canvas, int choice, const BinomialState& s) {
    for (const PlacedText& t : BinomialDialogMuSigmaTexts(choice, s))
        DrawSymbolFormula(canvas, t.text, t.x, 10, Qt::black, 12, true);
}

void PaintBinomialResult(Canvas& canvas, const BinomialState& s) {
    const QString text = BinomialResultText(s);
    if (text.isEmpty()) return;
    canvas.SetBrushClear();
    DrawSymbolFormula(canvas, text, ResultLineX(EventOf(s.BinomialChoice), 50, 35), 15, Maroon, 12, true);
}

// Describes the graph in one plain sentence, with the curve and the marked event added just when
// they are present. It uses the same text methods as the painting, so the numbers agree with those
// drawn.
QString BinomialSummary(const BinomialState& s) {
    QString text = QCoreApplication::translate("BinomialDraw", "Binomialverteilung n = %1, p = %2; %3, %4")
                       .arg(s.BinomialN)
                       .arg(FixedText(s.BinomialP, 2), FormulaPlainText(BinomialMuText(s)),
                            FormulaPlainText(BinomialSigmaText(s)));
    if (s.CurveVisible) text += QCoreApplication::translate("BinomialDraw", "; mit Normalverteilungskurve");
    const QString result = BinomialResultText(s);
    if (!result.isEmpty()) text += QCoreApplication::translate("BinomialDraw", "; markiert: %1").arg(FormulaPlainText(result));
    return text;
}

}  // namespace zenoval

namespace zenoval {
namespace {

// A frame over k = span.from .. span.to in whole pixels per step, the
// vertical axis from 0 to `top`.
GraphFrame FittedFrame(const BinomialFrame& b, KSpan span, long double top) {
    // Same horizontal layout as a partial range in Frame: at width 930 a span of 0 to 20 gets 900
    // / 21 = 42 pixels per step. The inner maximum keeps a span of a single k from filling the
    // width with one bar.
    const int unit = std::max(1, (b.width - 30) / (std::max(1, span.to - span.from) + 1));
    const int margin = std::max(20, unit * 4 / 9 + 4);
    // Rounded down so that `top` does not rise above the frame: a height of 510 gives 2040 for a
    // top of 0.25 and 510 for a top of 1. The top must be greater than zero.
    const int unitY = std::max(1, static_cast<int>(b.height / top));
    return MakeGraphFrame(b.x0, b.y0, b.width, b.height,
                          static_cast<float>(span.from - static_cast<long double>(margin) / unit), unit, unitY);
}

// The k labels: every k on a short axis, every fifth on a longer one (thinned
// further where they would touch).
void DrawFittedAxes(Canvas& canvas, const GraphFrame& f, const BinomialFrame& b, KSpan span, long double step,
                    int lines, int decimals, const QString& heading) {
    canvas.SetBrushColor(Qt::white);
    const QSize size = b.Size();
    // Clears the whole area, margins included, so this comes before bars, lines and texts.
    canvas.FillRect(0, 0, size.width(), size.height());
    DrawGraphAxes(canvas, f);
    const int every = span.to - span.from <= 20 ? 1 : 5;
    // The first multiple of `every` inside the span: 23 to 60 starts at 27 / 5 * 5 = 25 and gets
    // (60 - 25) / 5 + 1 = 8 labels. A step of 5 is used just for spans longer than 20, so one
    // multiple is sure to lie inside.
    const int first = (span.from + every - 1) / every * every;
    DrawGraphXLabels(canvas, f, first, every, (span.to - first) / every + 1, 10, Blue, true,
                     [](int k) { return QString::number(k); });
    canvas.SetBrushClear();
    DrawGraphGrid(canvas, f, step, lines);
    DrawGraphYLabels(canvas, f, step, lines, decimals);
    DrawCenteredText(canvas, true, b.x0 + 35, b.y0 + 5, Qt::black, Qt::white, 12, true, TableFontName, heading);
    DrawCenteredText(canvas, false, b.x0 - 20, f.AxisY(), Qt::black, Qt::white, 12, true, TableFontName,
                     QStringLiteral("0"));
    DrawCenteredText(canvas, false, b.x0 + b.width - 10, b.y0 + b.height + 30, Blue, Qt::white, 12, true,
                     TableFontName, QCoreApplication::translate("BinomialDraw", "k–Skala"));
}

// Reads 0 outside the vector, which is right for single probabilities and lets series with
// different n share one span. For cumulative values it is wrong above n, where F stays 1, so
// callers must limit k themselves.
long double At(const std::vector<long double>& values, std::int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < values.size() ? values[static_cast<std::size_t>(k)] : 0.0L;
}

}  // namespace

BinomialFit FitOf(std::int32_t n, long double p) {
    BinomialFit fit{BinomialDistribution(n, p), FittedKSpan(n, p), {}};
    long double peak = 0;
    for (const long double v : fit.distribution) peak = std::max(peak, v);
    // The scale comes from the highest bar alone; the normal curve is not considered and is cut
    // off at the top when painted.
    fit.y = RoundYScale(peak);
    return fit;
}

// `fit` has to belong to the n and p in the state: bars and scale come from the fit, while marks,
// highlighting and curve come from the state.
void PaintBinomialFittedGraph(Canvas& canvas, const BinomialState& s, const BinomialFit& fit,
                              const BinomialFrame& frame) {
    const GraphFrame f = FittedFrame(frame, fit.span, fit.y.Top());
    DrawFittedAxes(canvas, f, frame, fit.span, fit.y.step, fit.y.steps, fit.y.decimals, QStringLiteral("P(H=k)"));
    const int axisY = f.AxisY();
    const bool highlight = s.BinomialResultValid && IsEventChoice(s.BinomialChoice);
    const int left = f.unitX * 4 / 9;
    for (int k = fit.span.from; k <= fit.span.to; ++k) {
        const bool even = k % 2 == 0;
        const bool marked = highlight && EventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k);
        const QColor& colour = marked ? (even ? Red : LightRed) : (even ? Blue : LightBlue);
        const int x = f.X(k);
        FillBar(canvas, colour, marked, x - left, axisY, x - left + f.unitX, f.Y(At(fit.distribution, k)));
    }
    canvas.SetBrushClear();
    DrawMuSigmaMarks(canvas, f, axisY, s.BinomialMu, s.BinomialSigma, /*thin=*/true,
                     [&](long double at) { return at >= fit.span.from && at <= fit.span.to; });
    // For p = 0 or p = 1 sigma is 0 and the normal curve has no finite density.
    if (!s.CurveVisible || s.BinomialP <= 0 || s.BinomialP >= 1) return;
    CurvePen(canvas, Rgb::Crimson, 2);
    const int columns = f.unitX * (fit.span.to - fit.span.from);
    std::vector<QPoint> points;
    for (int i = 0; i <= columns; ++i) {
        const float t = static_cast<float>(fit.span.from + static_cast<long double>(i) / f.unitX);
        // Pixel y grows downwards, so the maximum holds the curve at the upper edge of the frame.
        // This happens for skewed cases: with n = 10 and p = 0.01 the curve peaks near 1.27 while
        // the highest bar is about 0.90.
        points.emplace_back(f.X(fit.span.from) + i,
                            std::max(f.top, f.Y(NormalDensity(s.BinomialN, s.BinomialP, t))));
    }
    canvas.Polyline(points.data(), static_cast<int>(points.size()));
}

// Writes the event's probability as differences of F, followed by the value. The distribution must
// be the one for the state's n.
QString BinomialCumulativeText(const BinomialState& s, const std::vector<long double>& distribution) {
    if (!s.BinomialResultValid || !IsEventChoice(s.BinomialChoice)) return {};
    const ProbabilityEvent& e = EventOf(s.BinomialChoice);
    const CumulativeColumns c = CumulativeOf(distribution);
    // Extends F beyond the table: 0 below k = 0 and F(n) above n. So "at least 0" becomes 1 -
    // F(-1) = 1 without a special case.
    auto F = [&](std::int32_t k) { return k < 0 ? 0.0L : At(c.atMost, std::min<std::int32_t>(k, s.BinomialN)); };
    const std::int32_t a = s.BinomialLower, b = s.BinomialUpper;
    QString formula;
    long double value = 0;
    switch (e.shape) {
        case EventShape::AtMost:
            formula = QStringLiteral("F(%1)").arg(a);
            value = F(a);
            break;
        case EventShape::AtLeast:
            formula = QStringLiteral("1 – F(%1)").arg(a - 1);
            // H >= a is everything except H <= a - 1, hence the bound one lower: "at least 3"
            // reads 1 – F(2).
            value = 1 - F(a - 1);
            break;
        case EventShape::Between:
            formula = QStringLiteral("F(%1) – F(%2)").arg(b).arg(a - 1);
            // The lower bound belongs to the event, so F is subtracted one step before it: 2 to 5
            // gives F(5) – F(1).
            value = F(b) - F(a - 1);
            break;
    }
    // A difference of sums can end slightly below 0 or above 1 through rounding; the clamp keeps
    // such a value from being printed.
    return EventResultLine(e, a, b, formula + QStringLiteral(" = ") + Fixed(std::clamp(value, 0.0L, 1.0L), 4));
}

namespace {

// What the cumulative graph draws, in order, each with the rectangle it
// covers: the steps (F(k) from k to k + 1), their dotted jumps and their
// points, and the event's bounds with their dotted lines to the vertical
// axis and their points.
struct CumulativePart {
    // The space the part occupies, a little larger than what is drawn; it serves to find a free
    // place for the result text and not for painting.
    QRect area;
    enum class Kind { Step, Jump, Point, Bound, BoundLine, BoundPoint } kind;
    // The end points of a line or, for the two kinds of point, the corners of the filled
    // rectangle.
    int x1, y1, x2, y2;
};
std::vector<CumulativePart> CumulativeParts(const BinomialState& s, const CumulativeColumns& c, KSpan span,
                                            const GraphFrame& f) {
    std::vector<CumulativePart> parts;
    auto add = [&](CumulativePart::Kind kind, int x1, int y1, int x2, int y2, int reach) {
        // The corners are sorted because lines are given from the axis upwards, that is, with
        // falling y, and an unsorted QRect would be invalid. `reach` widens the area for the
        // thickness of the pen.
        const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                               .adjusted(-reach, -reach, reach, reach);
        parts.push_back({area, kind, x1, y1, x2, y2});
    };
    // Starting on the axis makes the first jump lead from 0 up to F(span.from); after that each
    // jump starts at the height of the step before.
    int lastY = f.AxisY();
    for (int k = span.from; k <= span.to; ++k) {
        const int y = f.Y(At(c.atMost, k));
        const int x = f.X(k), right = std::min(f.Right(), f.X(k + 1));
        add(CumulativePart::Kind::Jump, x, lastY, x, y, 1);
        add(CumulativePart::Kind::Step, x, y, right, y, 2);
        // Comes after the jump and the step because the parts are painted in this order and the
        // point has to lie over both lines.
        add(CumulativePart::Kind::Point, x - 3, y - 3, x + 4, y + 4, 0);
        lastY = y;
    }
    if (!s.BinomialResultValid || !IsEventChoice(s.BinomialChoice)) return parts;
    const ProbabilityEvent& e = EventOf(s.BinomialChoice);
    // The k at which F is read, the same ones that appear in the formula of
    // BinomialCumulativeText, so graph and text show the same values.
    std::vector<std::int32_t> marked;
    if (e.shape == EventShape::AtMost) marked = {s.BinomialLower};
    else if (e.shape == EventShape::AtLeast) marked = {s.BinomialLower - 1};
    else marked = {s.BinomialLower - 1, s.BinomialUpper};
    for (const std::int32_t k : marked) {
        // A lower bound of 0 asks for k = -1, which has no column and gets no mark.
        if (k < span.from || k > span.to) continue;
        const int x = f.X(k), y = f.Y(At(c.atMost, k));
        add(CumulativePart::Kind::Bound, x, f.AxisY(), x, y, 2);
        add(CumulativePart::Kind::BoundLine, f.left, y, x, y, 1);
        add(CumulativePart::Kind::BoundPoint, x - 4, y - 4, x + 5, y + 5, 1);
    }
    return parts;
}

// The result text in its box: white, 6 pixels around the text, where it
// covers none of the graph's parts. The first free place from the top left
// (above the low steps) to the bottom right (below the high ones), on one
// line or, where none is free, broken after the event and before the value.
struct CumulativeTextPlace {
    QRect box;
    QStringList lines;
};
CumulativeTextPlace PlaceCumulativeText(Canvas& canvas, const QString& text, const GraphFrame& f,
                                        const std::vector<CumulativePart>& parts) {
    // The font has to be set before TextExtent, as the line height depends on it. It stays set on
    // the canvas afterwards.
    canvas.Font().name = QStringLiteral("Arial");
    canvas.Font().size = 12;
    canvas.Font().bold = true;
    const int lineHeight = canvas.TextExtent(QStringLiteral("P(0)")).height();
    auto free = [&](const QRect& box) {
        return std::none_of(parts.begin(), parts.end(),
                            [&](const CumulativePart& p) { return p.area.intersects(box.adjusted(-2, -2, 2, 2)); });
    };
    // One line, then broken after the event, then also before the value.
    std::vector<QStringList> layouts{{text}};
    // "E = F(5) – F(1) = 0,6172" is cut at the first " = " into "E" and "= F(5) – F(1) = 0,6172".
    // The space before the sign is dropped, so the search for the last " = " in the rest cannot
    // find the first sign again.
    const qsizetype cut = text.indexOf(QStringLiteral(" = "));
    if (cut > 0) {
        const QString rest = text.mid(cut + 1);
        layouts.push_back({text.left(cut), rest});
        const qsizetype value = rest.lastIndexOf(QStringLiteral(" = "));
        if (value > 0) layouts.push_back({text.left(cut), rest.left(value), rest.mid(value + 1)});
    }
    const int first = f.left + 10, top = f.top + 22;
    for (const QStringList& lines : layouts) {
        int width = 0;
        for (const QString& line : lines) width = std::max(width, FormulaWidth(canvas, line, 12, true));
        const QSize size(width + 12, static_cast<int>(lines.size()) * lineHeight + 12);
        // The box keeps 6 pixels from the right edge and from the k axis. If it is larger than the
        // frame, these limits lie before the start, the loops do not run and the next layout is
        // tried.
        const int last = f.Right() - size.width() - 6, bottom = f.AxisY() - size.height() - 6;
        for (int y = top; y <= bottom; y += 4)
            for (int x = first; x <= last; x += 4)
                if (free(QRect(QPoint(x, y), size))) return {QRect(QPoint(x, y), size), lines};
    }
    // No layout has found a free place, so the narrowest breaking goes to the top left, even
    // though it covers parts of the graph there.
    int width = 0;
    for (const QString& line : layouts.back()) width = std::max(width, FormulaWidth(canvas, line, 12, true));
    return {QRect(first, top, width + 12, static_cast<int>(layouts.back().size()) * lineHeight + 12),
            layouts.back()};
}

}  // namespace

// Finds the box without painting the graph. It goes through the same frame, parts and placing as
// PaintBinomialCumulative, so both give the same rectangle for the same input; change them
// together.
QRect BinomialCumulativeTextBox(Canvas& canvas, const BinomialState& s, const std::vector<long double>& distribution,
                                KSpan span, const BinomialFrame& frame) {
    const QString text = BinomialCumulativeText(s, distribution);
    if (text.isEmpty()) return {};
    const GraphFrame f = FittedFrame(frame, span, 1.0L);
    return PlaceCumulativeText(canvas, text, f, CumulativeParts(s, CumulativeOf(distribution), span, f)).box;
}

void PaintBinomialCumulative(Canvas& canvas, const BinomialState& s, const std::vector<long double>& distribution,
                             KSpan span, bool showValue, const BinomialFrame& frame) {
    // F ends at 1, so the top is fixed at 1 and the ten grid steps of 0,1 fill the axis exactly.
    const GraphFrame f = FittedFrame(frame, span, 1.0L);
    DrawFittedAxes(canvas, f, frame, span, 0.1L, 10, 1, QStringLiteral("P(H≤k)"));
    const std::vector<CumulativePart> parts = CumulativeParts(s, CumulativeOf(distribution), span, f);
    // In greyscale the steps are dark grey and the bounds black, drawn wider
    // and with a hollow point.
    const bool grey = canvas.Greyscale();
    const QColor step = grey ? QColor(50, 50, 50) : Blue;
    const QColor bound = grey ? QColor(Qt::black) : Red;
    using Kind = CumulativePart::Kind;
    for (const CumulativePart& p : parts) {
        switch (p.kind) {
            case Kind::Jump:
            case Kind::Step:
            case Kind::Bound:
            case Kind::BoundLine: {
                const bool dotted = p.kind == Kind::Jump || p.kind == Kind::BoundLine;
                const QColor& colour = p.kind == Kind::Jump || p.kind == Kind::Step ? step : bound;
                // Dotted lines stay 1 pixel wide, steps are 3 and bounds 2. In greyscale bounds
                // also get 3, since colour no longer sets them apart.
                const int width = dotted ? 1 : (p.kind == Kind::Step || grey ? 3 : 2);
                canvas.Pen() = Canvas::PenState{colour, width,
                                                dotted ? Canvas::PenStyle::Dot : Canvas::PenStyle::Solid};
                canvas.MoveTo(p.x1, p.y1);
                canvas.LineTo(p.x2, p.y2);
                break;
            }
            case Kind::Point:
            case Kind::BoundPoint:
                canvas.SetBrushColor(p.kind == Kind::Point ? step : bound);
                if (p.kind == Kind::BoundPoint && grey) {
                    // The outer rectangle grows by 1 pixel and the white one is 2 pixels inside
                    // the original, which leaves a ring 3 pixels wide. The part's area already
                    // allows for the extra pixel.
                    canvas.FillRect(p.x1 - 1, p.y1 - 1, p.x2 + 1, p.y2 + 1);
                    canvas.SetBrushColor(Qt::white);
                    canvas.FillRect(p.x1 + 2, p.y1 + 2, p.x2 - 2, p.y2 - 2);
                } else {
                    canvas.FillRect(p.x1, p.y1, p.x2, p.y2);
                }
                canvas.SetBrushClear();
                break;
        }
    }
    if (!showValue) return;
    const QString text = BinomialCumulativeText(s, distribution);
    if (text.isEmpty()) return;
    const CumulativeTextPlace place = PlaceCumulativeText(canvas, text, f, parts);
    // Recovers the line height from the box, which was made as lines * height + 12: three lines in
    // a box 60 pixels high give 48 / 3 = 16. The 12 is twice the inner margin of 6 used for the
    // text below.
    const int lineHeight = (place.box.height() - 12) / std::max(1, static_cast<int>(place.lines.size()));
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(grey ? QColor(Qt::black) : Maroon, 1));
    painter.setBrush(Qt::white);
    // QPainter draws the outline of a rectangle one pixel beyond its right and lower edges, so the
    // rectangle is reduced by one to stay inside the box.
    painter.drawRect(place.box.adjusted(0, 0, -1, -1));
    painter.restore();
    canvas.SetBrushClear();
    for (int i = 0; i < place.lines.size(); ++i)
        DrawSymbolFormula(canvas, place.lines[i], place.box.left() + 6, place.box.top() + 6 + i * lineHeight,
                          grey ? QColor(Qt::black) : Maroon, 12, true);
}

ComparedSeries ComparedSeriesOf(std::int32_t n, long double p, const QString& label) {
    return {BinomialDistribution(n, p), FittedKSpan(n, p), label};
}

namespace {

// The span over all series and their highest bar.
KSpan ComparedSpan(const std::vector<ComparedSeries>& series, long double* peak) {
    // Requires at least one series; both callers return early for an empty list.
    KSpan span = series.front().span;
    *peak = 0;
    for (const ComparedSeries& one : series) {
        span.from = std::min(span.from, one.span.from);
        span.to = std::max(span.to, one.span.to);
        for (std::int32_t k = one.span.from; k <= one.span.to; ++k) *peak = std::max(*peak, At(one.distribution, k));
    }
    return span;
}

// At most three series are drawn, as many as the painting has patterns for.
int ComparedCount(const std::vector<ComparedSeries>& series) {
    return static_cast<int>(std::min<std::size_t>(series.size(), 3));
}

// The bars of a step share its width; each keeps at least one pixel. The bar
// of series i at k, empty where it has no height.
QRect ComparedBar(const GraphFrame& f, int count, int i, std::int32_t k, long double v) {
    const int left = f.unitX * 4 / 9;
    // With a unit of 42 and two series each gets 40 / 2 = 20 pixels. The first bar starts at x -
    // 17, the second at x + 3, and each is drawn 19 wide to leave a gap; bars of 1 or 2 pixels
    // give up the gap.
    const int width = std::max(1, (f.unitX - 2) / count);
    const int height = f.Height(v);
    // An empty rectangle intersects nothing, so bars without height do not get in the way of the
    // legend, and the painting skips them.
    if (height <= 0) return {};
    const int x = f.X(k) - left + 1 + i * width;
    return QRect(x, f.AxisY() - height, width - (width > 2 ? 1 : 0), height);
}

// Shared by layout and painting, because the legend box fits its labels only if both measure with
// the same font.
QFont LegendFont() { return MakeFont(QString::fromLatin1(TableFontName), 12, true); }

}  // namespace

// Chooses the y scale and the place of the legend together, as a higher axis makes the bars lower
// and frees room at the top. Draws nothing; an empty list gives an empty layout.
ComparisonLayout LayOutBinomialComparison(Canvas& canvas, const std::vector<ComparedSeries>& series,
                                          const BinomialFrame& frame) {
    if (series.empty()) return {};
    long double peak = 0;
    const KSpan span = ComparedSpan(series, &peak);
    const int count = ComparedCount(series);
    const QFontMetrics metrics(LegendFont(), canvas.Painter().device());
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(series[static_cast<std::size_t>(i)].label));
    const int line = metrics.height() + 6, swatch = 28;
    const QSize legend(widest + swatch + 22, count * line + 8);
    // The legend stands at the top: in the right corner, the left one right
    // of the heading, or between them, where it covers no bar; where no
    // place is free, the y axis reaches a step higher until one is.
    ComparisonLayout layout{RoundYScale(peak), {}, span};
    auto covers = [&](const GraphFrame& f, const QRect& box) {
        for (int i = 0; i < count; ++i)
            for (std::int32_t k = span.from; k <= span.to; ++k)
                if (ComparedBar(f, count, i, k, At(series[static_cast<std::size_t>(i)].distribution, k))
                        .intersects(box.adjusted(-3, -3, 3, 3)))
                    return true;
        return false;
    };
    // Each further try adds one step to the axis, so the same bars take up less of the height. The
    // limit of 40 makes the search end in any case.
    for (int tries = 0; tries < 40; ++tries, ++layout.y.steps) {
        const GraphFrame f = FittedFrame(frame, span, layout.y.Top());
        // The 90 pixels keep the left place clear of the heading. In a narrow frame the right
        // place may lie further left than that, and then both are the same.
        const int right = f.Right() - legend.width() - 8, left = std::min(right, f.left + 90);
        std::vector<int> places{right, left};
        for (int x = right - 4; x > left; x -= 4) places.push_back(x);
        for (const int x : places) {
            const QRect box(QPoint(x, f.top + 8), legend);
            if (!covers(f, box)) {
                layout.legend = box;
                return layout;
            }
        }
    }
    // After the last try the scale goes back to the one for the highest bar, since the added steps
    // have gained nothing, and the legend stands in the right corner over whatever bars are there.
    layout.y = RoundYScale(peak);
    const GraphFrame f = FittedFrame(frame, span, layout.y.Top());
    layout.legend = QRect(QPoint(f.Right() - legend.width() - 8, f.top + 8), legend);
    return layout;
}

void PaintBinomialComparison(Canvas& canvas, const std::vector<ComparedSeries>& series, const BinomialFrame& frame) {
    if (series.empty()) return;
    const ComparisonLayout layout = LayOutBinomialComparison(canvas, series, frame);
    const YScale& y = layout.y;
    const GraphFrame f = FittedFrame(frame, layout.span, y.Top());
    DrawFittedAxes(canvas, f, frame, layout.span, y.step, y.steps, y.decimals, QStringLiteral("P(H=k)"));
    const int count = ComparedCount(series);
    // The same width as in ComparedBar, needed here to leave out the outline on bars narrower than
    // 4 pixels, where it would hide most of the filling.
    const int width = std::max(1, (f.unitX - 2) / count);
    // Told apart by pattern: plain dark, dark hatching on white, light and
    // outlined; in greyscale the dark ones black and the light one a
    // neutral light grey.
    const bool grey = canvas.Greyscale();
    const QColor dark = grey ? QColor(Qt::black) : Navy;
    const QColor light = grey ? QColor(205, 205, 205) : QColor(0xb8, 0xcc, 0xf0);
    auto brushOf = [&](int i) {
        if (i == 0) return QBrush(dark);
        if (i == 1) return QBrush(dark, Qt::BDiagPattern);
        return QBrush(light);
    };
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < count; ++i) {
        const ComparedSeries& one = series[static_cast<std::size_t>(i)];
        painter.setPen(i == 0 || width < 4 ? QPen(Qt::NoPen) : QPen(dark, 1));
        for (std::int32_t k = layout.span.from; k <= layout.span.to; ++k) {
            // A series with a smaller n has no entry at the higher k of the common span; At gives
            // 0 there and the bar is empty.
            const QRect bar = ComparedBar(f, count, i, k, At(one.distribution, k));
            if (bar.isEmpty()) continue;
            // A hatched brush leaves the space between its lines unpainted, so without the white
            // the grid would show through the bar.
            if (i == 1) painter.fillRect(bar, Qt::white);
            painter.setBrush(brushOf(i));
            painter.drawRect(bar);
        }
    }
    const QFont font = LegendFont();
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    // Line height and swatch width must match those in LayOutBinomialComparison, where the box was
    // measured with them.
    const int line = metrics.height() + 6, swatch = 28;
    const QRect& box = layout.legend;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    for (int i = 0; i < count; ++i) {
        const QRect sample(box.left() + 8, box.top() + 6 + i * line, swatch, line - 8);
        painter.fillRect(sample, Qt::white);
        painter.setPen(i == 0 ? QPen(Qt::NoPen) : QPen(dark, 1));
        painter.setBrush(brushOf(i));
        painter.drawRect(sample);
        painter.setPen(Qt::black);
        // The box is the widest label + 50, so the label gets that width + 4: a widest label of
        // 100 gives a box of 150 and 150 - 28 - 18 = 104 pixels for the text.
        painter.drawText(QRect(sample.right() + 8, sample.top() - 3, box.width() - swatch - 18, line - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, series[static_cast<std::size_t>(i)].label);
    }
    painter.restore();
}

}  // namespace zenoval
