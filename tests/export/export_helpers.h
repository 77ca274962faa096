#pragma once
// Saving from a window in a test: a save dialog that answers with a path, and
// reading back what was written the way a spreadsheet or the poppler tools do.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "export/PictureExport.h"

namespace testing_export {

// Answers every save dialog with `answer` and prints nothing.
struct AnswerSave : zenoval::ExportDialogs {
    std::optional<QString> answer;
    QString filter, proposed;
    AnswerSave() { zenoval::SetExportDialogs(this); }
    ~AnswerSave() override { zenoval::SetExportDialogs(nullptr); }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString& name, const QString& f) override {
        proposed = name;
        filter = f;
        return answer;
    }
    bool Print(QWidget*, QPrinter&) override { return false; }
};

// A CSV file as a German spreadsheet reads it. The byte-order mark, CR LF
// line ends and the same number of ";" on every line are checked; the cells
// come back split (no cell of these tables is quoted). The name;value rows
// above the table, up to the empty line, are left out (ReadCsvParameters).
inline std::vector<QStringList> ReadCsv(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QString text = QString::fromUtf8(bytes.mid(3));
    if (const qsizetype blank = text.indexOf(QStringLiteral("\r\n\r\n")); blank >= 0) text = text.mid(blank + 4);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    std::vector<QStringList> rows;
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        EXPECT_EQ(line.count(u';'), lines.first().count(u';')) << line.toStdString();
        rows.push_back(line.split(u';'));
    }
    return rows;
}

// The name;value rows above a CSV file's table, in their order.
inline std::vector<std::pair<QString, QString>> ReadCsvParameters(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll().mid(3));
    const qsizetype blank = text.indexOf(QStringLiteral("\r\n\r\n"));
    EXPECT_GE(blank, 0) << path.toStdString();
    std::vector<std::pair<QString, QString>> rows;
    for (const QString& line : text.left(blank).split(QStringLiteral("\r\n"))) {
        const QStringList cells = line.split(u';');
        EXPECT_EQ(cells.size(), 2) << line.toStdString();
        rows.emplace_back(cells.value(0), cells.value(1));
    }
    return rows;
}

// A number written with the decimal comma, read back at the precision it was written.
inline long double CsvValue(const QString& cell) {
    std::string s = cell.toStdString();
    for (char& c : s)
        if (c == ',') c = '.';
    char* end = nullptr;
    const long double v = std::strtold(s.c_str(), &end);
    EXPECT_TRUE(!s.empty() && *end == '\0') << cell.toStdString();
    return v;
}

// The output of a poppler tool, or nothing when it is not installed.
inline std::optional<QString> Poppler(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace testing_export
