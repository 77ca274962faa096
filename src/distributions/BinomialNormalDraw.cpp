/*
 * Draws a binomial histogram with marks for mu and sigma and a normal curve in three views: over a
 * fixed k axis, shifted so that mu stands on a fixed column, and also scaled by sigma.
 * PaintTransitionGraph lays down background and axes first, then calls the view's histogram, which
 * draws the bars, the marks and, when the state asks for it, the curve on top. Axes, bars and
 * curve of a view must use the same GraphFrame, or they no longer line up. Kept curves are
 * computed from their key alone, so whatever changes a curve has to be part of that key.
 */
#include "BinomialNormalDraw.h"
#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"
#include "toolkit/GlobalU.h"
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
// View 3 draws sigma times the probability, and the standard normal density is scaled by the same
// factor: its peak of about 0.399 stands about 479 pixels high.
constexpr int ZPixelsPerUnit = 1200;

// A view's graph frame: on the k scale k = 0 stands 20 pixels right of the
// vertical axis, 11 pixels per step of k (views 2 and 3 place their columns
// from the centre column instead).
GraphFrame Graph(const TransitionFrame& f, int unitY = KPixelsPerUnit) {
    // The axis begins at k = -20/11, which at 11 pixels per step puts k = 0 the wanted 20 pixels
    // to its right.
    return MakeGraphFrame(f.x0, f.y0, f.width, f.height, -20.0f / 11.0f, 11, unitY);
}

// View 1's frame over a part of the k axis: whole pixels per step, room for
// one step more than the part spans, k = from 20 pixels right of the vertical
// axis or further, so that its bar stays 4 pixels clear of the axis.
GraphFrame Graph(const TransitionFrame& f, KRange range) {
    if (range.Whole()) return Graph(f);
    // In a frame 930 pixels wide, k = 10..30 gives 900 / 21 = 42 pixels per step. The inner max
    // keeps a part with a single k from being counted as no step, the outer one keeps the unit
    // from reaching 0, by which the frame's start is divided below.
    const int unit = std::max(1, (f.width - 30) / (std::max(1, range.to - range.from) + 1));
    // A bar reaches 5/11 of a step to the left of its column. At 42 pixels per step that is 19, so
    // the margin grows to 23; at 11 pixels per step it stays at 20.
    const int margin = std::max(20, unit * 5 / 11 + 4);
    return MakeGraphFrame(f.x0, f.y0, f.width, f.height,
                          static_cast<float>(range.from - static_cast<long double>(margin) / unit), unit, KPixelsPerUnit);
}
// Takes a fraction because mu and mu ± sigma are tested as well as whole k. A whole range lets
// everything through.
bool Shown(KRange range, long double k) { return range.Whole() || (k >= range.from && k <= range.to); }

QString Fixed(long double v, int decimals) { return FixedText(v, decimals, 7); }

// Outside the table the height is 0. Views 2 and 3 rely on this when they count a fixed number of
// steps to the right of mu without looking at the table's end.
float TableAt(const TransitionState& s, int k) {
    if (k < 0 || k >= BinomTableSize) return 0;
    return s.TransitionTable[static_cast<size_t>(k)];
}

// A bar over the columns x1 .. x2 - 1, h rows directly above the axis line,
// cut off at the right edge of the drawing area.
void Bar(Canvas& canvas, const QColor& colour, int x1, int x2, int axisY, int h) {
    x2 = std::min(x2, TransitionAreaWidth);
    // Probabilities too small for one pixel row leave no bar. After the cut at the right edge x2
    // can also lie left of x1, when the whole bar starts beyond the area.
    if (h <= 0 || x2 <= x1) return;
    canvas.SetBrushColor(colour);
    canvas.FillRect(x1, axisY - h, x2, axisY);
}

// Changes the canvas's own pen, which stays that way for later lines. The mark lines leave it
// dotted, so the curve functions set it solid again before they draw.
void SolidPen(Canvas& canvas, const QColor& colour, int width) {
    Canvas::PenState& pen = canvas.Pen();
    pen.color = colour;
    pen.width = width;
    pen.style = Canvas::PenStyle::Solid;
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
    FontSymbolTextOut(canvas, text, x, y, colour, 12, true);
}

// White background and the two axes, 2 pixels wide.
void Background(Canvas& canvas, const GraphFrame& f) {
    canvas.SetBrushColor(Qt::white);
    // Covers the whole drawing area, so it has to come before anything else in the picture.
    canvas.FillRect(0, 0, TransitionAreaWidth, TransitionAreaHeight);
    DrawGraphAxes(canvas, f);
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
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Calls point exactly once for each i, in rising order. View 2's curve depends on this, as its
    // point function carries a running k from one call to the next.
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
    // The k scale's frame also serves as the answer for a value outside the enumeration.
    return KScaleFrame;
}

// ---- View 1: the k scale ----

void DrawKScaleAxes(Canvas& canvas, const TransitionState&, const TransitionFrame& f, KRange range) {
    const int axisY = f.AxisY();
    const GraphFrame g = Graph(f, range);
    Background(canvas, g);
    // Rounds the start of the part up to a multiple of 5. For k = 12..31 the first label is 16 / 5
    // * 5 = 15 and the count (31 - 15) / 5 + 1 = 4, giving 15, 20, 25 and 30. The whole axis has
    // 17 labels, 0 to 80.
    const int first = range.Whole() ? 0 : (range.from + 4) / 5 * 5;
    const int count = range.Whole() ? 17 : (range.to - first) / 5 + 1;
    DrawGraphXLabels(canvas, g, first, 5, count, 10, Rgb::BarEven, true, [](int k) { return QString::number(k); });
    // Fourteen lines reach 0.28, which is 504 pixels above the axis.
    Grid(canvas, g, 14, 0.02L);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QStringLiteral("P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 30, Rgb::BarEven, QCoreApplication::translate("BinomialNormalDraw", "k–Skala"));
}

void DrawKScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still,
                         KRange range) {
    const int axisY = f.AxisY();
    // Has to be the frame DrawKScaleAxes used for the same range, otherwise bars and labels drift
    // apart.
    const GraphFrame g = Graph(f, range);
    // A bar covers its step: 5 of 11 pixels left of its column.
    const int before = g.unitX * 5 / 11;
    for (int k = 0; k < BinomTableSize; ++k) {
        if (!Shown(range, k)) continue;
        // The right edge, left + unitX, is the next bar's left edge, so neighbours touch without a
        // gap or overlap. Colours go by the parity of k, so a bar keeps its colour when only a
        // part of the axis is shown.
        const int left = g.X(k) - before;
        Bar(canvas, k % 2 == 0 ? Rgb::BarEven : Rgb::BarOdd, left, left + g.unitX, axisY, g.Height(TableAt(s, k)));
    }
    // Bar leaves the brush in the colour of the last bar, so it is cleared before marks and
    // letters are drawn.
    canvas.SetBrushClear();
    const auto x = [&](long double t) { return g.X(t); };
    const auto mark = [&](long double t, const QColor& colour, const QString& letter) {
        // Over a part of the axis mu or mu ± sigma may fall outside, and its mark would then stand
        // beside the graph: with k = 30..40 and mu = 20 there is no mu mark.
        if (!Shown(range, t)) return;
        MarkLine(canvas, colour, x(t), axisY, 25);
        // The Symbol font shows the Latin letters m and s as the Greek mu and sigma.
        Centred(canvas, false, x(t), axisY + 30, colour, letter, QStringLiteral("Symbol"));
    };
    const long double mu = s.TransitionMu, sigma = s.TransitionSigma;
    mark(mu, Navy, QStringLiteral("m"));
    mark(mu - sigma, Green, QStringLiteral("s"));
    mark(mu + sigma, Green, QStringLiteral("s"));
    if (s.TransitionCurveVisible) DrawKScaleCurve(canvas, s, f, still, range);
}

void DrawKScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still,
                     KRange range) {
    // At p = 0 or p = 1 the variance n p (1 - p) is 0, and a normal density with no width cannot
    // be drawn.
    if (s.TransitionP <= 0 || s.TransitionP >= 1) return;
    SolidPen(canvas, Rgb::Crimson, 2);
    if (!range.Whole()) {
        // One point per pixel column over the part shown.
        const GraphFrame g = Graph(f, range);
        // The curve ends at n even when the part goes on. For k = 10..30 at 42 pixels per step and
        // n = 40 there are 840 columns and so 841 points.
        const int columns = g.unitX * (std::min(range.to, s.TransitionN) - range.from);
        Polyline(canvas, columns + 1, [&](int i) {
            const float k = static_cast<float>(range.from + static_cast<long double>(i) / g.unitX);
            return std::pair{g.X(range.from) + i, g.Y(NormalDensity(s.TransitionN, s.TransitionP, k))};
        });
        return;
    }
    // The fields this curve does not depend on are set to 0, so that equal curves have equal keys.
    const TransitionCurveKey key{TransitionCurveKey::KScale, s.TransitionN, s.TransitionP, 0, 0, 0, 0, Graph(f)};
    PaintKeptCurve(canvas, still, key, [&key] {
        const GraphFrame& g = key.frame;
        // The 11 points per step of k match the 11 pixels per step of the whole-axis frame, and i
        // / 11 is the k of pixel i; a different unit in Graph would need the same change here. For
        // n = 40 there are 441 points, and i = 55 is k = 5.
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
MuColumn MuFixedColumn(const TransitionState& s) {
    const int m = Trunc(s.TransitionMu);
    // Shifts k = m left by the fraction of mu so that mu itself falls on the centre column: for mu
    // = 16.8, m is 16 and its column stands 0.8 * 20 = 16 pixels left of the centre.
    return {m, s.TransitionCentreX - RoundHalfEven((static_cast<long double>(s.TransitionMu) - m) * 20)};
}
}  // namespace

namespace {
// View 2's k labels every fifth k, placed about mu.
void DrawMuFixedLabels(Canvas& canvas, const TransitionState& s, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const auto [m, xm] = MuFixedColumn(s);
    const auto label = [&](int k, int x) { Centred(canvas, false, x, axisY + 9, Rgb::BarEven, QString::number(k)); };
    if (m % 5 == 0) label(m, xm);
    // Sixteen steps cover 320 pixels on either side of k = m. The left side stops at k = 0, while
    // the right side labels on past n. For m = 16, label 15 stands at xm - 20 and label 20 at xm +
    // 80.
    for (int j = 1; j <= 16; ++j) {
        if (m - j >= 0 && (m - j) % 5 == 0) label(m - j, xm - 20 * j);
        if ((m + j) % 5 == 0) label(m + j, xm + 20 * j);
    }
}

// Takes no state, which is what allows this part to lie in the kept layer; the k labels move with
// mu and are drawn separately over it.
void DrawMuFixedStill(Canvas& canvas, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const GraphFrame g = Graph(f);
    Background(canvas, g);
    Grid(canvas, g, 13, 0.02L);
    Centred(canvas, true, f.x0 + 35, f.y0 + 5, Qt::black, QStringLiteral("P(H=k)"));
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 10, Rgb::BarEven, QCoreApplication::translate("BinomialNormalDraw", "k–Skala"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, QCoreApplication::translate("BinomialNormalDraw", "z–Skala"));
}
}  // namespace

void DrawMuFixedAxes(Canvas& canvas, const TransitionState& s, const TransitionFrame& f) {
    // The still part paints the white background and would wipe out labels drawn before it.
    DrawMuFixedStill(canvas, f);
    DrawMuFixedLabels(canvas, s, f);
}

void DrawMuFixedHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    const int axisY = f.AxisY();
    const int xc = s.TransitionCentreX;
    const auto [m, xm] = MuFixedColumn(s);
    const GraphFrame g = Graph(f);
    const auto bar = [&](int k, int x, const QColor& colour) {
        // Ten pixels to either side of the column make the bar exactly one step of 20 wide.
        Bar(canvas, colour, x - 10, x + 10, axisY, g.Height(TableAt(s, k)));
    };
    // The colour alternates with the distance from m, not with the parity of k as in view 1: the
    // bar at m has the even colour whatever m is, and m - j and m + j match.
    bool a = true;
    bar(m, xm, Rgb::BarEven);
    for (int j = 1; j <= 16; ++j) {
        a = !a;
        const QColor& colour = a ? Rgb::BarEven : Rgb::BarOdd;
        if (m - j >= 0) bar(m - j, xm - 20 * j, colour);
        bar(m + j, xm + 20 * j, colour);
    }
    canvas.SetBrushClear();
    MarkLine(canvas, Navy, xc, axisY, 30);
    Symbolic(canvas, QStringLiteral("~m"), xc - 4, axisY + 25, Navy);
    Symbolic(canvas, QStringLiteral("0"), xc - 4, axisY + 45, Red);

    const long double sigma = s.TransitionSigma;
    for (int j = 1; j <= 3; ++j) {
        // The distance keeps its fraction until the column is rounded: for sigma = 3.162 the first
        // marks stand 63.24 pixels from the centre before rounding, the third ones 189.72.
        MarkLine(canvas, Green, RoundHalfEven(xc - 20 * j * sigma), axisY, 20);
        MarkLine(canvas, Green, RoundHalfEven(xc + 20 * j * sigma), axisY, 20);
    }
    const int y = axisY + 25;
    // The texts are placed a little left of their marks, by 14 and 13 pixels for one sigma and by
    // 20 for two and three.
    Symbolic(canvas, QStringLiteral("~m–~s"), RoundHalfEven(xc - 20 * sigma) - 14, y, Green);
    Symbolic(canvas, QStringLiteral("~m–2·~s"), RoundHalfEven(xc - 20 - 40 * sigma), y, Green);
    Symbolic(canvas, QStringLiteral("~m–3·~s"), RoundHalfEven(xc - 20 - 60 * sigma), y, Green);
    Symbolic(canvas, QStringLiteral("~m + ~s"), RoundHalfEven(xc - 20 + 20 * sigma) + 7, y, Green);
    Symbolic(canvas, QStringLiteral("~m + 2·~s"), RoundHalfEven(xc - 20 + 40 * sigma), y, Green);
    Symbolic(canvas, QStringLiteral("~m + 3·~s"), RoundHalfEven(xc - 20 + 60 * sigma), y, Green);

    if (s.TransitionCurveVisible) DrawMuFixedCurve(canvas, s, f, still);
}

void DrawMuFixedCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    if (s.TransitionP <= 0 || s.TransitionP >= 1) return;
    SolidPen(canvas, Rgb::Crimson, 2);
    const GraphFrame g = Graph(f);
    const int xc = s.TransitionCentreX;
    const float mu = s.TransitionMu, sigma = s.TransitionSigma;
    // Half widths of 4 sigma on the k scale, in single precision.
    const float left = 20.0f * (mu - (mu - 4.0f * sigma));
    // In single precision adding and then subtracting mu need not give back 4 sigma, and the two
    // sides can round differently, so the halves get separate ends. For sigma = 3.162 both are
    // about 253 pixels long.
    const float right = 20.0f * ((4.0f * sigma + mu) - mu);
    const auto half = [&](int end, TransitionCurveKey::Part part) {
        // The half's points come from its key alone.
        const TransitionCurveKey key{part, s.TransitionN, s.TransitionP, mu, 0, xc, end, g};
        PaintKeptCurve(canvas, still, key, [&key] {
            const int direction = key.part == TransitionCurveKey::RightHalf ? 1 : -1;
            float k = key.mu;
            // One point per pixel column from the centre to the end, both included.
            return Points(std::abs(key.end - key.centreX) + 1, [&](int i) {
                const int y = key.frame.Y(NormalDensity(key.n, key.p, k));
                // Moves on after the density has been taken, so the first point belongs to mu
                // itself. A step of 0.05 is one pixel at 20 pixels per step of k; the rounding of
                // the repeated single-precision sum is part of the curve.
                k = direction > 0 ? k + 0.05f : k - 0.05f;
                return std::pair{key.centreX + direction * i, y};
            });
        });
    };
    // Both halves start at the centre column with the density at mu, so they join there without a
    // gap.
    half(RoundHalfEven(xc + static_cast<long double>(right)), TransitionCurveKey::RightHalf);
    half(RoundHalfEven(xc - static_cast<long double>(left)), TransitionCurveKey::LeftHalf);
}

// ---- View 3: the z scale ----

void DrawZScaleAxes(Canvas& canvas, const TransitionState&, const TransitionFrame& f) {
    const int axisY = f.AxisY();
    const GraphFrame g = Graph(f, ZPixelsPerUnit);
    Background(canvas, g);
    // Ten lines reach 0.40, or 480 pixels, just above the peak of the standard normal density.
    Grid(canvas, g, 10, 0.04L);
    Symbolic(canvas, QStringLiteral("~s·P(H=k)"), f.x0 + 10, f.y0, Qt::black);
    Centred(canvas, false, f.x0 - 20, axisY, Qt::black, QStringLiteral("0"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY - 15, Rgb::BarEven, QCoreApplication::translate("BinomialNormalDraw", "k–Skala"));
    Centred(canvas, false, f.x0 + f.width - 10, axisY + 55, Red, QCoreApplication::translate("BinomialNormalDraw", "z–Skala"));
}

void DrawZScaleHistogram(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    const int axisY = f.AxisY();
    const int xc = s.TransitionCentreX;
    const long double sigma = s.TransitionSigma;
    // With sigma = 0 the width of a step would need a division by 0; the bars and k labels are
    // then left out, while the marks below are still drawn.
    if (s.TransitionSigma > 0) {
        // Pixels per step of k when one sigma takes 100 pixels: n = 42 and p = 0.4 give sigma =
        // 3.175 and a step of about 31.5.
        const float u = static_cast<float>(100.0L / sigma);
        // Starts from the whole number nearest to mu, where view 2 cuts the fraction off. For mu =
        // 16.8 that is 17, whose column then lies right of the centre: 0.2 * 31.5 is rounded to 6
        // pixels.
        const int m = NearestHalfDown(s.TransitionMu);
        const int xm = xc - RoundHalfEven((static_cast<long double>(s.TransitionMu) - m) * u);
        const GraphFrame g = Graph(f, ZPixelsPerUnit);
        // Bars are 100 / sigma wide, so a height of sigma times the probability makes the area
        // independent of sigma: up to rounding, P = 0.1 covers 0.1 * 100 * 1200 = 12000 pixels in
        // any histogram.
        const auto height = [&](int k) { return g.Height(sigma * TableAt(s, k)); };
        const auto label = [&](int k, int x) { Centred(canvas, true, x, axisY + 10, Rgb::BarEven, QString::number(k)); };

        const long double halfU = static_cast<long double>(u) / 2;
        bool a = true;
        Bar(canvas, Rgb::BarEven, xm - RoundHalfEven(halfU), xm + RoundHalfEven(halfU), axisY, height(m));
        if (m % 5 == 0) label(m, xm);
        float off = 0;
        for (int j = 1; j <= 15; ++j) {
            // Carries the unrounded distance from the middle bar and rounds only the edges. Adding
            // whole-pixel widths instead would let the error grow: at 31.5 pixels per step it
            // would reach 7.5 pixels after 15 bars.
            off = static_cast<float>(static_cast<long double>(off) + u);
            a = !a;
            const QColor& colour = a ? Rgb::BarEven : Rgb::BarOdd;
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
        s.TransitionSigma > 0 ? static_cast<long double>(static_cast<float>(100.0L / sigma)) * sigma : 100.0L;
    static const char* const minusTexts[] = {"~m – ~s", "~m – 2·~s", "~m – 3·~s"};
    static const char* const plusTexts[] = {"~m + ~s", "~m + 2·~s", "~m + 3·~s"};
    for (int j = 1; j <= 3; ++j) {
        // Gives 100, 200 and 300 pixels, also for sigma = 0, where uSigma falls back to 100 and
        // the z scale stays complete.
        const int d = RoundHalfEven(uSigma * j);
        MarkLine(canvas, Green, xc - d, axisY, 25);
        MarkLine(canvas, Green, xc + d, axisY, 25);
        // The texts hold an en dash and a middle dot, which lie outside ASCII, hence the
        // conversion from UTF-8.
        Symbolic(canvas, QString::fromUtf8(minusTexts[j - 1]), xc - d - 14, axisY + 25, Green);
        Symbolic(canvas, QString::fromUtf8(plusTexts[j - 1]), xc + d - 14, axisY + 25, Green);
        Centred(canvas, false, xc - d, axisY + 55, Red, QStringLiteral("–%1").arg(j), QStringLiteral("Arial"));
        Centred(canvas, false, xc + d, axisY + 55, Red, QStringLiteral("+%1").arg(j), QStringLiteral("Arial"));
    }

    if (s.TransitionCurveVisible) DrawZScaleCurve(canvas, s, f, still);
}

void DrawZScaleCurve(Canvas& canvas, const TransitionState& s, const TransitionFrame& f, LayerCache* still) {
    // The curve itself is the same for every distribution, but its columns are computed with 100 /
    // sigma.
    if (s.TransitionSigma <= 0) return;
    SolidPen(canvas, Red, 2);
    // n, p and mu stay unset, as no point depends on them. Sigma is needed because the rounding of
    // 100 / sigma enters the columns.
    TransitionCurveKey key;
    key.part = TransitionCurveKey::ZScale;
    key.sigma = s.TransitionSigma;
    key.centreX = s.TransitionCentreX;
    key.frame = Graph(f, ZPixelsPerUnit);
    PaintKeptCurve(canvas, still, key, [&key] {
        const GraphFrame& g = key.frame;
        const long double sigma = key.sigma;
        const long double uSigma = static_cast<long double>(static_cast<float>(100.0L / sigma)) * sigma;
        // Runs from z = -4 to z = 4 in tenths, about 10 pixels apart. For i = 50, z is 1: the
        // point lies 100 pixels right of the centre and 0.242 * 1200, or about 290 pixels, above
        // the axis.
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
        // Just the part without labels, since DrawMuFixedAxes would read mu from the empty state.
        case TransitionView::MuFixed: DrawMuFixedStill(canvas, f); break;
        case TransitionView::ZScale: DrawZScaleAxes(canvas, none, f); break;
    }
}

void PaintTransitionGraph(Canvas& canvas, const TransitionState& s, TransitionView view, LayerCache* still,
                          KRange range) {
    // A part of the axis applies to the k scale alone; the other two views place their columns
    // about mu and drop it.
    if (view != TransitionView::KScale) range = {};
    if (range.Whole()) {
        // The view is the whole key of the still layer, so nothing drawn into it may depend on the
        // state.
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
            // These labels are missing from the still layer because they follow mu, so they are
            // drawn anew with each painting.
            DrawMuFixedLabels(canvas, s, f);
            DrawMuFixedHistogram(canvas, s, f, still);
            break;
        case TransitionView::ZScale: DrawZScaleHistogram(canvas, s, f, still); break;
    }
}

TransitionHeadingLines TransitionHeading(TransitionView view) {
    switch (view) {
        case TransitionView::KScale:
            return {QCoreApplication::translate("BinomialNormalDraw", "Wahrscheinlichkeiten können in Histogrammen durch Flächeninhalte dargestellt "
                                   "werden. Auf der Zahlengeraden werden Intervalle"),
                    QCoreApplication::translate("BinomialNormalDraw", "(Klassen) der Länge 1 gezeichnet, deren Mittelpunkte den ganzen Zahlen "
                                   "entsprechen.")};
        case TransitionView::MuFixed:
            return {QCoreApplication::translate("BinomialNormalDraw", "Um diese Histogramme besser miteinander vergleichen zu können, werden sie über "
                                   "eine neue gemeinsame z–Skala gezeichnet."),
                    QCoreApplication::translate("BinomialNormalDraw", "Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala.")};
        case TransitionView::ZScale:
            return {QCoreApplication::translate("BinomialNormalDraw", "Der Punkt 0 der z–Skala liegt über dem Punkt ~m der k–Skala. Der Punkt –1 der "
                                   "z–Skala liegt über dem Punkt ~m–~s der k–Skala."),
                    QCoreApplication::translate("BinomialNormalDraw", "Der Punkt 1 der z–Skala liegt über dem Punkt ~m+~s der k–Skala.")};
    }
    return {};
}

void PaintTransitionHeading(Canvas& canvas, TransitionView view) {
    // The lines carry formula markup such as ~m, so they are written with Symbolic instead of as
    // plain text.
    const TransitionHeadingLines lines = TransitionHeading(view);
    canvas.SetBrushClear();
    Symbolic(canvas, lines.first, 10, 4, Navy);
    Symbolic(canvas, lines.second, 10, 25, Navy);
}

QString TransitionViewCaption(TransitionView view) {
    switch (view) {
        case TransitionView::KScale: return QCoreApplication::translate("BinomialNormalDraw", "Normal");
        case TransitionView::MuFixed: return QCoreApplication::translate("BinomialNormalDraw", "~m fixiert");
        case TransitionView::ZScale: return QCoreApplication::translate("BinomialNormalDraw", "~m und ~s fixiert");
    }
    return {};
}

void PaintTransitionViewCaption(Canvas& canvas, TransitionView view) {
    canvas.SetBrushClear();
    Symbolic(canvas, TransitionViewCaption(view), 25, 0, Qt::black);
}

// Serves both the box and the summary, so the number shown and the number read out agree.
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
        case TransitionView::KScale: scale = QCoreApplication::translate("BinomialNormalDraw", "über der k-Skala"); break;
        case TransitionView::MuFixed: scale = QCoreApplication::translate("BinomialNormalDraw", "über der z-Skala, μ fixiert"); break;
        case TransitionView::ZScale: scale = QCoreApplication::translate("BinomialNormalDraw", "über der z-Skala, μ und σ fixiert"); break;
    }
    // The first two calls fill the markers in the order of their numbers: n goes into %1, then the
    // call with four texts fills %2 to %5 in one pass, so a percent sign inside one of them is not
    // taken for a marker.
    QString text = QCoreApplication::translate("BinomialNormalDraw", "Histogramm der Binomialverteilung n = %1, p = %2 %3; %4, %5")
                       .arg(s.TransitionN)
                       .arg(FixedText(s.TransitionP, 2), scale, FormulaPlainText(TransitionMuText(s)),
                            FormulaPlainText(TransitionSigmaText(s)));
    if (s.TransitionCurveVisible) text += QCoreApplication::translate("BinomialNormalDraw", "; mit Normalverteilungskurve");
    return text;
}

}  // namespace zenoval
