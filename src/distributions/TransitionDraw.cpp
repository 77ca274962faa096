/*
 * Draws the binomial histogram with its marks and normal curve in three views: over k, over k with
 * mu held at a centre column, and over z. PaintTransitionGraph paints background and axes first,
 * then bars and marks, and the curve last if it is switched on. At the window's size, still parts
 * and curves can go through a LayerCache, so they may depend only on their key.
 * PaintTransitionFittedGraph draws the same views from a TransitionFit, with scales chosen from
 * its numbers and without a cache.
 */
#include "TransitionDraw.h"
#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/GraphFrame.h"
#include "toolkit/LayerCache.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {

using Rgb::Green;
using Rgb::Navy;
using Rgb::Red;

// 0,02 of probability is 36 pixels in views 1 and 2; 0,04 is 48 in view 3.
constexpr int KPixelsPerUnit = 1800;
constexpr int ZPixelsPerUnit = 1200;

// A view's graph frame: on the k scale k = 0 stands 20 pixels right of the
// vertical axis, 11 pixels per step of k (views 2 and 3 place their columns
// from the centre column instead).
// Laid out at another height than the window's, the pixels per unit of y
// keep the window's top value at the top of the axis.
GraphFrame Graph(const TransitionFrame& f, int unitY = KPixelsPerUnit, int windowHeight = KScaleFrame.height) {
    // The axis starts at k = -20/11, so k = 0 falls 20 pixels to its right and k = 10 falls 130
    // pixels to its right.
    return MakeGraphFrame(f.x0, f.y0, f.width, f.height, -20.0f / 11.0f, 11,
                          ScaledUnit(unitY, f.height, windowHeight));
}
GraphFrame MuGraph(const TransitionFrame& f) { return Graph(f, KPixelsPerUnit, MuFixedFrame.height); }
GraphFrame ZGraph(const TransitionFrame& f) { return Graph(f, ZPixelsPerUnit, ZScaleFrame.height); }

// A frame other than the window's: the view is laid out afresh, and texts
// that would touch another are left out.
bool Relaid(const TransitionFrame& f) { return f != KScaleFrame && f != MuFixedFrame; }
// The pixels of a step of k in view 2 (20 in the window) and of a unit of z
// in view 3 (100), in proportion to the axis' length.
int MuStep(const TransitionFrame& f) { return std::max(2, ScaledUnit(20, f.width, MuFixedFrame.width)); }
// DrawZScaleCurve repeats this expression inside its kept curve. The two have to stay equal, or
// the curve no longer lies over the bars.
int ZUnit(const TransitionFrame& f) { return std::max(10, ScaledUnit(100, f.width, ZScaleFrame.width)); }
// The window shows k = 0 .. 82 on its k scale; a view laid out afresh shows
// that part.
constexpr KRange KScaleAxis{0, 82};
// The drawing area around a view's frame: the window's margins.
QSize AreaOf(const TransitionFrame& f, const TransitionFrame& window) {
    // Adds the window's right and bottom margins to the frame's own end. For the window's frame
    // itself this gives exactly TransitionAreaWidth by TransitionAreaHeight.
    return {f.x0 + f.width + (TransitionAreaWidth - window.x0 - window.width),
            f.AxisY() + (TransitionAreaHeight - window.AxisY())};
}
// Grid lines at step up to the top of the axis.
// The width of a k label as the axes write it (12-px bold table font).
int KLabelWidth(Canvas& canvas, int k) {
    // Changes the canvas font and leaves it changed. The name, weight and size have to match those
    // in Centred, or the measured width is not the drawn one.
    Canvas::FontState& font = canvas.Font();
    font.name = TableFontName;
    font.bold = true;
    font.size = 12;
    return canvas.TextWidth(QString::number(k));
}
// Counts the whole steps that fit: a step of 36 pixels in a height of 400 gives 11 lines. The
// inner maximum keeps a step that rounds to 0 pixels from dividing by zero, and the outer one
// leaves at least one line.
int GridLines(const GraphFrame& g, long double step) { return std::max(1, g.height / std::max(1, g.Height(step))); }

// View 1's frame over a part of the k axis: whole pixels per step, room for
// one step more than the part spans, k = from 20 pixels right of the vertical
// axis or further, so that its bar stays 4 pixels clear of the axis.
GraphFrame Graph(const TransitionFrame& f, KRange range) {
    if (range.Whole()) return Graph(f);
    // With a width of 930 and k = 10 .. 39 there are 30 places in 900 pixels, so 30 pixels per
    // step.
    const int unit = std::max(1, (f.width - 30) / (std::max(1, range.to - range.from) + 1));
    // A bar reaches unit * 5 / 11 pixels left of its column. At 55 pixels per step that is 25, so
    // the margin becomes 29 and 4 pixels stay free. At 30 pixels per step the minimum of 20
    // applies.
    const int margin = std::max(20, unit * 5 / 11 + 4);
    return MakeGraphFrame(f.x0, f.y0, f.width, f.height,
                          static_cast<float>(range.from - static_cast<long double>(margin) / unit), unit,
                          ScaledUnit(KPixelsPerUnit, f.height, KScaleFrame.height));
}
bool Shown(KRange range, long double k) { return range.Whole() || (k >= range.from && k <= range.to); }

QString Fixed(long double v, int decimals) { return FixedText(v, decimals, 7); }

// Reads 0 outside the table. Views 2 and 3 count a fixed number of columns away from mu and rely
// on this where m + j runs past the last entry.
float TableAt(const TransitionState& s, int k) {
    if (k < 0 || k >= BinomTableSize) return 0;
    return s.TransitionTable[static_cast<size_t>(k)];
}

// A bar over the columns x1 .. x2 - 1, h rows directly above the axis line,
// cut off at the right edge of the drawing area.
void Bar(Canvas& canvas, const QColor& colour, int x1, int x2, int axisY, int h) {
    x2 = std::min(x2, TransitionAreaWidth);
    // A bar without height or width leaves the brush as it was, so callers set the brush they need
    // afterwards and do not count on the bar's colour.
    if (h <= 0 || x2 <= x1) return;
    FillBar(canvas, colour, false, x1, axisY - h, x2, axisY);
    canvas.SetBrushColor(colour);
}

void DottedPen(Canvas& canvas, const QColor& colour) {
    Canvas::PenState& pen = canvas.Pen();
    pen.color = colour;
    pen.width = 1;
    pen.style = Canvas::PenStyle::Dot;
}

// A dotted mark line from the axis down.
void MarkLine(Canvas& canvas, const QColor& colour, int x, int axisY, int length) {
    DottedPen(canvas, colour);
    canvas.MoveTo(x, axisY);
    canvas.LineTo(x, axisY + length);
}

void Centred(Canvas& canvas, bool boxed, int x, int y, const QColor& colour, const QString& text,
             const QString& font = TableFontName) {
    DrawCenteredText(canvas, boxed, x, y, colour, Qt::white, 12, true, font, text);
}

// Formula text on a clear background (a centred text before it leaves the
// brush solid again).
void Symbolic(Canvas& canvas, const QString& text, int x, int y, const QColor& colour) {
    canvas.SetBrushClear();
    DrawSymbolFormula(canvas, text, x, y, colour, 12, true);
}

// White background over the area and the two axes, 2 pixels wide.
void Background(Canvas& canvas, const GraphFrame& f, QSize area) {
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, area.width(), area.height());
    DrawGraphAxes(canvas, f);
}

// Formula texts below the axis of a view laid out afresh: drawn in their
// order, but the texts of a rank (both sides of mu) stay only when none of
// them touches a text of a lower rank or another of its own. In the
// window's frame all are drawn.
struct RankedText {
    QString text;
    int x, y;
    QColor colour;
    // Lower ranks claim their place first. The two texts at mu - j sigma and mu + j sigma share
    // the rank j, so that the picture stays symmetric.
    int rank;
    bool drawn = true;  // false: drawn before, only keeps its place
};
void DrawRanked(Canvas& canvas, const std::vector<RankedText>& texts, bool thin) {
    std::vector<bool> shown(texts.size(), true);
    if (thin) {
        std::vector<std::size_t> order(texts.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Only the indexes are sorted. The texts keep their own order for the drawing at the end,
        // and equal ranks keep their order among themselves.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return texts[a].rank < texts[b].rank; });
        // One row per y, so texts at different heights do not compete for room.
        std::map<int, TextRow> rows;
        for (std::size_t from = 0; from < order.size();) {
            std::size_t to = from;
            while (to < order.size() && texts[order[to]].rank == texts[order[from]].rank) ++to;
            // Tried on a copy first: a rank is shown whole or not at all.
            std::map<int, TextRow> tried = rows;
            bool fits = true;
            for (std::size_t j = from; j < to; ++j) {
                const RankedText& t = texts[order[j]];
                QString plain = t.text;
                // The ~ marks are taken out before measuring, so that they add nothing to the
                // width.
                plain.remove(QLatin1Char('~'));
                // Take tests and claims the room in one call. Two texts of the same rank that
                // overlap each other therefore fail as well, not only those that meet a lower
                // rank.
                fits = tried[t.y].Take(t.x, t.x + FormulaWidth(canvas, plain, 12, true)) && fits;
            }
            for (std::size_t j = from; j < to; ++j) shown[order[j]] = fits;
            // A rank that fails leaves no claim behind, so a later rank is still tried against the
            // places really in use.
            if (fits) rows = std::move(tried);
            from = to;
        }
    }
    // A text with drawn = false has claimed its room above but is not painted a second time.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (shown[i] && texts[i].drawn) {
            canvas.SetBrushClear();
            DrawSymbolFormula(canvas, texts[i].text, texts[i].x, texts[i].y, texts[i].colour, 12, true);
        }
}

// Dotted grid lines at step, 2 step, ... with their labels.
void Grid(Canvas& canvas, const GraphFrame& f, int lines, long double step) {
    canvas.SetBrushClear();
    DrawGraphGrid(canvas, f, step, lines);
    DrawGraphYLabels(canvas, f, step, lines);
}

// The points of a line through count points.
template <class Point>
std::vector<QPoint> Points(int count, Point point) {
    // Calls point once for each i, in rising order. The curve of view 2 depends on that, because
    // its function adds to k from call to call. A count of 0 or less gives no points.
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = point(i);
        points.emplace_back(x, y);
    }
    return points;
}

// A line through count points, drawn as one path including its last point.
template <class Point>
void Polyline(Canvas& canvas, int count, Point point) {
    const std::vector<QPoint> points = Points(count, point);
    canvas.Polyline(points.data(), count);
}

}  // namespace

TransitionFrame FrameOf(TransitionView view) {
    switch (view) {
        case TransitionView::MuFixed: return MuFixedFrame;
        case TransitionView::ZScale: return ZScaleFrame;
        case TransitionView::KScale: break;
    }
    // Serves KScale and also any value outside the enumeration.
    return KScaleFrame;
}

TransitionFrame FrameOf(TransitionView view, QSize size) {
    const TransitionFrame window = FrameOf(view);
    // The window's own size has to return exactly the window's frame, since Relaid compares frames
    // to decide whether labels are thinned out.
    if (size == TransitionGraphSize) return window;
    const QSize area = AreaOf(window, window);
    // The height comes before the width in this list. The margins keep their pixels and the axes
    // take up the difference: a picture 100 pixels wider than the window's has an x axis 100
    // pixels longer. The lower limits keep a tiny picture from getting an axis of zero or negative
    // length.
    return {window.x0, window.y0, std::max(40, size.height() - (area.height() - window.height)),
            std::max(60, size.width() - (area.width() - window.width))};
}

// ---- View 1: the k scale ----

void DrawKScaleAxes(Canvas& canvas, const TransitionState&, const TransitionFrame& f, KRange range) {
    const int axisY = f.AxisY();
    // A frame laid out afresh cannot use the fixed 11 pixels per step, so the whole range is
    // replaced by 0 .. 82 and scaled like any other part. Histogram and curve make the same
    // replacement and have to agree with the axes here.
    if (Relaid(f) && range.Whole()) range = KScaleAxis;
    const GraphFrame g = Graph(f, range);
    Background(canvas, g, AreaOf(f, KScaleFrame));
    // Rounds up to a multiple of five: from = 12 gives 16 / 5 * 5 = 15, while from = 10 stays 10.
    const int first = range.Whole() ? 0 : (range.from + 4) / 5 * 5;
    // The whole axis gets the 17 labels 0 .. 80. With first = 15 and to = 33 the count is 18 / 5 +
    // 1 = 4, for 15, 20, 25 and 30.
    const int count = range.Whole() ? 17 : (range.to - first) / 5 + 1;
    DrawGraphXLabels(canvas, g, first, 5, count, 10, Rgb::BarEven, true, [](int k) { return QString::number(k); });
    Grid(canvas, g, GridLines(g, 0.02L), 0.02L);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QCoreApplication::translate("TransitionDraw", "P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 30, Rgb::BarEven, QCoreApplication::translate("TransitionDraw", "k–Skala"));
}

void DrawKScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still,
                         KRange range) {
    const int axisY = f.AxisY();
    if (Relaid(f) && range.Whole()) range = KScaleAxis;
    // At 11 pixels this gives 5, so the bar covers its own column and 5 pixels on either side.
    const GraphFrame g = Graph(f, range);
    // A bar covers its step: 5 of 11 pixels left of its column.
    const int before = g.unitX * 5 / 11;
    for (int k = 0; k < BinomTableSize; ++k) {
        if (!Shown(range, k)) continue;
        // Each bar is exactly unitX wide, so the next one starts where it ends, with neither gap
        // nor overlap.
        const int left = g.X(k) - before;
        Bar(canvas, k % 2 == 0 ? Rgb::BarEven : Rgb::BarOdd, left, left + g.unitX, axisY, g.Height(TableAt(s, k)));
    }
    canvas.SetBrushClear();
    const auto x = [&](long double t) { return g.X(t); };
    // The letters m and s appear as mu and sigma in the Symbol font. A mark outside the range
    // shown is left out together with its line.
    const auto mark = [&](long double t, const QColor& colour, const QString& letter) {
        if (!Shown(range, t)) return;
        MarkLine(canvas, colour, x(t), axisY, 25);
        Centred(canvas, false, x(t), axisY + 30, colour, letter, QStringLiteral("Symbol"));
    };
    const long double mu = s.TransitionMu, sigma = s.TransitionSigma;
    mark(mu, Navy, QStringLiteral("m"));
    mark(mu - sigma, Green, QStringLiteral("s"));
    mark(mu + sigma, Green, QStringLiteral("s"));
    // Drawn last, so that the curve lies over the bars and marks.
    if (s.TransitionCurveVisible) DrawKScaleCurve(canvas, s, f, still, range);
}

void DrawKScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still,
                     KRange range) {
    // At p = 0 or 1 the variance n p (1 - p) is 0, and there is no density to draw.
    if (s.TransitionP <= 0 || s.TransitionP >= 1) return;
    CurvePen(canvas, Rgb::Crimson, 2);
    if (Relaid(f) && range.Whole()) range = KScaleAxis;
    if (!range.Whole()) {
        // One point per pixel column over the part shown.
        const GraphFrame g = Graph(f, range);
        // The curve stops at k = n even when the part shown goes further.
        const int columns = g.unitX * (std::min(range.to, s.TransitionN) - range.from);
        Polyline(canvas, columns + 1, [&](int i) {
            // Turns a pixel column back into k: at 30 pixels per step, i = 45 stands for from +
            // 1.5.
            const float k = static_cast<float>(range.from + static_cast<long double>(i) / g.unitX);
            return std::pair{g.X(range.from) + i, g.Y(NormalDensity(s.TransitionN, s.TransitionP, k))};
        });
        return;
    }
    // The zeros stand for mu, sigma, centre column and end, which this curve does not use.
    // Whatever the points do depend on has to be in the key, or a kept curve would be shown again
    // for other numbers.
    const TransitionCurveKey key{TransitionCurveKey::KScale, s.TransitionN, s.TransitionP, 0, 0, 0, 0, Graph(f)};
    PaintKeptCurve(canvas, still, key, [&key] {
        const GraphFrame& g = key.frame;
        // One point per pixel from k = 0 to k = n. At 11 pixels per step, 5 i / 55 is i / 11, so i
        // = 550 gives k = 50.
        return Points(11 * key.n + 1, [&](int i) {
            const float k = static_cast<float>(5.0L * i / 55);
            return std::pair{g.X(0) + i, g.Y(NormalDensity(key.n, key.p, k))};
        });
    });
}

// ---- View 2: mu fixed ----

namespace {
// The whole part m of mu and the column of k = m, 20 pixels per step of k.
struct MuColumn {
    int m, xm;
};
// Places mu itself, not m, on the centre column. For mu = 12.4 and a step of 20, m is 12 and its
// column lies 0.4 * 20 = 8 pixels left of the centre.
MuColumn MuFixedColumn(const TransitionState& s, int step) {
    const int m = Trunc(s.TransitionMu);
    return {m, s.TransitionCentreX - RoundHalfEven((static_cast<long double>(s.TransitionMu) - m) * step)};
}
}  // namespace

namespace {
// View 2's k labels every fifth k, placed about mu.
void DrawMuFixedLabels(Canvas& canvas, const TransitionState& s, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const int u = MuStep(f);
    const auto [m, xm] = MuFixedColumn(s, u);
    TextRow row;
    const bool thin = Relaid(f);
    // Labels are thinned only in a view laid out afresh. They are asked for from mu outwards, so
    // where room is short the ones nearer to mu win.
    const auto label = [&](int k, int x) {
        if (thin) {
            const int w = KLabelWidth(canvas, k);
            if (!row.Take(x - w / 2, x + w / 2 + 1)) return;
        }
        Centred(canvas, false, x, axisY + 9, Rgb::BarEven, QString::number(k));
    };
    if (m % 5 == 0) label(m, xm);
    for (int j = 1; j <= 16; ++j) {
        // Nothing is labelled below k = 0. The limit of 16 steps matches the columns that
        // DrawMuFixedHistogram draws.
        if (m - j >= 0 && (m - j) % 5 == 0) label(m - j, xm - u * j);
        if ((m + j) % 5 == 0) label(m + j, xm + u * j);
    }
}

// Holds what does not depend on n or p, so that it can be kept as a layer. The k labels move with
// mu and are therefore drawn apart from it.
void DrawMuFixedStill(Canvas& canvas, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const GraphFrame g = MuGraph(f);
    Background(canvas, g, AreaOf(f, MuFixedFrame));
    Grid(canvas, g, GridLines(g, 0.02L), 0.02L);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QCoreApplication::translate("TransitionDraw", "P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 10, Rgb::BarEven, QCoreApplication::translate("TransitionDraw", "k–Skala"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, QCoreApplication::translate("TransitionDraw", "z–Skala"));
}
}  // namespace

void DrawMuFixedAxes(Canvas& canvas, const TransitionState& s, const TransitionFrame& f) {
    // Has to come first, because it fills the background with white.
    DrawMuFixedStill(canvas, f);
    DrawMuFixedLabels(canvas, s, f);
}

void DrawMuFixedHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    const int axisY = f.AxisY();
    const int xc = s.TransitionCentreX;
    const int u = MuStep(f);
    const auto [m, xm] = MuFixedColumn(s, u);
    const GraphFrame g = MuGraph(f);
    const auto bar = [&](int k, int x, const QColor& colour) {
        // Adding u to the left edge makes each bar exactly u wide even when u is odd: for u = 7 it
        // covers x - 3 up to x + 4, where the next bar starts.
        Bar(canvas, colour, x - u / 2, x - u / 2 + u, axisY, g.Height(TableAt(s, k)));
    };
    // Colours alternate outwards from the centre, not by the parity of k as in view 1. The middle
    // bar has the even colour even for an odd m, and both bars at distance j share one colour.
    bool a = true;
    bar(m, xm, Rgb::BarEven);
    for (int j = 1; j <= 16; ++j) {
        a = !a;
        const QColor& colour = a ? Rgb::BarEven : Rgb::BarOdd;
        if (m - j >= 0) bar(m - j, xm - u * j, colour);
        bar(m + j, xm + u * j, colour);
    }
    canvas.SetBrushClear();
    // Stands at mu on the centre column, which differs from the column xm of the middle bar unless
    // mu is whole.
    MarkLine(canvas, Navy, xc, axisY, 30);
    Symbolic(canvas, QStringLiteral("~m"), xc - 4, axisY + 25, Navy);
    Symbolic(canvas, QStringLiteral("0"), xc - 4, axisY + 45, Red);

    const long double sigma = s.TransitionSigma;
    for (int j = 1; j <= 3; ++j) {
        // The marks move apart as sigma grows: with 20 pixels per step and sigma = 5 the first
        // pair stands 100 pixels from the centre.
        MarkLine(canvas, Green, RoundHalfEven(xc - u * j * sigma), axisY, 20);
        MarkLine(canvas, Green, RoundHalfEven(xc + u * j * sigma), axisY, 20);
    }
    const int y = axisY + 25;
    // The first entry was painted above and only reserves its room, so that a narrow sigma drops
    // the side texts and not the one for mu.
    DrawRanked(canvas,
               {{QStringLiteral("~m"), xc - 4, y, Navy, 0, false},
                {QStringLiteral("~m–~s"), RoundHalfEven(xc - u * sigma) - 14, y, Green, 1},
                {QStringLiteral("~m–2·~s"), RoundHalfEven(xc - 20 - 2 * u * sigma), y, Green, 2},
                {QStringLiteral("~m–3·~s"), RoundHalfEven(xc - 20 - 3 * u * sigma), y, Green, 3},
                {QStringLiteral("~m + ~s"), RoundHalfEven(xc - 20 + u * sigma) + 7, y, Green, 1},
                {QStringLiteral("~m + 2·~s"), RoundHalfEven(xc - 20 + 2 * u * sigma), y, Green, 2},
                {QStringLiteral("~m + 3·~s"), RoundHalfEven(xc - 20 + 3 * u * sigma), y, Green, 3}},
               Relaid(f));

    if (s.TransitionCurveVisible) DrawMuFixedCurve(canvas, s, f, still);
}

void DrawMuFixedCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    if (s.TransitionP <= 0 || s.TransitionP >= 1) return;
    CurvePen(canvas, Rgb::Crimson, 2);
    const GraphFrame g = MuGraph(f);
    const int xc = s.TransitionCentreX;
    const float mu = s.TransitionMu, sigma = s.TransitionSigma;
    const float u = static_cast<float>(MuStep(f));
    // Half widths of 4 sigma on the k scale, in single precision.
    const float left = u * (mu - (mu - 4.0f * sigma));
    // Both widths are 4 sigma in pixels, but the right one goes through other single-precision
    // steps and may round differently from the left one. Each half therefore gets its own end
    // column.
    const float right = u * ((4.0f * sigma + mu) - mu);
    // The curve is drawn as two halves that both start at mu on the centre column. Each has its
    // own key, with the end column in it.
    const auto half = [&](int end, TransitionCurveKey::Part part) {
        // The half's points come from its key alone.
        const TransitionCurveKey key{part, s.TransitionN, s.TransitionP, mu, 0, xc, end, g};
        PaintKeptCurve(canvas, still, key, [&key] {
            const int direction = key.part == TransitionCurveKey::RightHalf ? 1 : -1;
            // A pixel column is a twentieth of a step of k in the window.
            const int step = std::max(2, ScaledUnit(20, key.frame.width, MuFixedFrame.width));
            // The change in k per pixel column: 1/20 in the window, 0.025 at 40 pixels per step.
            const float dk = step == 20 ? 0.05f : 1.0f / static_cast<float>(step);
            float k = key.mu;
            // Counts the start and the end column: a half 400 pixels wide has 401 points.
            return Points(std::abs(key.end - key.centreX) + 1, [&](int i) {
                const int y = key.frame.Y(NormalDensity(key.n, key.p, k));
                // k moves on after its height is taken, so the first point lies at mu itself. The
                // running sum needs the points to be asked for in order.
                k = direction > 0 ? k + dk : k - dk;
                return std::pair{key.centreX + direction * i, y};
            });
        });
    };
    half(RoundHalfEven(xc + static_cast<long double>(right)), TransitionCurveKey::RightHalf);
    half(RoundHalfEven(xc - static_cast<long double>(left)), TransitionCurveKey::LeftHalf);
}

// ---- View 3: the z scale ----

void DrawZScaleAxes(Canvas& canvas, const TransitionState&, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const GraphFrame g = ZGraph(f);
    Background(canvas, g, AreaOf(f, ZScaleFrame));
    // Heights here are sigma P(H = k), not P(H = k), hence another step and another scale than in
    // views 1 and 2.
    Grid(canvas, g, GridLines(g, 0.04L), 0.04L);
    Symbolic(canvas, QCoreApplication::translate("TransitionDraw", "~s·P(H=k)"), f.x0 + 10, f.y0, Qt::black);
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY - 15, Rgb::BarEven, QCoreApplication::translate("TransitionDraw", "k–Skala"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, QCoreApplication::translate("TransitionDraw", "z–Skala"));
}

void DrawZScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    const int axisY = f.AxisY();
    const int xc = s.TransitionCentreX;
    const long double sigma = s.TransitionSigma;
    const long double zUnit = ZUnit(f);
    const bool thin = Relaid(f);
    // Without a spread nothing can be divided by sigma. The bars are then left out, while the
    // marks and the z labels are still drawn.
    if (s.TransitionSigma > 0) {
        // Pixels per step of k: one unit of z spans sigma steps, so with 100 pixels per unit,
        // sigma = 5 gives 20 and sigma = 10 gives 10.
        const float u = static_cast<float>(zUnit / sigma);
        const int m = NearestHalfDown(s.TransitionMu);
        // Shifts the middle bar so that mu falls on the centre column: mu = 12.4, m = 12 and u =
        // 20 put it 8 pixels to the left.
        const int xm = xc - RoundHalfEven((static_cast<long double>(s.TransitionMu) - m) * u);
        const GraphFrame g = ZGraph(f);
        // On the z scale a bar is 1 / sigma wide, so its height is multiplied by sigma to keep its
        // area equal to the probability.
        const auto height = [&](int k) { return g.Height(sigma * TableAt(s, k)); };
        TextRow row;
        const auto label = [&](int k, int x) {
            if (thin) {
                const int w = KLabelWidth(canvas, k);
                // Claims 5 pixels more on either side than view 2 does, since these labels are
                // drawn boxed.
                if (!row.Take(x - w / 2 - 5, x + w / 2 + 5)) return;
            }
            Centred(canvas, true, x, axisY + 10, Rgb::BarEven, QString::number(k));
        };

        // u is seldom whole, so both edges are rounded from the running offset instead of adding a
        // rounded width. With u = 14.3 the bars to the right run from 7 to 21 and from 21 to 36:
        // they meet, and the fractions do not add up to a drift.
        const long double halfU = static_cast<long double>(u) / 2;
        bool a = true;
        Bar(canvas, Rgb::BarEven, xm - RoundHalfEven(halfU), xm + RoundHalfEven(halfU), axisY, height(m));
        if (m % 5 == 0) label(m, xm);
        float off = 0;
        for (int j = 1; j <= 15; ++j) {
            off = static_cast<float>(static_cast<long double>(off) + u);
            a = !a;
            const QColor& colour = a ? Rgb::BarEven : Rgb::BarOdd;
            // To the left the bars end at k = 0. To the right TableAt supplies 0 past the table,
            // and a bar of height 0 is not drawn.
            if (m - j >= 0)
                Bar(canvas, colour, xm - RoundHalfEven(off + halfU), xm - RoundHalfEven(off - halfU), axisY,
                    height(m - j));
            Bar(canvas, colour, xm + RoundHalfEven(off - halfU), xm + RoundHalfEven(off + halfU), axisY,
                height(m + j));
            if (m - j >= 0 && (m - j) % 5 == 0) label(m - j, RoundHalfEven(xm - static_cast<long double>(off)));
            if ((m + j) % 5 == 0) label(m + j, RoundHalfEven(xm + static_cast<long double>(off)));
        }
    }
    canvas.SetBrushClear();
    MarkLine(canvas, Navy, xc, axisY, 25);
    Symbolic(canvas, QStringLiteral("~m"), xc - 4, axisY + 25, Navy);
    Centred(canvas, false, xc, axisY + 55, Red, QStringLiteral("0"), QStringLiteral("Arial"));

    // u sigma is 100 up to the rounding of u: the marks stand 100 pixels apart.
    const long double uSigma =
        s.TransitionSigma > 0 ? static_cast<long double>(static_cast<float>(zUnit / sigma)) * sigma : zUnit;
    static const char* const minusTexts[] = {"~m – ~s", "~m – 2·~s", "~m – 3·~s"};
    static const char* const plusTexts[] = {"~m + ~s", "~m + 2·~s", "~m + 3·~s"};
    std::vector<RankedText> texts{{QStringLiteral("~m"), xc - 4, axisY + 25, Navy, 0, false}};
    for (int j = 1; j <= 3; ++j) {
        // Unlike view 2, the distance does not grow with sigma: about 100, 200 and 300 pixels in
        // the window.
        const int d = RoundHalfEven(uSigma * j);
        MarkLine(canvas, Green, xc - d, axisY, 25);
        MarkLine(canvas, Green, xc + d, axisY, 25);
        texts.push_back({QString::fromUtf8(minusTexts[j - 1]), xc - d - 14, axisY + 25, Green, j});
        texts.push_back({QString::fromUtf8(plusTexts[j - 1]), xc + d - 14, axisY + 25, Green, j});
        // In the window's frame the texts are painted at once. In other frames they are only
        // collected, since DrawRanked has to know them all before it can choose.
        if (!thin) {
            Symbolic(canvas, QString::fromUtf8(minusTexts[j - 1]), xc - d - 14, axisY + 25, Green);
            Symbolic(canvas, QString::fromUtf8(plusTexts[j - 1]), xc + d - 14, axisY + 25, Green);
        }
        // The whole z values are written in both cases and are not thinned out here.
        Centred(canvas, false, xc - d, axisY + 55, Red, QStringLiteral("–%1").arg(j), QStringLiteral("Arial"));
        Centred(canvas, false, xc + d, axisY + 55, Red, QStringLiteral("+%1").arg(j), QStringLiteral("Arial"));
    }
    if (thin) DrawRanked(canvas, texts, true);

    if (s.TransitionCurveVisible) DrawZScaleCurve(canvas, s, f, still);
}

void DrawZScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    if (s.TransitionSigma <= 0) return;
    CurvePen(canvas, Red, 2);
    TransitionCurveKey key;
    key.part = TransitionCurveKey::ZScale;
    // The standard curve has the same shape for every n and p, so these stay out of the key. Sigma
    // is needed because the rounding of the pixel unit depends on it.
    key.sigma = s.TransitionSigma;
    key.centreX = s.TransitionCentreX;
    key.frame = ZGraph(f);
    PaintKeptCurve(canvas, still, key, [&key] {
        const GraphFrame& g = key.frame;
        const long double sigma = key.sigma;
        // Worked out from the key's own frame, so that the kept points need nothing from outside
        // the key.
        const long double zUnit = std::max(10, ScaledUnit(100, g.width, ZScaleFrame.width));
        const long double uSigma = static_cast<long double>(static_cast<float>(zUnit / sigma)) * sigma;
        // 81 points at steps of 0.1 from z = -4 to 4: i = 0 gives -4, i = 40 gives 0 and i = 80
        // gives 4.
        return Points(81, [&](int i) {
            const float z = static_cast<float>((i - 40) / 10.0L);
            const float y = static_cast<float>(StdNormalDensity(z) * g.unitY);
            return std::pair{key.centreX + RoundHalfEven(z * uSigma), g.AxisY() - RoundHalfEven(y)};
        });
    });
}

// ---- The window's boxes ----

void DrawTransitionStill(Canvas& canvas, TransitionView view) {
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, TransitionAreaWidth, TransitionAreaHeight);
    const TransitionFrame f = FrameOf(view);
    const TransitionState none;  // the still parts do not read the state
    switch (view) {
        case TransitionView::KScale: DrawKScaleAxes(canvas, none, f); break;
        // Without the k labels, which depend on mu and would go stale in a kept layer.
        case TransitionView::MuFixed: DrawMuFixedStill(canvas, f); break;
        case TransitionView::ZScale: DrawZScaleAxes(canvas, none, f); break;
    }
}

void PaintTransitionGraph(Canvas& canvas, const TransitionState& state, TransitionView view, LayerCache* still,
                          KRange range, QSize size) {
    // Only view 1 can show a part of its axis. The others go back to the default range.
    if (view != TransitionView::KScale) range = {};
    // Copied because the centre column is overwritten below for another size, and the caller's
    // state must keep its own.
    TransitionState s = state;
    if (size != TransitionGraphSize) {
        // Laid out afresh: the centre column where the window has it, in
        // proportion to the axis.
        const TransitionFrame window = FrameOf(view), f = FrameOf(view, size);
        still = nullptr;
        // Keeps the centre column at the same fraction of the axis: halfway along in the window
        // means halfway along here.
        s.TransitionCentreX = f.x0 + RoundHalfEven(static_cast<long double>(TransitionCentreColumn - window.x0) *
                                                   f.width / window.width);
        canvas.SetBrushColor(Qt::white);
        canvas.FillRect(0, 0, size.width(), size.height());
        switch (view) {
            case TransitionView::KScale:
                DrawKScaleAxes(canvas, s, f, range);
                DrawKScaleHistogram(canvas, s, f, nullptr, range);
                break;
            case TransitionView::MuFixed:
                // Background first, then labels, then bars and marks. The background fills the
                // area, so anything drawn before it would be lost.
                DrawMuFixedStill(canvas, f);
                DrawMuFixedLabels(canvas, s, f);
                DrawMuFixedHistogram(canvas, s, f, nullptr);
                break;
            case TransitionView::ZScale:
                DrawZScaleAxes(canvas, s, f);
                DrawZScaleHistogram(canvas, s, f, nullptr);
                break;
        }
        return;
    }
    if (range.Whole()) {
        // The painter captures nothing and is given only the view, so the kept layer cannot pick
        // up values from the state.
        PaintStill(canvas, still, TransitionGraphSize, view,
                   [](Canvas& c, const TransitionView& v) { DrawTransitionStill(c, v); });
    } else {
        still = nullptr;  // the kept layer is the window's whole axis
        canvas.SetBrushColor(Qt::white);
        canvas.FillRect(0, 0, TransitionAreaWidth, TransitionAreaHeight);
        DrawKScaleAxes(canvas, s, FrameOf(view), range);
    }
    const TransitionFrame f = FrameOf(view);
    switch (view) {
        case TransitionView::KScale: DrawKScaleHistogram(canvas, s, f, still, range); break;
        case TransitionView::MuFixed:
            // The labels follow mu, so they are painted afresh over the still layer each time.
            DrawMuFixedLabels(canvas, s, f);
            DrawMuFixedHistogram(canvas, s, f, still);
            break;
        case TransitionView::ZScale: DrawZScaleHistogram(canvas, s, f, still); break;
    }
}

// The texts carry ~m and ~s as marks for the Greek letters. They have to reach the canvas through
// Symbolic, and a translation needs to keep the marks.
TransitionHeadingLines TransitionHeading(TransitionView view) {
    switch (view) {
        case TransitionView::KScale:
            return {QCoreApplication::translate("TransitionDraw", "Wahrscheinlichkeiten können in Histogrammen durch Flächeninhalte dargestellt "
                                   "werden. Auf der Zahlengeraden werden Intervalle"),
                    QCoreApplication::translate("TransitionDraw", "(Klassen) der Länge 1 gezeichnet, deren Mittelpunkte den ganzen Zahlen "
                                   "entsprechen.")};
        case TransitionView::MuFixed:
            return {QCoreApplication::translate("TransitionDraw", "Um diese Histogramme besser miteinander vergleichen zu können, werden sie über "
                                   "eine neue gemeinsame z–Skala gezeichnet."),
                    QCoreApplication::translate("TransitionDraw", "Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala.")};
        case TransitionView::ZScale:
            return {QCoreApplication::translate("TransitionDraw", "Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala. Der Punkt –1 der "
                                   "z–Skala liegt über dem Punkt ~m–~s der k–Skala."),
                    QCoreApplication::translate("TransitionDraw", "Der Punkt 1 der z–Skala liegt über dem Punkt ~m+~s der k–Skala.")};
    }
    // Reached only by a value outside the enumeration, which gets two empty lines.
    return {};
}

void PaintTransitionHeading(Canvas& canvas, TransitionView view) {
    const TransitionHeadingLines lines = TransitionHeading(view);
    canvas.SetBrushClear();
    Symbolic(canvas, lines.first, 10, 4, Navy);
    Symbolic(canvas, lines.second, 10, 25, Navy);
}

QString TransitionViewCaption(TransitionView view) {
    switch (view) {
        case TransitionView::KScale: return QCoreApplication::translate("TransitionDraw", "Normal");
        case TransitionView::MuFixed: return QCoreApplication::translate("TransitionDraw", "~m fixiert");
        case TransitionView::ZScale: return QCoreApplication::translate("TransitionDraw", "~m und ~s fixiert");
    }
    return {};
}

void PaintTransitionViewCaption(Canvas& canvas, TransitionView view) {
    canvas.SetBrushClear();
    Symbolic(canvas, TransitionViewCaption(view), 25, 0, Qt::black);
}

// Returns marked text. The painter draws it as a formula, while TransitionSummary passes it
// through FormulaPlainText first.
QString TransitionMuText(const TransitionState& s) { return QStringLiteral("~m = ") + Fixed(s.TransitionMu, 2); }

QString TransitionSigmaText(const TransitionState& s) {
    return QStringLiteral("~s = ") + Fixed(s.TransitionSigma, 3);
}

void PaintTransitionMu(Canvas& canvas, const TransitionState& s) {
    canvas.SetBrushClear();
    Symbolic(canvas, TransitionMuText(s), 15, 26, Navy);
}

void PaintTransitionSigma(Canvas& canvas, const TransitionState& s) {
    canvas.SetBrushClear();
    Symbolic(canvas, TransitionSigmaText(s), 12, 26, Green);
}

QString TransitionSummary(const TransitionState& s, TransitionView view) {
    QString scale;
    switch (view) {
        case TransitionView::KScale: scale = QCoreApplication::translate("TransitionDraw", "über der k-Skala"); break;
        case TransitionView::MuFixed: scale = QCoreApplication::translate("TransitionDraw", "über der z-Skala, μ fixiert"); break;
        case TransitionView::ZScale: scale = QCoreApplication::translate("TransitionDraw", "über der z-Skala, μ und σ fixiert"); break;
    }
    // The first arg call fills %1 with n. The second fills %2 to %5 in one pass, so a percent sign
    // in an inserted text is not taken for a place to fill.
    QString text = QCoreApplication::translate("TransitionDraw", "Histogramm der Binomialverteilung n = %1, p = %2 %3; %4, %5")
                       .arg(s.TransitionN)
                       .arg(FixedText(s.TransitionP, 2), scale, FormulaPlainText(TransitionMuText(s)),
                            FormulaPlainText(TransitionSigmaText(s)));
    if (s.TransitionCurveVisible) text += QCoreApplication::translate("TransitionDraw", "; mit Normalverteilungskurve");
    return text;
}

}  // namespace zenoval

// ---- Figures laid out to their numbers ----

namespace zenoval {
namespace {

long double FitAt(const TransitionFit& fit, std::int32_t k) {
    // The sign is tested before the cast, because a negative k would turn into a huge index.
    // Outside the distribution the probability reads as 0.
    return k >= 0 && static_cast<std::size_t>(k) < fit.distribution.size()
               ? fit.distribution[static_cast<std::size_t>(k)]
               : 0.0L;
}

// The standard normal density in extended precision.
long double StdDensity(long double z) {
    // Gives about 0.3989 at z = 0 and 0.2420 at z = 1. Divided by sigma it becomes the density
    // over k.
    return std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}

// The width of a text in a 12-pixel bold font.
int BoldWidth(Canvas& canvas, const QString& font, const QString& text) {
    // Leaves the canvas font changed, as KLabelWidth does. The font name passed in has to be the
    // one the text is then drawn with.
    Canvas::FontState& state = canvas.Font();
    state.name = font;
    state.bold = true;
    state.size = 12;
    return canvas.TextWidth(text);
}

// A bar over the columns x1 .. x2 - 1, h rows above the axis line.
void FittedBar(Canvas& canvas, const QColor& colour, int x1, int x2, int axisY, int h) {
    // Does not cut at TransitionAreaWidth as Bar does, since a fitted picture may be wider than
    // the window's area.
    if (h <= 0 || x2 <= x1) return;
    FillBar(canvas, colour, false, x1, axisY - h, x2, axisY);
    canvas.SetBrushColor(colour);
}

// The frame's y axis up to the fit's top; x as the view places it (view 1:
// whole pixels per step of k over the span, as a part of the window's axis).
GraphFrame FittedGraph(const TransitionFrame& f, const TransitionFit& fit, TransitionView view) {
    // Rounded down, so that the top value still fits: a height of 400 and a top of 0.12 give 3333
    // pixels per unit, and 0.12 then takes just under 400.
    const int unitY = std::max(1, static_cast<int>(f.height / fit.y.Top()));
    // Views 2 and 3 work out their own columns, so the 0 and 1 given here for x are not used to
    // place anything.
    if (view != TransitionView::KScale) return MakeGraphFrame(f.x0, f.y0, f.width, f.height, 0, 1, unitY);
    const KSpan span = fit.span;
    const int unit = std::max(1, (f.width - 30) / (std::max(1, span.to - span.from) + 1));
    // The same rule as for a part of the k axis in Graph: the first bar stays at least 4 pixels
    // clear of the vertical axis.
    const int margin = std::max(20, unit * 5 / 11 + 4);
    return MakeGraphFrame(f.x0, f.y0, f.width, f.height,
                          static_cast<float>(span.from - static_cast<long double>(margin) / unit), unit, unitY);
}

void FittedGrid(Canvas& canvas, const GraphFrame& g, const YScale& y) {
    canvas.SetBrushClear();
    DrawGraphGrid(canvas, g, y.step, y.steps);
    DrawGraphYLabels(canvas, g, y.step, y.steps, y.decimals);
}

// Labels of every k (every fifth on a longer span) at x(k), left out where
// they would touch another or what the row has taken before.
template <class X>
void FittedKLabels(Canvas& canvas, KSpan span, X x, int y, bool boxed, int gap, TextRow row = {}) {
    const int every = span.to - span.from <= 20 ? 1 : 5;
    // Starts at the first multiple inside the span: from = 12 gives 15 when every fifth k is
    // labelled and 12 when each one is. The row is a copy, so places claimed here do not show in
    // the caller's row.
    for (int k = (span.from + every - 1) / every * every; k <= span.to; k += every) {
        const int w = KLabelWidth(canvas, k);
        if (!row.Take(x(k) - w / 2 - gap, x(k) + w / 2 + 1 + gap)) continue;
        Centred(canvas, boxed, x(k), y, Rgb::BarEven, QString::number(k));
    }
}

// A line through the pixel columns from .. to, clipped at the top of the axis.
template <class Y>
void FittedCurve(Canvas& canvas, const GraphFrame& g, const QColor& colour, int from, int to, Y y) {
    CurvePen(canvas, colour, 2);
    // Both end columns get a point. If to lies left of from, the count is 0 and no line results.
    Polyline(canvas, std::max(0, to - from + 1),
             [&](int i) { return std::pair{from + i, std::max(g.top, g.Y(y(from + i)))}; });
}

// The green marks at mu -+ j sigma (j = 1..3) at x(j), their texts ranked
// and left out where they would touch, mu's mark at the centre column.
template <class X>
void FittedSigmaMarks(Canvas& canvas, int xc, int axisY, int length, X x) {
    // x takes a signed j. View 2 turns it into mu + j sigma, and view 3 uses it directly as z.
    canvas.SetBrushClear();
    MarkLine(canvas, Navy, xc, axisY, length + 5);
    Symbolic(canvas, QStringLiteral("~m"), xc - 4, axisY + 25, Navy);
    static const char* const minusTexts[] = {"~m – ~s", "~m – 2·~s", "~m – 3·~s"};
    static const char* const plusTexts[] = {"~m + ~s", "~m + 2·~s", "~m + 3·~s"};
    std::vector<RankedText> texts{{QStringLiteral("~m"), xc - 4, axisY + 25, Navy, 0, false}};
    for (int j = 1; j <= 3; ++j) {
        MarkLine(canvas, Green, x(-j), axisY, length);
        MarkLine(canvas, Green, x(j), axisY, length);
        texts.push_back({QString::fromUtf8(minusTexts[j - 1]), x(-j) - 14, axisY + 25, Green, j});
        texts.push_back({QString::fromUtf8(plusTexts[j - 1]), x(j) - 14, axisY + 25, Green, j});
    }
    // The texts are thinned here at any size, because sigma may be small enough in pixels for them
    // to meet.
    DrawRanked(canvas, texts, true);
}

void FittedKScale(Canvas& canvas, const TransitionFit& fit, const TransitionFrame& f, bool curve) {
    const GraphFrame g = FittedGraph(f, fit, TransitionView::KScale);
    const int axisY = f.AxisY();
    const KSpan span = fit.span;
    Background(canvas, g, AreaOf(f, KScaleFrame));
    const int every = span.to - span.from <= 20 ? 1 : 5;
    const int first = (span.from + every - 1) / every * every;
    DrawGraphXLabels(canvas, g, first, every, (span.to - first) / every + 1, 10, Rgb::BarEven, true,
                     [](int k) { return QString::number(k); });
    FittedGrid(canvas, g, fit.y);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QCoreApplication::translate("TransitionDraw", "P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 30, Rgb::BarEven,
            QCoreApplication::translate("TransitionDraw", "k–Skala"));
    const int before = g.unitX * 5 / 11;
    for (int k = span.from; k <= span.to; ++k) {
        // Bars are placed as in DrawKScaleHistogram, 5 of 11 parts left of the column and coloured
        // by the parity of k.
        const int left = g.X(k) - before;
        FittedBar(canvas, k % 2 == 0 ? Rgb::BarEven : Rgb::BarOdd, left, left + g.unitX, axisY,
                  g.Height(FitAt(fit, k)));
    }
    canvas.SetBrushClear();
    TextRow letters;
    const auto mark = [&](long double t, const QColor& colour, const QString& letter) {
        if (t < span.from || t > span.to) return;
        const int x = g.X(t);
        MarkLine(canvas, colour, x, axisY, 25);
        const int w = BoldWidth(canvas, QStringLiteral("Symbol"), letter);
        // Only the letter is dropped when it would touch another. Its dotted line is already drawn
        // and stays. The letter for mu is asked for first, so it keeps its place when sigma is
        // small.
        if (!letters.Take(x - w / 2, x - w / 2 + w, 2)) return;
        Centred(canvas, false, x, axisY + 30, colour, letter, QStringLiteral("Symbol"));
    };
    mark(fit.mu, Navy, QStringLiteral("m"));
    mark(fit.mu - fit.sigma, Green, QStringLiteral("s"));
    mark(fit.mu + fit.sigma, Green, QStringLiteral("s"));
    // Written as a negated comparison, so that a sigma that is not a number also ends here, before
    // the divisions below.
    if (!curve || !(fit.sigma > 0)) return;
    FittedCurve(canvas, g, Rgb::Crimson, g.X(span.from), g.X(span.to), [&](int column) {
        // Reverses the column placement of the frame: g.X(span.from) gives span.from, and unitX
        // columns further gives the next k.
        const long double k = span.from + static_cast<long double>(column - g.X(span.from)) / g.unitX;
        // The density over k is phi(z) / sigma: for sigma = 5 it peaks at 0.3989 / 5, about 0.08.
        return StdDensity((k - fit.mu) / fit.sigma) / fit.sigma;
    });
}

void FittedMuFixed(Canvas& canvas, const TransitionFit& fit, const TransitionFrame& f, int xc, bool curve) {
    const GraphFrame g = FittedGraph(f, fit, TransitionView::MuFixed);
    const int axisY = f.AxisY();
    const KSpan span = fit.span;
    // mu +- 4 sigma and half a bar more on either side of the centre column.
    const int half = std::min(xc - f.x0, f.x0 + f.width - xc) - 4;
    // For sigma = 5 and half = 430 this is 430 / 21.5 = 20 pixels per step. It does not fall below
    // 1, so a very large sigma can reach past the frame.
    const long double px = std::max(1.0L, half / (4 * fit.sigma + 1.5L));
    const auto x = [&](long double k) { return xc + RoundHalfEven((k - fit.mu) * px); };
    Background(canvas, g, AreaOf(f, MuFixedFrame));
    FittedGrid(canvas, g, fit.y);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QCoreApplication::translate("TransitionDraw", "P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    const QString kScale = QCoreApplication::translate("TransitionDraw", "k–Skala");
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 10, Rgb::BarEven, kScale);
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, QCoreApplication::translate("TransitionDraw", "z–Skala"));
    // The right edge of k and the left edge of k + 1 are the same value, x(k + 0.5), so the bars
    // meet after rounding although px is not whole.
    for (int k = span.from; k <= span.to; ++k)
        FittedBar(canvas, k % 2 == 0 ? Rgb::BarEven : Rgb::BarOdd, x(k - 0.5L), x(k + 0.5L), axisY,
                  g.Height(FitAt(fit, k)));
    // The k labels keep clear of the scale's name at the end of their row.
    TextRow row;
    const int scaleWidth = BoldWidth(canvas, TableFontName, kScale);
    // Claimed before any label, so that the name of the scale always wins.
    row.Take(f.x0 + f.width - 10 - scaleWidth / 2, f.x0 + f.width - 10 + scaleWidth / 2 + 1);
    FittedKLabels(canvas, span, x, axisY + 9, false, 0, row);
    FittedSigmaMarks(canvas, xc, axisY, 20, [&](int j) { return x(fit.mu + j * fit.sigma); });
    Symbolic(canvas, QStringLiteral("0"), xc - 4, axisY + 45, Red);
    if (!curve || !(fit.sigma > 0)) return;
    FittedCurve(canvas, g, Rgb::Crimson, x(fit.mu - 4 * fit.sigma), x(fit.mu + 4 * fit.sigma), [&](int column) {
        // Divides by px to get from pixels to steps of k, and by sigma to get z.
        return StdDensity((column - xc) / px / fit.sigma) / fit.sigma;
    });
}

void FittedZScale(Canvas& canvas, const TransitionFit& fit, const TransitionFrame& f, int xc, bool curve) {
    const GraphFrame g = FittedGraph(f, fit, TransitionView::ZScale);
    const int axisY = f.AxisY();
    const KSpan span = fit.span;
    // Stands in for a missing spread so that z can be formed. The curve still tests fit.sigma
    // itself and is then left out.
    const long double sigma = fit.sigma > 0 ? fit.sigma : 1;
    const auto z = [&](long double k) { return (k - fit.mu) / sigma; };
    // z = -4 .. 4, wider where a bar of the span reaches further.
    const long double reach =
        std::max({4.0L, std::abs(z(span.from - 0.5L)), std::abs(z(span.to + 0.5L))});
    const int half = std::min(xc - f.x0, f.x0 + f.width - xc) - 4;
    // With half = 430 and reach = 4.3 one unit of z takes 100 pixels. Using the larger reach
    // shrinks the unit until the outermost bars fit too, down to 1 pixel.
    const long double zUnit = std::max(1.0L, half / reach);
    const auto x = [&](long double at) { return xc + RoundHalfEven(at * zUnit); };
    Background(canvas, g, AreaOf(f, ZScaleFrame));
    FittedGrid(canvas, g, fit.y);
    Symbolic(canvas, QCoreApplication::translate("TransitionDraw", "~s·P(H=k)"), f.x0 + 10, f.y0, Qt::black);
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY - 15, Rgb::BarEven,
            QCoreApplication::translate("TransitionDraw", "k–Skala"));
    const QString zScale = QCoreApplication::translate("TransitionDraw", "z–Skala");
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, zScale);
    // Edges are formed at k - 0.5 and k + 0.5 before being turned into z, so neighbours share
    // them. The height carries the factor sigma, as in DrawZScaleHistogram.
    for (int k = span.from; k <= span.to; ++k)
        FittedBar(canvas, k % 2 == 0 ? Rgb::BarEven : Rgb::BarOdd, x(z(k - 0.5L)), x(z(k + 0.5L)), axisY,
                  g.Height(sigma * FitAt(fit, k)));
    FittedKLabels(canvas, span, [&](long double k) { return x(z(k)); }, axisY + 10, true, 5);
    FittedSigmaMarks(canvas, xc, axisY, 25, [&](int j) { return x(j); });
    // The whole z from 0 outwards, left out where they would touch.
    TextRow row;
    const int scaleWidth = BoldWidth(canvas, TableFontName, zScale);
    row.Take(f.x0 + f.width - 10 - scaleWidth / 2, f.x0 + f.width - 10 + scaleWidth / 2 + 1);
    // Goes 0, +1, -1, +2, -2 and so on, so that values near the centre keep their places. The
    // reach is cut to a whole number: 4.3 ends at 4.
    for (int j = 0; j <= static_cast<int>(reach); ++j)
        for (const int sign : {1, -1}) {
            if (j == 0 && sign < 0) continue;
            const QString text = j == 0 ? QStringLiteral("0") : (sign > 0 ? QStringLiteral("+%1") : QStringLiteral("–%1")).arg(j);
            const int w = BoldWidth(canvas, QStringLiteral("Arial"), text), at = x(sign * j);
            // The test against the axis comes first, so a label left of it claims no room.
            if (at < f.x0 || !row.Take(at - w / 2, at + w / 2 + 1)) continue;
            Centred(canvas, false, at, axisY + 55, Red, text, QStringLiteral("Arial"));
        }
    if (!curve || !(fit.sigma > 0)) return;
    // The density is not divided by sigma here, because the bars beside it are already multiplied
    // by it.
    FittedCurve(canvas, g, Red, x(-reach), x(reach),
                [&](int column) { return StdDensity((column - xc) / zUnit); });
}

}  // namespace

void PaintTransitionFittedGraph(Canvas& canvas, const TransitionFit& fit, TransitionView view, bool curve,
                                QSize size) {
    const TransitionFrame window = FrameOf(view), f = FrameOf(view, size);
    // The same proportion as in PaintTransitionGraph, so both kinds of picture have their centre
    // at the same part of the axis. View 1 has no use for it.
    const int xc =
        f.x0 + RoundHalfEven(static_cast<long double>(TransitionCentreColumn - window.x0) * f.width / window.width);
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, size.width(), size.height());
    switch (view) {
        case TransitionView::KScale: FittedKScale(canvas, fit, f, curve); break;
        case TransitionView::MuFixed: FittedMuFixed(canvas, fit, f, xc, curve); break;
        case TransitionView::ZScale: FittedZScale(canvas, fit, f, xc, curve); break;
    }
}

}  // namespace zenoval
