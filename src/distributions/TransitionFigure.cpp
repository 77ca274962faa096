/*
 * Turns a transition state and a view into a picture, a caption, a table for export and a text
 * summary. Without the fit option the numbers come from the state, whose single-precision table
 * must already be filled; with it the constructor computes a TransitionFit once, and painting,
 * table and summary read that instead. The methods are const and work on the members taken over at
 * construction, so a figure keeps its numbers while the window's own state moves on.
 */
#include "TransitionFigure.h"

#include <QCoreApplication>
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/Language.h"

namespace zenoval {
namespace {

// KScale leaves the switch by break, so the last return serves it and also any value outside the
// enum.
QString ViewName(TransitionView view) {
    switch (view) {
        case TransitionView::MuFixed: return QCoreApplication::translate("TransitionFigure", "μ fixiert");
        case TransitionView::ZScale: return QCoreApplication::translate("TransitionFigure", "μ und σ fixiert");
        case TransitionView::KScale: break;
    }
    return QCoreApplication::translate("TransitionFigure", "k-Skala");
}

}  // namespace

TransitionFigure::TransitionFigure(TransitionState state, TransitionView view, TransitionFigureOptions options)
    : state_(std::move(state)), view_(view), options_(std::move(options)) {
    // P() reads state_ and options_, so it may be called only after both are initialised. Without
    // the fit option fit_ stays empty and the other methods do not use its numbers.
    if (options_.fit) fit_ = TransitionFitOf(state_.TransitionN, P(), view_, state_.TransitionCurveVisible);
}

long double TransitionFigure::P() const {
    // Going through whole hundredths drops the error of the single: 0.3f is about 0.30000001,
    // while 30 / 100.0L is 0.3 to extended precision. An option of 0 counts as given, since only a
    // negative p means none.
    return options_.p >= 0 ? options_.p : Hundredths(state_.TransitionP) / 100.0L;
}

void TransitionFigure::Paint(Canvas& canvas, ModulePart part, LayerCache* kept) const {
    // A fitted figure takes the same route as a free size, with the window's own size put in; the
    // kept layers play no part there.
    if (options_.fit) {
        PaintLaidOut(canvas, part, TransitionGraphSize);
        return;
    }
    canvas.SetBrushColor(Qt::white);
    PaintTransitionGraph(canvas, state_, view_, kept, options_.range);
}

void TransitionFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    // The range matters only in the second branch, because a fitted graph brings its own span.
    // Neither branch keeps layers, so nullptr stands in for the cache.
    if (options_.fit)
        PaintTransitionFittedGraph(canvas, fit_, view_, state_.TransitionCurveVisible, size);
    else
        PaintTransitionGraph(canvas, state_, view_, nullptr, options_.range, size);
}

QString TransitionFigure::Caption() const {
    return QCoreApplication::translate("TransitionFigure", "Übergang zur Normalverteilung n = %1, p = %2, %3")
        .arg(state_.TransitionN)
        .arg(options_.pText.isEmpty() ? HundredthsText(Hundredths(state_.TransitionP)) : options_.pText, ViewName(view_));
}

std::optional<CsvTable> TransitionFigure::Table() const {
    if (options_.fit) return FittedTable();
    const TransitionState& s = state_;
    // The row loop indexes TransitionTable with k up to n, so n is held inside the table's bounds.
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
    // Recomputed from p in hundredths rather than summed from the single-precision table, whose
    // rounding errors would add up over the rows.
    const CumulativeColumns c = CumulativeOf(BinomialDistribution(n, Hundredths(s.TransitionP) / 100.0L));
    for (std::int32_t k = 0; k <= n; ++k) {
        // With n = 0 or p = 0 sigma is 0 and z has no value; the row then gets an empty cell
        // instead of a division by zero.
        const auto i = static_cast<std::size_t>(k);
        const float b = s.TransitionTable[i];
        // The first columns are computed from single-precision values and written as such.
        t.rows.push_back({k, b, static_cast<float>(sigma * b),
                          sigma > 0 ? CsvCell(static_cast<float>((k - mu) / sigma)) : CsvCell(),
                          static_cast<double>(c.atMost[i]), static_cast<double>(c.atLeast[i])});
    }
    return t;
}

CsvTable TransitionFigure::FittedTable() const {
    const TransitionFit& f = fit_;
    CsvTable t;
    t.parameters = {{Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "Modul")), Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "Übergang Binomial- zur Normalverteilung"))},
                    {"n", f.n},
                    {"p", static_cast<double>(f.p)},
                    {"μ", static_cast<double>(f.mu)},
                    {"σ", static_cast<double>(f.sigma)}};
    t.rows.push_back({"k", Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H = k)")),
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "σ·P(H = k)")), "z = (k − μ)/σ",
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H ≤ k)")),
                      Tr("TransitionFigure", QT_TRANSLATE_NOOP("TransitionFigure", "P(H ≥ k)"))});
    // The rows of the span around mu, every column from extended precision.
    const CumulativeColumns c = CumulativeOf(f.distribution);
    // The distribution and both cumulative columns run over 0..n, so k itself is the index even
    // when the span starts above 0. The cumulative values therefore include the terms left of the
    // first row.
    for (std::int32_t k = f.span.from; k <= f.span.to; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Holds a term that rounding has pushed just outside 0..1 within the range of a
        // probability.
        const long double b = std::clamp(f.distribution[i], 0.0L, 1.0L);
        t.rows.push_back({k, static_cast<double>(b), static_cast<double>(f.sigma * b),
                          f.sigma > 0 ? CsvCell(static_cast<double>((k - f.mu) / f.sigma)) : CsvCell(),
                          static_cast<double>(c.atMost[i]), static_cast<double>(c.atLeast[i])});
    }
    return t;
}

QString TransitionFigure::Summary(ModulePart) const {
    if (!options_.fit) return TransitionSummary(state_, view_);
    // The window's words, with n, p, mu and sigma of the figure.
    TransitionState shown = state_;
    // Only the copy is changed. p, mu and sigma are narrowed to single here because the state
    // stores them so; the fit keeps its extended values.
    shown.TransitionP = static_cast<float>(fit_.p);
    shown.TransitionMu = static_cast<float>(fit_.mu);
    shown.TransitionSigma = static_cast<float>(fit_.sigma);
    return TransitionSummary(shown, view_);
}

}  // namespace zenoval
