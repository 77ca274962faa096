/*
 * Turns one run of the wheel into a picture of its chart or table, a caption, rows of numbers and
 * a text summary. The methods read run_ and change nothing in it, so they need no order among
 * themselves. Painting and summaries hand the run on to the drawing functions, while the rows of
 * numbers are put together here from the same counts and percentages.
 */
#include "WheelFigure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "toolkit/Canvas.h"
#include "toolkit/Language.h"

namespace zenoval {

void WheelFigure::Paint(Canvas& canvas, ModulePart part, LayerCache* kept) const {
    canvas.SetBrushColor(Qt::white);
    if (part == ModulePart::Table)
        PaintWheelTable(canvas, run_.wheel, run_.repetitions, run_.current, run_.resultsPresent, kept);
    else
        PaintWheelChart(canvas, run_.wheel, run_.repetitions, run_.chartMaximum, run_.resultsPresent, kept);
}

void WheelFigure::PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const {
    if (part != ModulePart::Graph) return;
    // The chart's geometry scaled to the size; its labels set so large that
    // they come out at 8,5 points or more where the size is drawn at 1,6
    // pixels to the point (a label of T points at 96 dpi is 4/3 T pixels).
    const double scale = std::min(double(size.width()) / WheelChartSize.width(),
                                  double(size.height()) / WheelChartSize.height());
    // An empty size gives scale 0, which the label size below divides by.
    if (scale <= 0) return;
    constexpr double PixelsPerPoint = 1.6, LabelPoints = 8.5;
    // At full scale the labels need 8.5 * 1.6 * 0.75 = 10.2 points. A place of 293 by 293 has
    // scale 0.5 and gets ceil(20.4) = 21; above scale 0.85 the usual 12 is enough.
    const int textSize = std::max(12, static_cast<int>(std::ceil(LabelPoints * PixelsPerPoint * 0.75 / scale)));
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.scale(scale, scale);
    {
        // The inner block ends this second canvas before the painter's scaling is taken back.
        Canvas scaled(painter, canvas.GetMedium(), Qt::white);
        scaled.SetDocumentScheme(canvas.GetDocumentScheme());
        PaintWheelChartLabelled(scaled, run_.wheel, run_.repetitions, run_.chartMaximum, run_.resultsPresent, textSize);
    }
    painter.restore();
}

QString WheelFigure::Caption() const {
    return QCoreApplication::translate("WheelFigure", "Glücksrad mit Trefferwinkel %1°: %2 Drehungen, %3 Wiederholungen")
        .arg(run_.wheel.SectorAngle)
        .arg(run_.wheel.WheelSpins)
        .arg(run_.repetitions);
}

// A run without results gives no table at all, not one filled with zeros.
std::optional<CsvTable> WheelFigure::Table() const {
    if (!run_.resultsPresent) return std::nullopt;
    const WheelState& s = run_.wheel;
    // The cap keeps k inside the count and percentage arrays. Shares refer to the chosen N, not to
    // the repetitions done so far.
    const std::int32_t n = std::min<std::int32_t>(s.WheelSpins, WheelMaxSpins), N = run_.repetitions;
    const std::int32_t current = run_.current;
    // Divided last, so that 3 of 20 gives exactly the double nearest 15.
    auto share = [N](std::int32_t count) { return N > 0 ? 100.0 * count / N : 0.0; };
    CsvTable t;
    t.parameters = {{Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Modul")), Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Glücksrad"))},
                    {Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Winkel Treffer in Grad")), s.SectorAngle},
                    {Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Winkel Niete in Grad")), 360 - s.SectorAngle},
                    {"p", s.SectorAngle / 360.0},
                    {Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Drehungen n")), n},
                    {Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Wiederholungen")), N}};
    if (run_.seed) t.parameters.push_back({Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Startwert")), std::to_string(*run_.seed)});
    t.rows.push_back({"k", Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "H(k)")),
                      Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "h(k) in %")),
                      Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "P(H = k) in %"))});
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.rows.push_back({k, s.HitCounts[i], share(s.HitCounts[i]), s.HitPercent[i]});
    }
    // Each repetition adds one count, so the counts sum to current: a run halted at 50 of 200
    // shows 25 here. The last column is a fixed 100, since the binomial probabilities for 0..n sum
    // to one.
    t.rows.push_back({Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Summe")), current, share(current), 100});
    return t;
}

QString WheelFigure::Summary(ModulePart part) const {
    if (part == ModulePart::Table)
        return WheelTableSummary(run_.wheel, run_.repetitions, run_.current, run_.resultsPresent);
    return WheelChartSummary(run_.wheel, run_.chartMaximum, run_.resultsPresent);
}

}  // namespace zenoval
