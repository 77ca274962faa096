#pragma once
// Writing a module's picture or table from the command line, without a window
// on the screen.
#include <QSize>
#include <memory>

#include "CommandLine.h"
#include "export/FigureExport.h"
#include "frame/ModuleWindow.h"

namespace zenoval {

// Carries out an export asked for with --export: builds the module's window
// offscreen with the request's values, runs a simulation to its end, and
// writes the file with the menu exports' safe writing. Needs a
// QApplication on the offscreen platform. Writes one German line to stderr
// on failure. Returns the exit status: 0 written, 1 not written.
int RunExport(const ExportRequest& request);

// The module's window built offscreen with a request's values (and its
// seed), run to its end: what an export and a sheet's figure start from.
std::unique_ptr<ModuleWindow> ExportWindow(const ExportRequest& request);

// The figure of an export: the window's graph box alone (--nur-grafik, with
// its k range) or its whole client area, drawn by the window's own routine.
// The distributions' graphs can be laid out afresh at another size.
struct ExportFigure {
    FigureDraw draw;
    QSize logical;
    FigureLayoutDraw drawAt;  // empty: the figure is only ever scaled
};
ExportFigure FigureOf(const ModuleWindow& window, const ExportRequest& request);

// The figure at its size in millimetres: laid out afresh where its own
// layout's labels would come out under 9 points (see FigureLayoutSize).
ExportFigure FigureLaidOut(const ExportFigure& figure, QSizeF millimetres);

// The physical size of a figure asked for with --breite/--hoehe/--dpi.
FigureGeometry GeometryOf(QSize logical, const FigureOptions& options);

}  // namespace zenoval
