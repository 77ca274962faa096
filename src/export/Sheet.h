#pragma once
// A worksheet: up to six figures on one A4 page in portrait, each with its
// caption and, where asked for, its numbers typeset under it, and a title on
// top; written as one PDF whose texts stay texts.
#include <QByteArray>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "export/CsvTable.h"
#include "export/DocumentWriter.h"
#include "export/FigureExport.h"

namespace zenoval {

struct SheetFigure {
    QPicture picture;      // the figure's drawing, recorded at its own pixels
    QSize logical;         // those pixels
    FigureLayoutDraw drawAt;  // laid out afresh where its place would make its labels small (may be empty)
    QSizeF largestMm;      // the largest size asked for (0 x 0: as large as its place allows)
    QString caption;       // "Abb. 1: Binomialverteilung n = 40, p = 0,5"
    std::vector<QStringList> table;  // rows of cells typeset under it (empty: none)
};

// The page in points, and its margins.
inline constexpr QSizeF SheetPagePoints{595, 842};
inline constexpr double SheetMarginPoints = 42;

// Where each of `count` figures has its place on the page (in points): one
// column for up to three, two columns for four to six, in reading order.
// A title of two lines takes more room.
std::vector<QRectF> SheetPlaces(int count, bool titled, int titleLines = 1);

// The lines a title takes across the page (words wrapped), and whether it
// fits the two lines a sheet gives it.
int SheetTitleLines(const QString& title);
bool SheetTitleFits(const QString& title);

// A table's cells as the sheet prints them: whole numbers as they are,
// other numbers with four decimals (two from 10 on, or as many as asked) and
// the decimal separator of the program's language.
QString SheetCell(const CsvCell& cell, int decimals = -1);
// The data rows of a table (its parameter rows left out), cells as printed,
// every number of a column with the same decimals (two where one of them
// reaches 10, else four); a table taller than wide is turned so that its
// columns become rows.
std::vector<QStringList> SheetTable(const CsvTable& table);

// The table with only the rows of k = from .. to, for a figure that shows
// that part of the k axis: a data row whose first cell is a whole number
// outside it is left out, the header and every other row stay.
CsvTable RowsOfKRange(const CsvTable& table, long long from, long long to);

// The sheet as a page of the document writer, in points: its title, each
// figure at the top-left of its place with its caption and table; nothing
// when a table is too long (see SheetPdf).
std::optional<DocumentPage> SheetPage(const QString& title, const std::vector<SheetFigure>& figures,
                                      int* tooLong = nullptr);

// The sheet as PDF bytes; empty when it could not be made. A table is set
// in 7 points, or smaller down to 5 so that its figure keeps 40 % of its
// place; a table too long even then makes no sheet, and *tooLong is its
// figure's index (else -1).
QByteArray SheetPdf(const QString& title, const std::vector<SheetFigure>& figures, int* tooLong = nullptr);

}  // namespace zenoval
