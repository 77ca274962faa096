#pragma once
// A worksheet from the command line: zenoval --liste FILE --blatt SHEET.pdf
// [--titel T]. Each non-empty line of FILE (lines starting with # are
// comments) holds the options of one figure as on the command line without
// --export, plus --tabelle for its numbers under it.
#include <QString>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "export/Sheet.h"

namespace zenoval {

class ModuleFigures;
class ModuleWindow;

// One figure of a list and the number of its line.
struct SheetLine {
    int line = 0;
    ExportRequest request;
};
// The figures of a list's text, or the one line in the program's language (with "zenoval: ")
// that names the list and the first bad line. listName is the file's name
// as given on the command line.
std::variant<std::vector<SheetLine>, std::string> SheetRequests(const std::string& listText,
                                                               const std::string& listName);

// A figure's caption after "Abb. N: ": the module and its values, and the
// result the window shows ("Binomialverteilung n = 40, p = 0,5; P(H ≤ 16) = 0,1341").
QString FigureCaption(const ModuleFigures& figures);
// The same for a window built with ExportWindow: the caption of the
// request's values.
QString FigureCaption(const ModuleWindow& window, const ExportRequest& request);

// The figures of a sheet's lines, each with its caption ("Abb. N: …", or
// "Aufgabe N: …" with exerciseNumbers; a line's --beschriftung in place of
// the generated text) and its table. A solutions sheet shows every result
// the lines hide (--ohne-ergebnis), also after a caption of its own, and
// each table with its cumulative columns.
std::vector<SheetFigure> SheetFigures(const std::vector<SheetLine>& lines, bool exerciseNumbers, bool solutions,
                                      DocumentScheme scheme = DocumentScheme::Colour);
// A figure's caption on a sheet: its label and number, then its text.
QString SheetCaption(const ModuleFigures& figures, const ExportRequest& request, int number, bool exerciseNumbers,
                     bool solution);

// Reads the list, builds every figure in this one process and writes the
// sheet. Needs a QApplication on the offscreen platform. Returns the exit
// status: 0 written, 2 a bad list (nothing written), 1 the file could not be
// written; a line on stderr in the program's language for either failure.
int RunSheet(const SheetRequest& request);

}  // namespace zenoval
