#include "SheetCommand.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunExport.h"
#include "export/FileWriter.h"
#include "export/Sheet.h"
#include "frame/ModuleWindow.h"
#include "toolkit/FormulaText.h"
#include "toolkit/Language.h"

namespace zenoval {
namespace {

int Refuse(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return BadCommandLineStatus;
}

}  // namespace

std::variant<std::vector<SheetLine>, std::string> SheetRequests(const std::string& listText,
                                                               const std::string& listName) {
    std::vector<SheetLine> requests;
    std::istringstream lines(listText);
    std::string line;
    int number = 0;
    const std::string where = QuotedUserText(listName);
    while (std::getline(lines, line)) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::optional<std::vector<std::string>> words = SplitSheetLine(line);
        if (!words)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Ein Anführungszeichen ist nicht geschlossen."),
                     {where, std::to_string(number)});
        if (words->empty() || (*words)[0].rfind('#', 0) == 0) continue;
        const CommandLine figure = ParseSheetLine(*words);
        if (figure.action != CommandLine::Action::Export || !figure.exportRequest)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: %3"),
                     {where, std::to_string(number), figure.error});
        requests.push_back({number, *figure.exportRequest});
        if (int(requests.size()) > MaxSheetFigures)
            return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Auf ein Blatt passen höchstens %3 Abbildungen."),
                     {where, std::to_string(number), std::to_string(MaxSheetFigures)});
    }
    if (requests.empty()) return Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 enthält keine Abbildung."), {where});
    return requests;
}

QString FigureCaption(const ModuleFigures& figures) { return figures.Caption(); }

QString FigureCaption(const ModuleWindow&, const ExportRequest& request) { return ExportFigures(request)->Caption(); }

int RunSheet(const SheetRequest& request) {
    // An empty list (or /dev/null) is read as such; a folder or a file that
    // cannot be opened is unreadable.
    std::error_code isFolder;
    std::ifstream file(request.listPath, std::ios::binary);
    std::ostringstream text;
    if (std::filesystem::is_directory(request.listPath, isFolder) || !file ||
        (file.peek() != std::ifstream::traits_type::eof() && !(text << file.rdbuf())) || file.bad())
        return Refuse(Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 lässt sich nicht lesen."),
                        {QuotedUserText(request.listPath)}));
    const auto requests = SheetRequests(text.str(), request.listPath);
    if (const auto* problem = std::get_if<std::string>(&requests)) return Refuse(*problem);

    std::vector<SheetFigure> figures;
    int number = 0;
    const std::vector<SheetLine>& lines = std::get<std::vector<SheetLine>>(requests);
    for (auto [line, figureRequest] : lines) {
        figureRequest.figure.scheme = request.scheme;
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
            QPainter recorder(&sheetFigure.picture);
            recorder.fillRect(QRect(QPoint(), figure.logical), Qt::white);
            figure.draw(recorder, Medium::Document);
        }
        const FigureOptions& o = figureRequest.figure;
        if (o.width || o.height) sheetFigure.largestMm = GeometryOf(figure.logical, o).millimetres;
        sheetFigure.caption =
            QCoreApplication::translate("SheetCommand", "Abb. %1: %2").arg(++number).arg(FigureCaption(*module));
        if (o.table)
            if (const std::optional<CsvTable> table = window ? window->CsvExport() : module->Table())
                sheetFigure.table =
                    SheetTable(o.kRange ? RowsOfKRange(*table, o.kRange->from, o.kRange->to) : *table);
        figures.push_back(std::move(sheetFigure));
    }
    int tooLong = -1;
    const QByteArray pdf = SheetPdf(QString::fromStdString(request.title), figures, &tooLong);
    if (tooLong >= 0)
        return Refuse(Tr("SheetCommand", QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Die Tabelle passt nicht unter die Abbildung; --k-von und --k-bis kürzen sie, weniger Abbildungen geben ihr mehr Platz."),
                        {QuotedUserText(request.listPath), std::to_string(lines[std::size_t(tooLong)].line)}));
    QString error = QCoreApplication::translate("SheetCommand", "Das PDF-Dokument konnte nicht erzeugt werden.");
    if (!pdf.isEmpty() &&
        // The name as the file system has it, whatever its bytes.
        WriteFileBytes(pdf, PathFromNative(QByteArray::fromStdString(request.sheetPath)), &error))
        return 0;
    // One line: the reason's own line break becomes a space.
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", TerminalLine(reason).c_str());
    return 1;
}

}  // namespace zenoval
