#include "WheelFigure.h"

#include <QCoreApplication>
#include <algorithm>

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

QString WheelFigure::Caption() const {
    return QCoreApplication::translate("WheelFigure", "Glücksrad mit Trefferwinkel %1°: %2 Drehungen, %3 Wiederholungen")
        .arg(run_.wheel.SectorAngle)
        .arg(run_.wheel.WheelSpins)
        .arg(run_.repetitions);
}

std::optional<CsvTable> WheelFigure::Table() const {
    if (!run_.resultsPresent) return std::nullopt;
    const WheelState& s = run_.wheel;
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
    t.rows.push_back({Tr("WheelFigure", QT_TRANSLATE_NOOP("WheelFigure", "Summe")), current, share(current), 100});
    return t;
}

QString WheelFigure::Summary(ModulePart part) const {
    if (part == ModulePart::Table)
        return WheelTableSummary(run_.wheel, run_.repetitions, run_.current, run_.resultsPresent);
    return WheelChartSummary(run_.wheel, run_.chartMaximum, run_.resultsPresent);
}

}  // namespace zenoval
