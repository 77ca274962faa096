#pragma once
// The Galton board's figure from a run: the board with its table, the
// caption, the table of numbers and the summary.
#include <QGuiApplication>
#include <QPalette>

#include "GaltonDraw.h"
#include "SimulationRuns.h"
#include <QCoreApplication>

#include "toolkit/ModuleFigures.h"

namespace zenoval {

class GaltonFigure final : public ModuleFigures {
public:
    // background: the window's, around the pins and the table.
    explicit GaltonFigure(GaltonRunState run, QColor background = QGuiApplication::palette().color(QPalette::Window))
        : run_(std::move(run)), background_(background) {}

    QString Title() const override { return QCoreApplication::translate("GaltonWindow", "Nagelbrett"); }
    std::vector<ModulePart> Parts() const override { return {ModulePart::Graph}; }
    QSize OwnSize(ModulePart) const override { return {GaltonBoxWidth, GaltonBoxHeight}; }
    // The screen's picture composes the ball from its pictures over the
    // board; a document draws it all as vectors.
    void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const override;
    // Drawn smaller than its own size the board is laid out for its place
    // (its table turned beside or under the pins), larger it is scaled.
    bool CanLayOut(ModulePart) const override { return true; }
    QString Caption() const override;
    std::optional<CsvTable> Table() const override;
    QString Summary(ModulePart part) const override;

    const GaltonRunState& Run() const { return run_; }

protected:
    // A document draws its own background.
    QColor Background(ModulePart, Medium medium) const override {
        return medium == Medium::Screen ? background_ : QColor();
    }
    bool LaidOutAt(ModulePart part, QSize size) const override {
        return size.width() < OwnSize(part).width() && size.height() < OwnSize(part).height();
    }
    void PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const override {
        DrawGaltonLaidOut(canvas, run_.board, background_, size);
    }

private:
    GaltonRunState run_;
    QColor background_;
};

// The binomial coefficients the board shows over its pins, row by row.
QString GaltonCoefficients(const GaltonBoard& b);

}  // namespace zenoval
