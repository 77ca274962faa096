#pragma once
// The normal module's figure from its state: the graph with the shaded
// event, its caption, result, table and summary.
#include "NormalDraw.h"
#include "NormalModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

class NormalFigure final : public ModuleFigures {
public:
    explicit NormalFigure(NormalState state) : state_(state) {}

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
};

}  // namespace zenoval
