#pragma once
// The binomial module's figure from its state: the graph (with a part of the
// k axis when asked), its caption, result, table and summary.
#include "BinomialDraw.h"
#include "BinomialModel.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

class BinomialFigure final : public ModuleFigures {
public:
    explicit BinomialFigure(BinomialState state, KRange range = {}) : state_(std::move(state)), range_(range) {}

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

protected:
    // A part of the k axis is always laid out, also at the graph's own size.
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return !range_.Whole() || ModuleFigures::LaidOutAt(part, size);
    }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    BinomialState state_;
    KRange range_;
};

}  // namespace zenoval
