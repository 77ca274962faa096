/*
 * Serves picture, caption, result line, CSV table and plain-text summary for binomial figures. The
 * single figure computes its distribution once, in the constructor; the fitted and cumulative
 * pictures, the event probability and the table read it from there. The options choose the route:
 * the plain graph goes through the window's own drawing and text functions, the others are laid
 * out to a given size. The comparison figure holds ready-made series and is laid out in every
 * case.
 */
#include "BinomialFigure.h"

#include <QCoreApplication>
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/Language.h"

namespace zenoval {

BinomialFigure::BinomialFigure(BinomialState state, BinomialFigureOptions options)
    : state_(std::move(state)), options_(std::move(options)) {
    // P() reads state_ and options_, so the fit is computed in the body, after both have been
    // moved into place.
    fit_ = FitOf(state_.BinomialN, P());
}

// Without an exact p the state's float is brought back to whole hundredths and divided in extended
// precision: 0.35 becomes 35 and then 35 / 100.0L, which keeps the float's rounding error out of
// the distribution. A p of exactly 0 counts as given.
long double BinomialFigure::P() const {
    return options_.p >= 0 ? options_.p : Hundredths(state_.BinomialP) / 100.0L;
}

KSpan BinomialFigure::ShownSpan() const {
    if (!options_.range.Whole()) return {options_.range.from, options_.range.to};
    if (options_.fit) return fit_.span;
    return {0, state_.BinomialN};
}

// Adds up the kept distribution over the k that belong to the event. A sum of rounded terms can
// end a hair above 1, hence the clamp before the value is written as a probability.
long double BinomialFigure::EventProbability() const {
    const BinomialState& s = state_;
    long double sum = 0;
    for (std::int32_t k = 0; k <= s.BinomialN; ++k)
        if (EventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k))
            sum += fit_.distribution[static_cast<std::size_t>(k)];
    return std::clamp(sum, 0.0L, 1.0L);
}

void BinomialFigure::Paint(Canvas& canvas, ModulePart part, LayerCache* kept) const {
    if (options_.fit || options_.cumulative) {
        PaintLaidOut(canvas, part, BinomialGraphSize);
        return;
    }
    canvas.SetBrushColor(Qt::white);
    PaintBinomialGraph(canvas, state_, kept, options_.range);
}

void BinomialFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    const BinomialFrame frame = BinomialFrameOf(size);
    // Cumulative is tested first and so wins when fit is set too; fit then still has its say
    // through ShownSpan, which gives the fitted span.
    if (options_.cumulative) {
        PaintBinomialCumulative(canvas, state_, fit_.distribution, ShownSpan(), !options_.hideResult, frame);
    } else if (options_.fit) {
        // The method is const, so a copy takes the shown span; its y scale stays the one fitted to
        // the whole distribution, also when a range hides the peak.
        BinomialFit fit = fit_;
        fit.span = ShownSpan();
        PaintBinomialFittedGraph(canvas, state_, fit, frame);
    } else {
        PaintBinomialGraph(canvas, state_, nullptr, options_.range, frame);
    }
}

QString BinomialFigure::Caption() const {
    const QString p = options_.pText.isEmpty() ? HundredthsText(Hundredths(state_.BinomialP)) : options_.pText;
    const QString values =
        options_.cumulative
            ? QCoreApplication::translate("BinomialFigure", "Verteilungsfunktion der Binomialverteilung n = %1, p = %2")
                  .arg(state_.BinomialN)
                  .arg(p)
            : QCoreApplication::translate("BinomialFigure", "Binomialverteilung n = %1, p = %2").arg(state_.BinomialN).arg(p);
    const QString result = Result();
    return result.isEmpty() ? values : QStringLiteral("%1; %2").arg(values, FormulaPlainText(result));
}

QString BinomialFigure::Result() const {
    if (options_.hideResult) return {};
    // The window's own text serves the plain graph with p in hundredths. The other cases compute
    // from the kept distribution, which follows an exact p.
    if (!options_.fit && !options_.cumulative && options_.p < 0) return BinomialResultText(state_);
    if (!state_.BinomialResultValid || !IsEventChoice(state_.BinomialChoice)) return {};
    return EventResultLine(EventOf(state_.BinomialChoice), state_.BinomialLower, state_.BinomialUpper,
                           FixedText(EventProbability(), 4, 7));
}

std::optional<CsvTable> BinomialFigure::Table() const {
    const BinomialState& s = state_;
    const std::int32_t n = std::max(0, s.BinomialN);
    CsvTable t;
    const bool exactP = options_.p >= 0;
    t.parameters = {{Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Modul")), Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Binomialverteilung"))},
                    {"n", n},
                    exactP ? CsvRow{"p", static_cast<double>(P())} : CsvRow{"p", s.BinomialP}};
    if (s.BinomialResultValid && IsEventChoice(s.BinomialChoice) && !options_.hideResult) {
        const std::string event = EventPlainText(EventOf(s.BinomialChoice), std::to_string(s.BinomialLower),
                                                 std::to_string(s.BinomialUpper));
        t.parameters.push_back({Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Ereignis")), event});
        t.parameters.push_back({Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Ergebnis")), static_cast<double>(EventProbability())});
    }
    // The cumulative columns follow the old ones, so readers of the first
    // two columns keep working.
    t.rows.push_back({"k", Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "P(H = k)")),
                      Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "P(H ≤ k)")),
                      Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "P(H ≥ k)"))});
    const CumulativeColumns c = CumulativeOf(fit_.distribution);
    // Lists every k from 0 to n, whatever range or span the picture shows; the distribution must
    // hold n + 1 values.
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.rows.push_back({k, static_cast<double>(std::clamp(fit_.distribution[i], 0.0L, 1.0L)),
                          static_cast<double>(c.atMost[i]), static_cast<double>(c.atLeast[i])});
    }
    return t;
}

QString BinomialFigure::Summary(ModulePart) const {
    // A hidden result has to take the caption, which leaves the number out.
    if (!options_.fit && !options_.cumulative && options_.p < 0 && !options_.hideResult) return BinomialSummary(state_);
    return Caption();
}

void BinomialComparisonFigure::Paint(Canvas& canvas, ModulePart part, LayerCache*) const {
    PaintLaidOut(canvas, part, BinomialGraphSize);
}

void BinomialComparisonFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    PaintBinomialComparison(canvas, series_, BinomialFrameOf(size));
}

QString BinomialComparisonFigure::Caption() const {
    QStringList labels;
    for (const ComparedSeries& one : series_) labels.push_back(one.label);
    return QCoreApplication::translate("BinomialFigure", "Vergleich der Binomialverteilungen %1").arg(labels.join(QStringLiteral("; ")));
}

std::optional<CsvTable> BinomialComparisonFigure::Table() const {
    CsvTable t;
    t.parameters = {{Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Modul")),
                     Tr("BinomialFigure", QT_TRANSLATE_NOOP("BinomialFigure", "Vergleich der Binomialverteilungen"))}};
    CsvRow header{"k"};
    // The longest distribution sets the number of rows. Shorter ones are filled with 0, the
    // probability of a k above their n: with n = 20 beside n = 50 there are 51 rows, and the first
    // series holds 0 from k = 21 on.
    std::size_t size = 0;
    for (const ComparedSeries& one : series_) {
        header.push_back("P(H = k), " + one.label.toStdString());
        size = std::max(size, one.distribution.size());
    }
    t.rows.push_back(header);
    for (std::size_t k = 0; k < size; ++k) {
        CsvRow row{static_cast<long long>(k)};
        for (const ComparedSeries& one : series_)
            row.push_back(k < one.distribution.size() ? CsvCell(static_cast<double>(std::clamp(one.distribution[k], 0.0L, 1.0L)))
                                                      : CsvCell(0.0));
        t.rows.push_back(row);
    }
    return t;
}

}  // namespace zenoval
