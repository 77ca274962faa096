#pragma once
// The transition module's figure from its state and view: the graph (with a
// part of the k axis in view 1 when asked), its caption, table and summary.
#include "TransitionDraw.h"
#include "TransitionModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

class TransitionFigure final : public ModuleFigures {
public:
    TransitionFigure(TransitionState state, TransitionView view, KRange range = {})
        : state_(std::move(state)), view_(view), range_(range) {}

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

protected:
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return !range_.Whole() || ModuleFigures::LaidOutAt(part, size);
    }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    TransitionState state_;
    TransitionView view_;
    KRange range_;
};

}  // namespace zenoval
