#pragma once
// Writing a module's picture or table from the command line, without a window
// on the screen.
#include <QSize>
#include <memory>

#include "CommandLine.h"
#include "distributions/BinomialFigure.h"
#include "export/FigureExport.h"
#include "frame/ModuleWindow.h"
#include "toolkit/ModuleFigures.h"

namespace zenoval {

// Carries out an export asked for with --export: a figure (--nur-grafik) or
// a table straight from the module's figures, the whole window's picture
// from the window built offscreen; writes the file with the menu exports'
// safe writing. Needs a QApplication on the offscreen platform. Writes one
// German line to stderr on failure. Returns the exit status: 0 written, 1
// not written.
int RunExport(const ExportRequest& request);

// The module's state made from a request's values the way its window takes
// them (the scroll bars, the menu's switches, what the dialogs hand back on
// OK), a simulation run to its end with the request's seed: what a figure
// export and a sheet's figure start from. No window is built.
std::unique_ptr<ModuleFigures> ExportFigures(const ExportRequest& request);
// The binomial figure's options of a request: its k range, fitted axes,
// cumulative part, hidden result and exact p.
BinomialFigureOptions BinomialOptionsOf(const ExportRequest& request);
// The part of the module a request's figure shows (--teil).
ModulePart PartOf(const ExportRequest& request);

// The module's window built offscreen with a request's values (and its
// seed), run to its end: what the whole window's picture is taken from.
std::unique_ptr<ModuleWindow> ExportWindow(const ExportRequest& request);

// The figure of an export: the module's part alone (--nur-grafik, with its
// k range), drawn by the routine its window's box paints with. The
// distributions' graphs can be laid out afresh at another size.
struct ExportFigure {
    FigureDraw draw;
    QSize logical;
    FigureLayoutDraw drawAt;  // empty: the figure is only ever scaled
};
ExportFigure FigureOf(std::shared_ptr<const ModuleFigures> figures, const ExportRequest& request);
// The same for a window built with ExportWindow: its whole client area
// without --nur-grafik, else the part from the request's figures.
ExportFigure FigureOf(const ModuleWindow& window, const ExportRequest& request);

// The figure at its size in millimetres: laid out afresh where its own
// layout's labels would come out under 9 points (see FigureLayoutSize).
ExportFigure FigureLaidOut(const ExportFigure& figure, QSizeF millimetres);

// The physical size of a figure asked for with --breite/--hoehe/--dpi.
FigureGeometry GeometryOf(QSize logical, const FigureOptions& options);

}  // namespace zenoval
