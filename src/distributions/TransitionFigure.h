#pragma once
// The transition module's figure from its state and view: the graph (with a
// part of the k axis in view 1 when asked), its caption, table and summary.
#include "TransitionDraw.h"
#include "TransitionModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

// How a transition figure is laid out beside its state and view.
struct TransitionFigureOptions {
    KRange range;        // a part of view 1's k axis (empty: the window's)
    bool fit = false;    // laid out to its numbers (TransitionFitOf): any n up to 1000, p exactly
    long double p = -1;  // p exactly (a fraction, or finer than hundredths); < 0: the state's hundredths
    QString pText;       // p as the caption writes it ("1/6"); empty: the state's hundredths
};

class TransitionFigure final : public ModuleFigures {
public:
    TransitionFigure(TransitionState state, TransitionView view, KRange range = {})
        : TransitionFigure(std::move(state), view, WithRange(range)) {}
    // Laid out to its numbers, the figure computes its own table from n and
    // p; the state's table (n <= 100) is not read.
    TransitionFigure(TransitionState state, TransitionView view, TransitionFigureOptions options);

    QString Title() const override { return QCoreApplication::translate("TransitionWindow", "Von der Binomialverteilung zur Normalverteilung"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph}; }
    QSize OwnSize(ModulePart) const override { return TransitionGraphSize; }
    bool CanLayOut(ModulePart) const override { return true; }
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    QString Caption() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart part) const override;

    const TransitionState& State() const { return state_; }
    TransitionView View() const { return view_; }
    const TransitionFigureOptions& Options() const { return options_; }
    // p exactly, as the figure computes with it.
    long double P() const;
    // The numbers a figure laid out to them draws (empty otherwise).
    const TransitionFit& Fit() const { return fit_; }

protected:
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return !options_.range.Whole() || options_.fit || ModuleFigures::LaidOutAt(part, size);
    }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    static TransitionFigureOptions WithRange(KRange range) {
        TransitionFigureOptions o;
        o.range = range;
        return o;
    }
    CsvTable FittedTable() const;
    TransitionState state_;
    TransitionView view_;
    TransitionFigureOptions options_;
    TransitionFit fit_;
};

}  // namespace zenoval
