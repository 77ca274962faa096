#include "SheetCommand.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "RunExport.h"
#include "distributions/BinomialDraw.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalU.h"
#include "export/FileWriter.h"
#include "export/Sheet.h"
#include "frame/ModuleWindow.h"
#include "toolkit/FontU.h"

namespace zenoval {
namespace {

// p of whole hundredths as a person writes it: "0,5", "0,25", "1".
QString PText(std::int32_t hundredths) {
    QString text = QString::number(hundredths / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ViewName(int view) {
    switch (view) {
        case 2: return QStringLiteral("μ fixiert");
        case 3: return QStringLiteral("μ und σ fixiert");
        default: return QStringLiteral("k-Skala");
    }
}

QString WithResult(const QString& values, const QString& resultMarkup) {
    if (resultMarkup.isEmpty()) return values;
    return QStringLiteral("%1; %2").arg(values, FormulaPlainText(resultMarkup));
}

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
            return "zenoval: Liste " + where + ", Zeile " + std::to_string(number) +
                   ": Ein Anführungszeichen ist nicht geschlossen.";
        if (words->empty() || (*words)[0].rfind('#', 0) == 0) continue;
        const CommandLine figure = ParseSheetLine(*words);
        if (figure.action != CommandLine::Action::Export || !figure.exportRequest)
            return "zenoval: Liste " + where + ", Zeile " + std::to_string(number) + ": " + figure.error;
        requests.push_back({number, *figure.exportRequest});
        if (int(requests.size()) > MaxSheetFigures)
            return "zenoval: Liste " + where + ", Zeile " + std::to_string(number) + ": Auf ein Blatt passen höchstens " +
                   std::to_string(MaxSheetFigures) + " Abbildungen.";
    }
    if (requests.empty()) return "zenoval: Die Liste " + where + " enthält keine Abbildung.";
    return requests;
}

QString FigureCaption(const ModuleWindow& window, const ExportRequest& request) {
    if (const auto* e = std::get_if<BinomialExport>(&request.settings)) {
        const auto* w = dynamic_cast<const TfrmBinomial*>(&window);
        return WithResult(QStringLiteral("Binomialverteilung n = %1, p = %2").arg(e->n).arg(PText(e->pPercent)),
                          w ? BinomialResultText(w->State()) : QString());
    }
    if (const auto* e = std::get_if<NormalExport>(&request.settings)) {
        const auto* w = dynamic_cast<const TfrmNormal*>(&window);
        return WithResult(QStringLiteral("Normalverteilung n = %1, p = %2").arg(e->n).arg(PText(e->pPercent)),
                          w ? NormalResultText(w->State()) : QString());
    }
    if (const auto* e = std::get_if<TransitionExport>(&request.settings))
        return QStringLiteral("Übergang zur Normalverteilung n = %1, p = %2, %3")
            .arg(e->n)
            .arg(PText(e->pPercent), ViewName(e->view));
    if (const auto* e = std::get_if<WheelExport>(&request.settings))
        return QStringLiteral("Glücksrad mit Trefferwinkel %1°: %2 Drehungen, %3 Wiederholungen")
            .arg(e->angle)
            .arg(e->spins)
            .arg(e->repetitions);
    if (const auto* e = std::get_if<GaltonExport>(&request.settings))
        return QStringLiteral("Nagelbrett mit %1 Reihen, p = %2: %3 Kugeln")
            .arg(e->rows)
            .arg(PText(e->pPercent))
            .arg(e->repetitions);
    return window.windowTitle();
}

int RunSheet(const SheetRequest& request) {
    std::ifstream file(request.listPath, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf()))
        return Refuse("zenoval: Die Liste " + QuotedUserText(request.listPath) + " lässt sich nicht lesen.");
    const auto requests = SheetRequests(text.str(), request.listPath);
    if (const auto* problem = std::get_if<std::string>(&requests)) return Refuse(*problem);

    std::vector<SheetFigure> figures;
    int number = 0;
    const std::vector<SheetLine>& lines = std::get<std::vector<SheetLine>>(requests);
    for (const auto& [line, figureRequest] : lines) {
        const std::unique_ptr<ModuleWindow> window = ExportWindow(figureRequest);
        const ExportFigure figure = FigureOf(*window, figureRequest);
        SheetFigure sheetFigure;
        sheetFigure.logical = figure.logical;
        {
            QPainter recorder(&sheetFigure.picture);
            recorder.fillRect(QRect(QPoint(), figure.logical), Qt::white);
            figure.draw(recorder, Medium::Document);
        }
        const FigureOptions& o = figureRequest.figure;
        if (o.width || o.height) sheetFigure.largestMm = GeometryOf(figure.logical, o).millimetres;
        sheetFigure.caption =
            QStringLiteral("Abb. %1: %2").arg(++number).arg(FigureCaption(*window, figureRequest));
        if (o.table)
            if (const std::optional<CsvTable> table = window->CsvExport())
                sheetFigure.table =
                    SheetTable(o.kRange ? RowsOfKRange(*table, o.kRange->from, o.kRange->to) : *table);
        figures.push_back(std::move(sheetFigure));
    }
    int tooLong = -1;
    const QByteArray pdf = SheetPdf(QString::fromStdString(request.title), figures, &tooLong);
    if (tooLong >= 0)
        return Refuse("zenoval: Liste " + QuotedUserText(request.listPath) + ", Zeile " +
                      std::to_string(lines[std::size_t(tooLong)].line) +
                      ": Die Tabelle passt nicht unter die Abbildung; --k-von und --k-bis kürzen sie, "
                      "weniger Abbildungen geben ihr mehr Platz.");
    QString error = QStringLiteral("Das PDF-Dokument konnte nicht erzeugt werden.");
    if (!pdf.isEmpty() &&
        WriteFileBytes(pdf, QFile::decodeName(QByteArray::fromStdString(request.sheetPath)), &error))
        return 0;
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", EscapedForTerminal(reason).c_str());
    return 1;
}

}  // namespace zenoval
