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

// Reads the list, builds every figure in this one process and writes the
// sheet. Needs a QApplication on the offscreen platform. Returns the exit
// status: 0 written, 2 a bad list (nothing written), 1 the file could not be
// written; a line on stderr in the program's language for either failure.
int RunSheet(const SheetRequest& request);

}  // namespace zenoval
