#include "TransitionFigure.h"

#include <QCoreApplication>
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/Language.h"

namespace zenoval {
namespace {

QString ViewName(TransitionView view) {
    switch (view) {
        case TransitionView::MuFixed: return QCoreApplication::translate("TransitionFigure", "μ fixiert");
        case TransitionView::ZScale: return QCoreApplication::translate("TransitionFigure", "μ und σ fixiert");
        case TransitionView::KScale: break;
    }
    return QCoreApplication::translate("TransitionFigure", "k-Skala");
}

}  // namespace

void TransitionFigure::Paint(Canvas& canvas, ModulePart, LayerCache* kept) const {
    canvas.SetBrushColor(Qt::white);
    PaintTransitionGraph(canvas, state_, view_, kept, range_);
}

void TransitionFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    PaintTransitionGraph(canvas, state_, view_, nullptr, range_, size);
}

QString TransitionFigure::Caption() const {
    return QCoreApplication::translate("TransitionFigure", "Übergang zur Normalverteilung n = %1, p = %2, %3")
        .arg(state_.TransitionN)
        .arg(HundredthsText(Hundredths(state_.TransitionP)), ViewName(view_));
}

std::optional<CsvTable> TransitionFigure::Table() const {
    const TransitionState& s = state_;
    const std::int32_t n = std::clamp(s.TransitionN, 0, BinomTableSize - 1);
    const long double mu = s.TransitionMu, sigma = s.TransitionSigma;
    CsvTable t;
    t.parameters = {{Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "Modul")), Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "Übergang Binomial- zur Normalverteilung"))},
                    {"n", n},
                    {"p", s.TransitionP},
                    {"μ", static_cast<float>(mu)},
                    {"σ", static_cast<float>(sigma)}};
    // The cumulative columns follow the old ones, summed in extended precision.
    t.rows.push_back({"k", Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H = k)")),
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "σ·P(H = k)")), "z = (k − μ)/σ",
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H ≤ k)")),
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H ≥ k)"))});
    const CumulativeColumns c = CumulativeOf(BinomialDistribution(n, Hundredths(s.TransitionP) / 100.0L));
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const float b = s.TransitionTable[i];
        // The first columns are computed from single-precision values and written as such.
        t.rows.push_back({k, b, static_cast<float>(sigma * b),
                          sigma > 0 ? CsvCell(static_cast<float>((k - mu) / sigma)) : CsvCell(),
                          static_cast<double>(c.atMost[i]), static_cast<double>(c.atLeast[i])});
    }
    return t;
}

QString TransitionFigure::Summary(ModulePart) const { return TransitionSummary(state_, view_); }

}  // namespace zenoval
