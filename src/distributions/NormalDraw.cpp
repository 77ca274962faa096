#include "NormalDraw.h"
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>

#include <QPainterPath>
#include <QRegion>

#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/GraphFrame.h"
#include "toolkit/Probability.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {

using Rgb::Green;
using Rgb::Maroon;
using Rgb::Navy;

QString Fixed(long double v, int decimals, int precision = 7) { return FixedText(v, decimals, precision); }

QString Dashed(QString text) {
    if (text.startsWith(QLatin1Char('-'))) text.replace(0, 1, QStringLiteral("–"));
    return text;
}

// The z scale: z = -3,5 at the vertical axis, 130 pixels per unit of z;
// 0,05 of sigma P is 50 pixels.
// Laid out at another size, the units keep the window's z range and top value.
GraphFrame Frame(int L, int T, int H, int W) {
    return MakeGraphFrame(L, T, W, H, -3.5f, ScaledUnit(130, W, NormalGraphFrame.width),
                          ScaledUnit(1000, H, NormalGraphFrame.height));
}
GraphFrame Frame(const NormalFrame& f) { return Frame(f.left, f.top, f.height, f.width); }

}  // namespace

NormalFrame NormalFrameOf(QSize size) {
    const NormalFrame window = NormalGraphFrame;
    const QSize margins = window.Size() - QSize(window.width, window.height);
    return {window.left, window.top, std::max(40, size.height() - margins.height()),
            std::max(60, size.width() - margins.width())};
}

int NormalCurveY(int x, const NormalFrame& nf) {
    const GraphFrame f = Frame(nf);
    const float z = static_cast<float>(static_cast<long double>(x - f.left) / f.unitX - 3.5L);
    return f.Y(StdNormalDensity(z, DensityPrecision::SingleSteps));
}

void DrawNormalAxes(Canvas& canvas, int L, int T, int H, int W, bool fillBackground) {
    const GraphFrame f = Frame(L, T, H, W);
    const int axisY = f.AxisY();
    canvas.SetBrushColor(Qt::white);
    const QSize size = NormalFrame{L, T, H, W}.Size();
    if (fillBackground) canvas.FillRect(0, 0, size.width(), size.height());
    DrawGraphAxes(canvas, f);
    DrawGraphXLabels(canvas, f, -3, 1, 7, 10, Maroon, true, [](int z) { return Dashed(QString::number(z)); });
    canvas.SetBrushClear();
    const int lines = std::max(1, f.height / std::max(1, f.Height(0.05L)));
    DrawGraphGrid(canvas, f, 0.05L, lines);
    DrawGraphYLabels(canvas, f, 0.05L, lines);
    canvas.Pen().style = Canvas::PenStyle::Solid;
    DrawSymbolFormula(canvas, QCoreApplication::translate("NormalDraw", "~s·P(H=k)"), L + 10, T, Qt::black, 12, true);
    DrawCenteredText(canvas, false, L - 20, axisY, Qt::black, Qt::white, 12, true, TableFontName,
                     QStringLiteral("0"));
    // Laid out smaller than the window, the scale's name is left out where it
    // would touch the label of z = 3.
    const bool relaid = NormalFrame{L, T, H, W} != NormalGraphFrame;
    const QString zScale = QCoreApplication::translate("NormalDraw", "z–Skala");
    canvas.Font().name = TableFontName;
    const int zScaleLeft = L + W - 10 - canvas.TextWidth(zScale) / 2;
    const int threeRight = f.X(3) + canvas.TextWidth(QStringLiteral("3")) / 2 + 5;
    if (!relaid || zScaleLeft > threeRight + 2)
        DrawCenteredText(canvas, false, L + W - 10, axisY + 10, Maroon, Qt::white, 12, true, TableFontName, zScale);
    DrawCenteredText(canvas, false, L + W - 10, axisY + 30, Qt::black, Qt::white, 12, true, TableFontName,
                     QCoreApplication::translate("NormalDraw", "k–Skala"));
    static const char* const marks[7] = {"~m – 3·~s", "~m – 2·~s", "~m – ~s", "~m", "~m + ~s", "~m + 2·~s",
                                         "~m + 3·~s"};
    static const int less[7] = {25, 25, 20, 3, 20, 25, 25};
    // Laid out smaller than the window, a sigma text that would touch one
    // nearer the middle (or the scale's name) is left out.
    std::array<bool, 7> shown;
    shown.fill(true);
    if (relaid) {
        TextRow row;
        canvas.Font().name = TableFontName;
        const int scaleWidth = canvas.TextWidth(QCoreApplication::translate("NormalDraw", "k–Skala"));
        row.Take(L + W - 10 - scaleWidth / 2, L + W - 10 + scaleWidth / 2 + 1);
        // mu first, then both texts of +-1, +-2, +-3 sigma, or neither.
        for (const int j : {0, 1, 2, 3}) {
            TextRow tried = row;
            bool fits = true;
            for (const int i : j == 0 ? std::vector<int>{3} : std::vector<int>{3 - j, 3 + j}) {
                QString plain = QString::fromUtf8(marks[i]);
                plain.remove(QLatin1Char('~'));
                const int x = f.X(i - 3) - less[i];
                fits = tried.Take(x, x + FormulaWidth(canvas, plain, 12, true)) && fits;
            }
            shown[static_cast<size_t>(3 - j)] = shown[static_cast<size_t>(3 + j)] = fits;
            if (fits) row = tried;
        }
    }
    for (int i = 0; i <= 6; ++i)
        if (shown[static_cast<size_t>(i)])
            DrawSymbolFormula(canvas, QString::fromUtf8(marks[i]), f.X(i - 3) - less[i], axisY + 20, Qt::black, 12,
                              true);
}

namespace {

using CurvePoints = std::vector<QPoint>;

// One point per pixel column from z = -3,5 to z = 3,5 (910 columns in the window).
CurvePoints ComputeCurve(const NormalFrame& f) {
    const int columns = 7 * Frame(f).unitX;
    CurvePoints points(static_cast<size_t>(columns + 1));
    for (int i = 0; i <= columns; ++i) points[static_cast<size_t>(i)] = QPoint(f.left + i, NormalCurveY(f.left + i, f));
    return points;
}

// The curve is the same for every n and p: its points are computed once.
const CurvePoints& Curve(const NormalFrame& f) {
    static const CurvePoints standard = ComputeCurve(NormalGraphFrame);
    static thread_local CurvePoints other;
    static thread_local std::optional<NormalFrame> otherFrame;
    if (f == NormalGraphFrame) return standard;
    if (!otherFrame || *otherFrame != f) {
        other = ComputeCurve(f);
        otherFrame = f;
    }
    return other;
}

}  // namespace

void DrawNormalCurve(Canvas& canvas, int L, int T, int H, int W) {
    const CurvePoints& points = Curve(NormalFrame{L, T, H, W});
    CurvePen(canvas, Rgb::Crimson, 2);
    // One polyline with joins, its last column included: the curve stays
    // closed where it is steep, so a fill under it cannot leak through.
    canvas.Polyline(points.data(), static_cast<int>(points.size()));
}

void DrawNormalBoundLines(Canvas& canvas, const NormalState& s, int L, int T, int H, int W) {
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return;
    // Solid black, keeping the width of the curve's pen.
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.style = Canvas::PenStyle::Solid;
    pen.color = Qt::black;
    const GraphFrame f = Frame(L, T, H, W);
    auto line = [&](float z) {
        const int x = f.X(z);
        canvas.MoveTo(x, f.AxisY());
        canvas.LineTo(x, f.Y(0.45L));
    };
    line(s.NormalZ1);
    if (EventOf(s.NormalChoice).shape == EventShape::Between) line(s.NormalZ2);
}

std::vector<QString> NormalBoundValueTexts(const NormalState& s) {
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return {};
    const ProbabilityEvent& e = EventOf(s.NormalChoice);
    auto text = [&](std::int32_t k, float z) {
        if (e.entered) return QStringLiteral("k = %1").arg(k);
        return QStringLiteral("k = ") + Fixed(static_cast<long double>(s.NormalMu) + static_cast<long double>(z) * s.NormalSigma, 2);
    };
    std::vector<QString> texts{text(s.NormalLower, s.NormalZ1)};
    if (e.shape == EventShape::Between) texts.push_back(text(s.NormalUpper, s.NormalZ2));
    return texts;
}

void DrawNormalBoundValues(Canvas& canvas, const NormalState& s, const NormalFrame& frame) {
    const std::vector<QString> texts = NormalBoundValueTexts(s);
    if (texts.empty()) return;
    const GraphFrame f = Frame(frame.left, frame.top, frame.height, frame.width);
    const int y = f.Y(0.45L) - 12;
    const float z[2] = {s.NormalZ1, s.NormalZ2};
    // A bound far left would cover the graph's heading: its text moves down a line.
    const int headingRight =
        frame.left + 10 + FormulaWidth(canvas, QCoreApplication::translate("NormalDraw", "~s·P(H=k)"), 12, true) + 5;
    canvas.Font().name = TableFontName;
    // Two bounds close together: the second text moves up a line.
    int lastRight = -1000000;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int x = f.X(z[i]);
        const int w = canvas.TextWidth(texts[i]);
        const int row = x - w / 2 - 5 < lastRight ? y - 22 : x - w / 2 - 5 < headingRight ? y + 22 : y;
        DrawCenteredText(canvas, true, x, row, Qt::black, Qt::white, 12, true, TableFontName, texts[i]);
        lastRight = x + w / 2 + 5;
    }
}

std::optional<QPoint> NormalShadingSeed(const NormalState& s, const QImage& picture, const NormalFrame& frame) {
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return std::nullopt;
    const GraphFrame f = Frame(frame);
    const int seedY = f.AxisY() - 2;
    const int right = f.X(3.5L);  // the curve's last column
    const int x1 = f.X(s.NormalZ1);
    // The columns of the event's area and the seed of its fill.
    int lo = 0, hi = 0, seedX = 0;
    switch (EventOf(s.NormalChoice).shape) {
        case EventShape::AtMost:
            if (!(s.NormalZ1 > -3.2f)) return std::nullopt;
            lo = f.left;
            hi = seedX = x1 - 2;
            break;
        case EventShape::AtLeast:
            if (!(s.NormalZ1 < 3.1f)) return std::nullopt;
            lo = seedX = x1 + 1;
            hi = right;
            break;
        case EventShape::Between:
            lo = x1 + 1;
            hi = seedX = f.X(s.NormalZ2) - 2;
            break;
    }
    // A seed pixel is usable when it is white and the curve runs above it:
    // then its area is closed by the curve, the axis and the bound lines.
    if (lo > hi) return std::nullopt;  // bounds in the wrong order enclose nothing
    const QRgb white = qRgb(255, 255, 255);
    auto usable = [&](int x) {
        return x >= f.left && x <= right && x < picture.width() && seedY < picture.height() &&
               NormalCurveY(x, frame) < seedY && picture.pixel(x, seedY) == white;
    };
    if (usable(seedX)) return QPoint(seedX, seedY);
    // In the tails the seed can lie on the curve or beside its end: start
    // instead from the column of the area nearest the curve's peak, if any.
    lo = std::max(lo, f.left);
    hi = std::min(hi, right);
    if (lo > hi) return std::nullopt;
    const int peak = std::clamp(f.X(0), lo, hi);
    for (int d = 0; peak - d >= lo || peak + d <= hi; ++d) {
        if (peak - d >= lo && usable(peak - d)) return QPoint(peak - d, seedY);
        if (peak + d <= hi && usable(peak + d)) return QPoint(peak + d, seedY);
    }
    return std::nullopt;
}

namespace {

// What bounds the shading's area: the axes, the curve and the bound lines.
// Texts and the grid lie outside it or let it pass, so they are left out.
// Made when a result is accepted, and not kept.
QImage ShadingOutline(const NormalState& s, const NormalFrame& f) {
    QImage outline(f.Size(), QImage::Format_RGB32);
    outline.fill(Qt::white);
    QPainter painter(&outline);
    Canvas canvas(painter, Qt::white);
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.color = Qt::black;
    canvas.MoveTo(f.left, f.top);
    canvas.LineTo(f.left, f.top + f.height);
    canvas.LineTo(f.left + f.width, f.top + f.height);
    DrawNormalCurve(canvas, f.left, f.top, f.height, f.width);
    DrawNormalBoundLines(canvas, s, f.left, f.top, f.height, f.width);
    return outline;
}

}  // namespace

std::vector<FillSpan> NormalShadingSpans(const NormalState& s, const NormalFrame& f) {
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return {};
    QImage outline = ShadingOutline(s, f);
    const std::optional<QPoint> seed = NormalShadingSeed(s, outline, f);
    if (!seed) return {};
    return FloodFill(outline, *seed, qRgb(255, 255, 255), Rgb::Apricot.rgb());
}

void DrawNormalStill(Canvas& canvas) {
    const NormalFrame f = NormalGraphFrame;
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, NormalGraphSize.width(), NormalGraphSize.height());
    DrawNormalAxes(canvas, f.left, f.top, f.height, f.width, false);
    DrawNormalCurve(canvas, f.left, f.top, f.height, f.width);
}

namespace {

// One region of the runs (sorted into bands), each run cut to the pixels
// `keep` accepts.
template <class Keep>
QRegion RegionOf(std::vector<FillSpan> spans, Keep keep) {
    std::sort(spans.begin(), spans.end(),
              [](const FillSpan& a, const FillSpan& b) { return a.y != b.y ? a.y < b.y : a.x1 < b.x1; });
    std::vector<QRect> rects;
    rects.reserve(spans.size());
    for (const FillSpan& span : spans) {
        int start = -1;
        for (int x = span.x1; x <= span.x2 + 1; ++x) {
            const bool in = x <= span.x2 && keep(x, span.y);
            if (in && start < 0) start = x;
            if (!in && start >= 0) {
                rects.emplace_back(start, span.y, x - start, 1);
                start = -1;
            }
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

// On the screen the box is filled through the region as a clip, which the
// raster engine does fastest. A document gets one outline instead, since an
// SVG drawing does not keep a clip: there the whole box would be shaded.
void FillShading(Canvas& canvas, const QRegion& region) {
    if (region.isEmpty()) return;
    QPainter& painter = canvas.Painter();
    if (!canvas.ForDocument() && !canvas.Greyscale()) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        painter.fillRect(region.boundingRect(), Rgb::Apricot);
        painter.restore();
        return;
    }
    QPainterPath outline;
    outline.addRegion(region);
    FillShadedPath(canvas, outline, Rgb::Apricot);
}

void DrawStill(Canvas& canvas, const NormalStillKey&) { DrawNormalStill(canvas); }

// The shading's pixels that the still layer leaves white: there the fill
// shows, elsewhere (grid dots, the curve) the still layer's own colour.
QRegion ShadingOverStill(const NormalShadingKey& key) {
    QImage still(NormalGraphSize, QImage::Format_RGB32);
    {
        QPainter painter(&still);
        Canvas canvas(painter, Qt::white);
        DrawNormalStill(canvas);
    }
    NormalState s;
    s.NormalResultValid = key.valid;
    s.NormalChoice = key.choice;
    s.NormalZ1 = key.z1;
    s.NormalZ2 = key.z2;
    const QRgb white = qRgb(255, 255, 255);
    return RegionOf(NormalShadingSpans(s), [&](int x, int y) {
        return still.valid(x, y) && still.pixel(x, y) == white;
    });
}

}  // namespace

void PaintNormalGraph(Canvas& canvas, const NormalState& s, LayerCache* cache, const NormalFrame& frame) {
    const NormalFrame f = frame;
    canvas.SetBrushColor(Qt::white);
    if (f != NormalGraphFrame) cache = nullptr;
    if (cache && !canvas.ForDocument() && !canvas.Greyscale()) {
        cache->PaintStill(canvas, NormalGraphSize, NormalStillKey{}, DrawStill);
        const NormalShadingKey result{s.NormalResultValid, s.NormalChoice, s.NormalZ1, s.NormalZ2};
        FillShading(canvas, cache->Keep(result, ShadingOverStill));
        DrawNormalBoundLines(canvas, s, f.left, f.top, f.height, f.width);
        return;
    }
    canvas.FillRect(0, 0, f.Size().width(), f.Size().height());
    // The shading goes under the picture: it covers only pixels that the
    // picture leaves white, so the grid's dots are drawn on top of it.
    FillShading(canvas, RegionOf(NormalShadingSpans(s, f), [](int, int) { return true; }));
    DrawNormalAxes(canvas, f.left, f.top, f.height, f.width, false);
    DrawNormalCurve(canvas, f.left, f.top, f.height, f.width);
    DrawNormalBoundLines(canvas, s, f.left, f.top, f.height, f.width);
}

namespace {
const char* const HeadingLines[2] = {
    QT_TRANSLATE_NOOP("NormalDraw", "Ist H eine binomialverteilte Zufallsvariable mit den Parametern n und p, dann "
                   "ist H für große n annähernd normalverteilt mit den"),
    QT_TRANSLATE_NOOP("NormalDraw", "Parametern ~m und ~s.")};
}  // namespace

void PaintNormalHeading(Canvas& canvas) {
    DrawSymbolFormula(canvas, QCoreApplication::translate("NormalDraw", HeadingLines[0]), 10, 4, Navy, 12, true);
    DrawSymbolFormula(canvas, QCoreApplication::translate("NormalDraw", HeadingLines[1]), 10, 25, Navy, 12, true);
}

QString NormalHeadingText() {
    return FormulaPlainText(QCoreApplication::translate("NormalDraw", HeadingLines[0]) + QLatin1Char(' ') +
                            QCoreApplication::translate("NormalDraw", HeadingLines[1]));
}

QString NormalMuText(const NormalState& s) { return QStringLiteral("~m = ") + Fixed(s.NormalMu, 0); }

QString NormalSigmaText(const NormalState& s) { return QStringLiteral("~s = ") + Fixed(s.NormalSigma, 3); }

void PaintNormalMu(Canvas& canvas, const NormalState& s) {
    DrawSymbolFormula(canvas, NormalMuText(s), 15, 26, Navy, 12, true);
}

void PaintNormalSigma(Canvas& canvas, const NormalState& s) {
    DrawSymbolFormula(canvas, NormalSigmaText(s), 12, 26, Green, 12, true);
}

QString NormalResultText(const NormalState& s) {
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return {};
    const ProbabilityEvent& e = EventOf(s.NormalChoice);
    std::string lower, upper;
    if (e.entered) {
        lower = std::to_string(s.NormalLower);
        upper = std::to_string(s.NormalUpper);
    } else {
        lower = Fixed(NormalMuPlus(s.NormalMu, s.NormalSigma, e.sigmaLower), 2).toStdString();
        upper = Fixed(NormalMuPlus(s.NormalMu, s.NormalSigma, e.sigmaUpper), 2).toStdString();
    }
    return QString::fromStdString(EventText(e, lower, upper)) + QStringLiteral(" = ") +
           Fixed(NormalEventValue(s), 4);
}

int NormalResultX(int choice) {
    static const int x[8] = {12, 50, 35, 50, 50, 10, 10, 10};
    return IsEventChoice(choice) ? x[choice - 1] : 10;
}

void PaintNormalResult(Canvas& canvas, const NormalState& s) {
    const QString text = NormalResultText(s);
    if (text.isEmpty()) return;
    canvas.SetBrushClear();
    DrawSymbolFormula(canvas, text, NormalResultX(s.NormalChoice), 15, Maroon, 12, true);
}

QString NormalZText(float z) { return Dashed(Fixed(z, 2)); }

std::vector<PlacedText> NormalDialogCountTexts(const NormalState& s) {
    return {{QStringLiteral("n = %1").arg(s.NormalN), 5},
            {QStringLiteral("~m = ") + Fixed(s.NormalMu, 0, 5), 85},
            {QStringLiteral("~s = ") + Fixed(s.NormalSigma, 4), 160}};
}

void PaintNormalDialogCount(Canvas& canvas, const NormalState& s) {
    canvas.SetBrushClear();
    const std::vector<PlacedText> texts = NormalDialogCountTexts(s);
    const QColor colours[] = {Qt::black, Navy, Green};
    for (size_t i = 0; i < texts.size(); ++i)
        DrawSymbolFormula(canvas, texts[i].text, texts[i].x, 10, colours[i], 12, true);
}

std::vector<PlacedText> NormalDialogZTexts(int choice, const QString& lowerText, const QString& upperText,
                                           const NormalState& s) {
    if (!IsEventChoice(choice)) return {};
    std::vector<PlacedText> texts;
    // A field's z, or nothing while its text is empty or no whole number.
    auto field = [&](const QString& label, const QString& text, int x) {
        const std::optional<float> z = FieldZ(text.toStdString(), s.NormalMu, s.NormalSigma);
        if (z) texts.push_back({label + NormalZText(*z), x});
    };
    const ProbabilityEvent& e = EventOf(choice);
    if (e.entered) {
        if (e.shape == EventShape::Between) {
            field(QStringLiteral("z!1 = "), lowerText, 30);
            field(QStringLiteral("z!2 = "), upperText, 145);
        } else {
            field(QStringLiteral("z!1 = "), lowerText, 95);
        }
        return texts;
    }
    auto fixed = [](int m) {
        return (m < 0 ? QStringLiteral("–") : QStringLiteral("+")) + Fixed(std::abs(m), 2);
    };
    if (e.shape == EventShape::Between) {
        texts.push_back({QStringLiteral("z!1 = ") + fixed(e.sigmaLower), 40});
        texts.push_back({QStringLiteral("z!2 = ") + fixed(e.sigmaUpper), 145});
    } else {
        texts.push_back({QStringLiteral("z!1 = ") + fixed(e.sigmaLower), 95});
    }
    return texts;
}

void PaintNormalDialogZ(Canvas& canvas, int choice, const QString& lowerText, const QString& upperText,
                        const NormalState& s) {
    canvas.SetBrushClear();
    for (const PlacedText& t : NormalDialogZTexts(choice, lowerText, upperText, s))
        DrawFormula(canvas, t.text, t.x, 10, Maroon, 12, true);
}

QString NormalBoundsText(int choice, float mu, float sigma) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return {};
    const ProbabilityEvent& e = EventOf(choice);
    auto F = [&](int j) { return Dashed(Fixed(NormalMuPlus(mu, sigma, j), 2)).toStdString(); };
    return QString::fromStdString(EventText(e, F(e.sigmaLower), F(e.sigmaUpper)));
}

void PaintNormalDialogBounds(Canvas& canvas, int choice, const NormalState& s) {
    const QString text = NormalBoundsText(choice, s.NormalMu, s.NormalSigma);
    if (text.isEmpty()) return;
    canvas.SetBrushClear();
    DrawSymbolFormula(canvas, text, EventOf(choice).shape == EventShape::Between ? 50 : 80, 10, Qt::black, 12,
                      true);
}

QString NormalSummary(const NormalState& s) {
    QString text = QCoreApplication::translate("NormalDraw", "Standardnormalverteilung als Näherung der Binomialverteilung n = %1, p = %2; %3, %4")
                       .arg(s.NormalN)
                       .arg(Fixed(s.NormalP, 2), FormulaPlainText(NormalMuText(s)),
                            FormulaPlainText(NormalSigmaText(s)));
    const QString result = NormalResultText(s);
    if (!result.isEmpty()) {
        text += QCoreApplication::translate("NormalDraw", "; schraffiert: %1").arg(FormulaPlainText(result));
        const ProbabilityEvent& e = EventOf(s.NormalChoice);
        const QString z1 = FormulaPlainText(NormalZText(s.NormalZ1)), z2 = FormulaPlainText(NormalZText(s.NormalZ2));
        if (e.shape == EventShape::Between)
            text += QCoreApplication::translate("NormalDraw", ", z von %1 bis %2").arg(z1, z2);
        else
            text += QStringLiteral(", z %1 %2").arg(e.shape == EventShape::AtMost ? QStringLiteral("bis")
                                                                                   : QStringLiteral("ab"),
                                                    z1);
    }
    return text;
}

}  // namespace zenoval
