#pragma once
// The wheel of fortune's figures from a run: the bar chart and the table,
// the caption, the table of numbers and the summaries.
#include "WheelDraw.h"
#include "SimulationRuns.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

class WheelFigure final : public ModuleFigures {
public:
    explicit WheelFigure(WheelRunState run) : run_(std::move(run)) {}

    // The chart (ModulePart::Graph) and the table.
    QString Title() const override { return QCoreApplication::translate("WheelWindow", "Glücksrad"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph, ModulePart::Table}; }
    QSize OwnSize(ModulePart part) const override {
        return part == ModulePart::Table ? WheelTableSize : WheelChartSize;
    }
    // The chart can be laid out for a small place (its labels set larger),
    // the table is only scaled.
    bool CanLayOut(ModulePart part) const override { return part == ModulePart::Graph; }
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    QString Caption() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart part) const override;

    const WheelRunState& Run() const { return run_; }

protected:
    // Laid out only where it is drawn smaller than its own size; larger, its
    // labels grow with it.
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return CanLayOut(part) && size.width() < OwnSize(part).width() && size.height() < OwnSize(part).height();
    }
    void PaintLaidOut(Canvas& canvas, ModulePart part, QSize size) const override;

private:
    WheelRunState run_;
};

}  // namespace zenoval
