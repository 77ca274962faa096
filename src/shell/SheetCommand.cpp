/*
 * Turns a list of figure options into a PDF worksheet and, if asked for, a second one with
 * solutions. The list text is parsed into requests that keep their line numbers, each request is
 * built into a recorded picture with caption and table, and the whole set is laid out and written.
 * Parsing stops at the first bad line, before any figure is built. Figures and lines stay in the
 * same order, so an index into one is an index into the other. The solutions sheet is built afresh
 * from the same lines, and only after the first sheet has been written.
 */
#include "SheetCommand.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunExport.h"
#include "commandline/Options.h"
#include "distributions/BinomialFigure.h"
#include "export/FileWriter.h"
#include "export/Sheet.h"
#include "frame/ModuleWindow.h"
#include "toolkit/FormulaText.h"
#include "toolkit/Language.h"

namespace zenoval {
namespace {

// Returns the status as well as printing, so that a caller can print its message and leave in one
// return statement.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return BadCommandLineStatus;
}

}  // namespace

// The variant holds the requests only if the whole list is good; otherwise it holds the finished
// message, which the caller prints unchanged.
std::variant<std::vector<SheetLine>, std::string> SheetRequests(const std::string& listText,
                                                               const std::string& listName) {
    std::vector<SheetLine> requests;
    std::istringstream lines(listText);
    std::string line;
    int number = 0;
    const std::string where = QuotedUserText(listName);
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in a message is the one an editor
        // shows.
        ++number;
        // A UTF-8 byte order mark would otherwise become part of the first word and hide a leading
        // # or option.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::optional<std::vector<std::string>> words = SplitSheetLine(line);
        if (!words)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Ein Anführungszeichen ist nicht geschlossen."),
                     {where, std::to_string(number)});
        // The emptiness test has to come first, since a blank line has no word 0 to look at.
        if (words->empty() || (*words)[0].rfind('#', 0) == 0) continue;
        const CommandLine figure = ParseSheetLine(*words);
        // A line that parses to anything but an export is refused too, as is an export that came
        // without its request.
        if (figure.action != CommandLine::Action::Export || !figure.exportRequest)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: %3"),
                     {where, std::to_string(number), figure.error});
        requests.push_back({number, *figure.exportRequest});
        // Tested after the push, so the message names the line of the first figure beyond the
        // limit; exactly MaxSheetFigures figures still pass.
        if (int(requests.size()) > MaxSheetFigures)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Auf ein Blatt passen höchstens %3 Abbildungen."),
                     {where, std::to_string(number), std::to_string(MaxSheetFigures)});
    }
    if (requests.empty()) return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 enthält keine Abbildung."), {where});
    return requests;
}

QString FigureCaption(const ModuleFigures& figures) { return figures.Caption(); }

// The window only selects this overload. The figures are built again from the request, which runs
// a simulation a second time.
QString FigureCaption(const ModuleWindow&, const ExportRequest& request) { return ExportFigures(request)->Caption(); }

// Starts from the window's own table if there is a window, else from the figures' table, then cuts
// rows and after that columns. An empty result means no table: none was asked for, or the module
// has none. Hiding the result cuts a row of four cells to its first two and leaves a row of two as
// it is.
std::vector<QStringList> FigureTable(const ModuleFigures& figures, const ModuleWindow* window, const ExportRequest& request,
                                     bool solution) {
    const FigureOptions& o = request.figure;
    if (!o.table) return {};
    std::optional<CsvTable> table = window ? window->CsvExport() : figures.Table();
    if (!table) return {};
    // An explicit k range wins over the fitted axes. Without one, fitted axes limit the rows to
    // the span the graph shows, which only a binomial figure can tell; other modules keep their
    // full table.
    if (o.kRange) {
        table = RowsOfKRange(*table, o.kRange->from, o.kRange->to);
    } else if (o.fitAxes) {
        if (const auto* b = dynamic_cast<const BinomialFigure*>(&figures)) {
            const KSpan span = b->ShownSpan();
            table = RowsOfKRange(*table, span.from, span.to);
        }
    }
    // An exercise keeps the probabilities of single values; its sums are for the solutions.
    if (o.hideResult && !solution)
        for (CsvRow& row : table->rows)
            if (row.size() > 2) row.resize(2);
    return SheetTable(*table);
}

QString SheetCaption(const ModuleFigures& figures, const ExportRequest& request, int number, bool exerciseNumbers,
                     bool solution) {
    // The label is translated as a whole with its number, so a translation can place the number
    // where it needs it.
    const QString label = exerciseNumbers ? QCoreApplication::translate("SheetCommand", "Aufgabe %1").arg(number)
                                          : QCoreApplication::translate("SheetCommand", "Abb. %1").arg(number);
    QString text = request.figure.caption.empty() ? FigureCaption(figures) : QString::fromStdString(request.figure.caption);
    // A solution names the result also under a caption of the teacher's own.
    if (solution && !request.figure.caption.empty() && !figures.Result().isEmpty())
        text += QStringLiteral("; ") + FormulaPlainText(figures.Result());
    return QCoreApplication::translate("SheetCommand", "%1: %2").arg(label, text);
}

std::vector<SheetFigure> SheetFigures(const std::vector<SheetLine>& lines, bool exerciseNumbers, bool solutions,
                                      DocumentScheme scheme) {
    std::vector<SheetFigure> figures;
    int number = 0;
    // Each line is copied because its request is changed below; the caller's list must stay as
    // read, since the solutions sheet starts from it again.
    for (SheetLine line : lines) {
        // Has to precede ExportFigures and ExportWindow, which take the hidden result from the
        // request.
        if (solutions) line.request.figure.hideResult = false;
        line.request.figure.scheme = scheme;
        const ExportRequest& figureRequest = line.request;
        // Built even when the picture comes from a window, because the caption and the fitted k
        // span are taken from it.
        const std::shared_ptr<const ModuleFigures> module = ExportFigures(figureRequest);
        // A figure alone comes from the module's figures; the whole window's
        // picture from the window, built for it alone.
        std::unique_ptr<ModuleWindow> window;
        if (!figureRequest.figure.graphOnly) window = ExportWindow(figureRequest);
        const ExportFigure figure = window ? FigureOf(*window, figureRequest) : FigureOf(module, figureRequest);
        SheetFigure sheetFigure;
        sheetFigure.logical = figure.logical;
        sheetFigure.drawAt = figure.drawAt;
        {
            // The inner block ends the painter before the picture is moved into the list; a
            // QPicture is complete only once its painter has finished.
            QPainter recorder(&sheetFigure.picture);
            recorder.fillRect(QRect(QPoint(), figure.logical), Qt::white);
            figure.draw(recorder, Medium::Document);
        }
        const FigureOptions& o = figureRequest.figure;
        // Left unset when neither width nor height was given, so that the sheet's layout is not
        // bound by a size nobody asked for.
        if (o.width || o.height) sheetFigure.largestMm = GeometryOf(figure.logical, o).millimetres;
        sheetFigure.caption = SheetCaption(*module, figureRequest, ++number, exerciseNumbers, solutions);
        sheetFigure.table = FigureTable(*module, window.get(), figureRequest, solutions);
        figures.push_back(std::move(sheetFigure));
    }
    return figures;
}

namespace {

// Writes one sheet; 0 written, else the exit status after its line on stderr.
int WriteSheet(const QString& title, const std::vector<SheetFigure>& figures, const std::vector<SheetLine>& lines,
               const std::string& listPath, const std::string& path) {
    // Stays -1 unless SheetPdf reports the index of a figure whose table does not fit; that index
    // then finds the list line to name.
    int tooLong = -1;
    const QByteArray pdf = SheetPdf(title, figures, &tooLong);
    if (tooLong >= 0)
        return Refuse(Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Die Tabelle passt nicht unter die Abbildung; --k-von und --k-bis kürzen sie, weniger Abbildungen geben ihr mehr Platz."),
                        {QuotedUserText(listPath), std::to_string(lines[std::size_t(tooLong)].line)}));
    // Preset for the case of an empty document, where the && below skips the writing and leaves
    // the target file alone. If the writing itself fails, WriteFileBytes has the chance to put its
    // own reason here.
    QString error = QCoreApplication::translate("SheetCommand", "Das PDF-Dokument konnte nicht erzeugt werden.");
    if (!pdf.isEmpty() &&
        // The name as the file system has it, whatever its bytes.
        WriteFileBytes(pdf, PathFromNative(QByteArray::fromStdString(path)), &error))
        return 0;
    // One line: the reason's own line break becomes a space.
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", TerminalLine(reason).c_str());
    return 1;
}

}  // namespace

int RunSheet(const SheetRequest& request) {
    // An empty list (or /dev/null) is read as such; a folder or a file that
    // cannot be opened is unreadable.
    std::error_code isFolder;
    std::ifstream file(request.listPath, std::ios::binary);
    std::ostringstream text;
    // The peek keeps an empty file apart from a failed read: streaming a buffer that yields no
    // characters sets the fail bit, so without it an empty list would be reported as unreadable.
    // The error_code overload keeps is_directory from throwing.
    if (std::filesystem::is_directory(request.listPath, isFolder) || !file ||
        (file.peek() != std::ifstream::traits_type::eof() && !(text << file.rdbuf())) || file.bad())
        return Refuse(Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 lässt sich nicht lesen."),
                        {QuotedUserText(request.listPath)}));
    const auto requests = SheetRequests(text.str(), request.listPath);
    if (const auto* problem = std::get_if<std::string>(&requests)) return Refuse(*problem);
    const std::vector<SheetLine>& lines = std::get<std::vector<SheetLine>>(requests);
    const QString title = QString::fromStdString(request.title);
    // Checked before any figure is built, so a title that is too long does not cost the time of
    // the simulations.
    if (!SheetTitleFits(title))
        return Refuse(Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: %1: Der Titel ist länger als zwei Zeilen des Blatts."),
                        {commandline::Shown("--titel")}));
    const int written = WriteSheet(title, SheetFigures(lines, request.exerciseNumbers, false, request.scheme), lines, request.listPath,
                                   request.sheetPath);
    // If the first sheet fails, its status is returned and no solutions are tried. If only the
    // solutions fail, the first sheet stays on disk.
    if (written != 0 || request.solutionsPath.empty()) return written;
    // Without a title the default word stands in, so that the heading does not begin with the
    // dash.
    const QString solutionsTitle =
        (title.isEmpty() ? QCoreApplication::translate("Sheet", "Arbeitsblatt") : title) +
        QCoreApplication::translate("SheetCommand", " – Lösungen");
    return WriteSheet(solutionsTitle, SheetFigures(lines, request.exerciseNumbers, true, request.scheme), lines, request.listPath,
                      request.solutionsPath);
}

}  // namespace zenoval
