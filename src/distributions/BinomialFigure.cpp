#include "BinomialFigure.h"

#include <QCoreApplication>
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/Language.h"

namespace zenoval {

void BinomialFigure::Paint(Canvas& canvas, ModulePart, LayerCache* kept) const {
    canvas.SetBrushColor(Qt::white);
    PaintBinomialGraph(canvas, state_, kept, range_);
}

void BinomialFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    PaintBinomialGraph(canvas, state_, nullptr, range_, BinomialFrameOf(size));
}

QString BinomialFigure::Caption() const {
    const QString values = QCoreApplication::translate("BinomialFigure", "Binomialverteilung n = %1, p = %2")
                               .arg(state_.BinomialN)
                               .arg(HundredthsText(Hundredths(state_.BinomialP)));
    const QString result = Result();
    return result.isEmpty() ? values : QStringLiteral("%1; %2").arg(values, FormulaPlainText(result));
}

QString BinomialFigure::Result() const { return BinomialResultText(state_); }

std::optional<CsvTable> BinomialFigure::Table() const {
    const BinomialState& s = state_;
    const std::int32_t n = std::clamp(s.BinomialN, 0, BinomTableSize - 1);
    CsvTable t;
    t.parameters = {{Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Modul")), Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Binomialverteilung"))}, {"n", n}, {"p", s.BinomialP}};
    if (s.BinomialResultValid && IsEventChoice(s.BinomialChoice)) {
        const std::string event = EventPlainText(EventOf(s.BinomialChoice), std::to_string(s.BinomialLower),
                                                 std::to_string(s.BinomialUpper));
        t.parameters.push_back({Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Ereignis")), event});
        t.parameters.push_back({Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Ergebnis")), static_cast<double>(BinomialEventProbability(s))});
    }
    t.rows.push_back({"k", Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "P(H = k)"))});
    for (std::int32_t k = 0; k <= n; ++k)
        t.rows.push_back({k, s.BinomialTable[static_cast<std::size_t>(k)]});
    return t;
}

QString BinomialFigure::Summary(ModulePart) const { return BinomialSummary(state_); }

}  // namespace zenoval
