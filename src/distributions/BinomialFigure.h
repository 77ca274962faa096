#pragma once
// The binomial module's figure from its state: the graph (with a part of the
// k axis when asked, or laid out to its numbers), the cumulative graph, its
// caption, result, table and summary.
#include "BinomialDraw.h"
#include "BinomialModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

// How a binomial figure is laid out and what it tells, beside its state.
struct BinomialFigureOptions {
    KRange range;             // a part of the window's k axis (empty: all of it)
    bool fit = false;         // the axes laid out to the numbers (FitOf), any n up to 1000
    bool cumulative = false;  // the step function F(k) = P(H <= k) in place of the bars
    bool hideResult = false;  // the event marked, but no result number in caption or picture
    long double p = -1;       // p exactly (a fraction, or finer than hundredths); < 0: the state's hundredths
    QString pText;            // p as the caption writes it ("1/6"); empty: the state's hundredths
};

class BinomialFigure final : public ModuleFigures {
public:
    explicit BinomialFigure(BinomialState state, KRange range = {})
        : BinomialFigure(std::move(state), WithRange(range)) {}
    BinomialFigure(BinomialState state, BinomialFigureOptions options);

    QString Title() const override { return QCoreApplication::translate("BinomialWindow", "Binomialverteilung"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph}; }
    QSize OwnSize(ModulePart) const override { return BinomialGraphSize; }
    bool CanLayOut(ModulePart) const override { return true; }
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    QString Caption() const override;
    QString Result() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart part) const override;

    const BinomialState& State() const { return state_; }
    const BinomialFigureOptions& Options() const { return options_; }
    // p exactly, as the figure computes with it.
    long double P() const;
    // b(n; p; k) for k = 0..n in extended precision.
    const std::vector<long double>& Distribution() const { return fit_.distribution; }
    // The k the figure shows: the range, the fitted span or 0..n.
    KSpan ShownSpan() const;
    // The event's probability from the distribution in extended precision.
    long double EventProbability() const;

protected:
    // A part of the k axis, a fitted or cumulative graph is always laid out,
    // also at the graph's own size.
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return !options_.range.Whole() || options_.fit || options_.cumulative || ModuleFigures::LaidOutAt(part, size);
    }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    static BinomialFigureOptions WithRange(KRange range) {
        BinomialFigureOptions o;
        o.range = range;
        return o;
    }
    BinomialState state_;
    BinomialFigureOptions options_;
    BinomialFit fit_;
};

// Two or three binomial distributions on one axis (a comparison): the graph,
// a caption naming each, and their table side by side.
class BinomialComparisonFigure final : public ModuleFigures {
public:
    explicit BinomialComparisonFigure(std::vector<ComparedSeries> series) : series_(std::move(series)) {}

    QString Title() const override { return QCoreApplication::translate("BinomialWindow", "Binomialverteilung"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph}; }
    QSize OwnSize(ModulePart) const override { return BinomialGraphSize; }
    bool CanLayOut(ModulePart) const override { return true; }
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    QString Caption() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart) const override { return Caption(); }

    const std::vector<ComparedSeries>& Series() const { return series_; }

protected:
    bool LaidOutAt(ModulePart, QSize) const override { return true; }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    std::vector<ComparedSeries> series_;
};

}  // namespace zenoval
