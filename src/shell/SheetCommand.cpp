#include "SheetCommand.h"

#include <QCoreApplication>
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
#include "toolkit/Language.h"

namespace zenoval {
namespace {

// A message of a sheet in the program's language, its %1 ... filled.
std::string T(const char* id, std::initializer_list<std::string_view> args = {}) {
    return Filled(Tr("SheetCommand", id), args);
}
QString Text(const char* id) { return QCoreApplication::translate("SheetCommand", id); }

// p of whole hundredths as a person writes it: "0,5", "0,25", "1" (English "0.5").
QString PText(std::int32_t hundredths) {
    QString text = QString::number(hundredths / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

QString ViewName(int view) {
    switch (view) {
        case 2: return Text(QT_TRANSLATE_NOOP("SheetCommand", "μ fixiert"));
        case 3: return Text(QT_TRANSLATE_NOOP("SheetCommand", "μ und σ fixiert"));
        default: return Text(QT_TRANSLATE_NOOP("SheetCommand", "k-Skala"));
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
            return T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Ein Anführungszeichen ist nicht geschlossen."),
                     {where, std::to_string(number)});
        if (words->empty() || (*words)[0].rfind('#', 0) == 0) continue;
        const CommandLine figure = ParseSheetLine(*words);
        if (figure.action != CommandLine::Action::Export || !figure.exportRequest)
            return T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: %3"),
                     {where, std::to_string(number), figure.error});
        requests.push_back({number, *figure.exportRequest});
        if (int(requests.size()) > MaxSheetFigures)
            return T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Auf ein Blatt passen höchstens %3 Abbildungen."),
                     {where, std::to_string(number), std::to_string(MaxSheetFigures)});
    }
    if (requests.empty()) return T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 enthält keine Abbildung."), {where});
    return requests;
}

QString FigureCaption(const ModuleWindow& window, const ExportRequest& request) {
    if (const auto* e = std::get_if<BinomialExport>(&request.settings)) {
        const auto* w = dynamic_cast<const TfrmBinomial*>(&window);
        return WithResult(Text(QT_TRANSLATE_NOOP("SheetCommand", "Binomialverteilung n = %1, p = %2")).arg(e->n).arg(PText(e->pPercent)),
                          w ? BinomialResultText(w->State()) : QString());
    }
    if (const auto* e = std::get_if<NormalExport>(&request.settings)) {
        const auto* w = dynamic_cast<const TfrmNormal*>(&window);
        return WithResult(Text(QT_TRANSLATE_NOOP("SheetCommand", "Normalverteilung n = %1, p = %2")).arg(e->n).arg(PText(e->pPercent)),
                          w ? NormalResultText(w->State()) : QString());
    }
    if (const auto* e = std::get_if<TransitionExport>(&request.settings))
        return Text(QT_TRANSLATE_NOOP("SheetCommand", "Übergang zur Normalverteilung n = %1, p = %2, %3"))
            .arg(e->n)
            .arg(PText(e->pPercent), ViewName(e->view));
    if (const auto* e = std::get_if<WheelExport>(&request.settings))
        return Text(QT_TRANSLATE_NOOP("SheetCommand", "Glücksrad mit Trefferwinkel %1°: %2 Drehungen, %3 Wiederholungen"))
            .arg(e->angle)
            .arg(e->spins)
            .arg(e->repetitions);
    if (const auto* e = std::get_if<GaltonExport>(&request.settings))
        return Text(QT_TRANSLATE_NOOP("SheetCommand", "Nagelbrett mit %1 Reihen, p = %2: %3 Kugeln"))
            .arg(e->rows)
            .arg(PText(e->pPercent))
            .arg(e->repetitions);
    return window.windowTitle();
}

int RunSheet(const SheetRequest& request) {
    std::ifstream file(request.listPath, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf()))
        return Refuse(T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Die Liste %1 lässt sich nicht lesen."),
                        {QuotedUserText(request.listPath)}));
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
        sheetFigure.drawAt = figure.drawAt;
        {
            QPainter recorder(&sheetFigure.picture);
            recorder.fillRect(QRect(QPoint(), figure.logical), Qt::white);
            figure.draw(recorder, Medium::Document);
        }
        const FigureOptions& o = figureRequest.figure;
        if (o.width || o.height) sheetFigure.largestMm = GeometryOf(figure.logical, o).millimetres;
        sheetFigure.caption =
            Text(QT_TRANSLATE_NOOP("SheetCommand", "Abb. %1: %2")).arg(++number).arg(FigureCaption(*window, figureRequest));
        if (o.table)
            if (const std::optional<CsvTable> table = window->CsvExport())
                sheetFigure.table =
                    SheetTable(o.kRange ? RowsOfKRange(*table, o.kRange->from, o.kRange->to) : *table);
        figures.push_back(std::move(sheetFigure));
    }
    int tooLong = -1;
    const QByteArray pdf = SheetPdf(QString::fromStdString(request.title), figures, &tooLong);
    if (tooLong >= 0)
        return Refuse(T(QT_TRANSLATE_NOOP("SheetCommand", "zenoval: Liste %1, Zeile %2: Die Tabelle passt nicht unter die Abbildung; --k-von und --k-bis kürzen sie, weniger Abbildungen geben ihr mehr Platz."),
                        {QuotedUserText(request.listPath), std::to_string(lines[std::size_t(tooLong)].line)}));
    QString error = Text(QT_TRANSLATE_NOOP("SheetCommand", "Das PDF-Dokument konnte nicht erzeugt werden."));
    if (!pdf.isEmpty() &&
        WriteFileBytes(pdf, QFile::decodeName(QByteArray::fromStdString(request.sheetPath)), &error))
        return 0;
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", EscapedForTerminal(reason).c_str());
    return 1;
}

}  // namespace zenoval
