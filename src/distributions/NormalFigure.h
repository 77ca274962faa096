#pragma once
// The normal module's figure from its state: the graph with the shaded
// event, its caption, result, table and summary.
#include "NormalDraw.h"
#include "NormalModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

// What a normal figure tells beside its state: for figures and sheets the
// event's bounds as k values, the result hidden, p as given.
struct NormalFigureOptions {
    bool boundValues = false;  // the event's bounds written as k values
    bool hideResult = false;   // the event shaded, but no result number in the caption
    QString pText;             // p as the caption writes it ("1/6"); empty: the state's hundredths
};

class NormalFigure final : public ModuleFigures {
public:
    explicit NormalFigure(NormalState state, NormalFigureOptions options = {})
        : state_(state), options_(std::move(options)) {}

    QString Title() const override { return QCoreApplication::translate("NormalWindow", "Normalverteilung"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph}; }
    QSize OwnSize(ModulePart) const override { return NormalGraphSize; }
    bool CanLayOut(ModulePart) const override { return true; }
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    QString Caption() const override;
    QString Result() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart part) const override;

    const NormalState& State() const { return state_; }

protected:
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    NormalState state_;
    NormalFigureOptions options_;
};

}  // namespace zenoval
