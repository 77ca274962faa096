/*
 * Composes a one-page worksheet in points and passes it to the document writer. SheetPage drives
 * the work: it gets each figure's place from SheetPlaces, measures the caption, picks a type size
 * for the table and gives the figure the height that remains; SheetPdf turns that page into bytes.
 * The table is measured by TableHeight and drawn by SheetPage, and both split it with TableBlocks,
 * so their line heights and spacings must stay equal. SheetTable, with SheetCell for the single
 * cells, turns CSV data into the rows of strings that a figure carries, and RowsOfKRange can
 * narrow the data before that.
 */
#include "Sheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "DocumentWriter.h"
#include "FigureExport.h"
#include "toolkit/Language.h"

namespace zenoval {
namespace {

// The page is drawn in points.
constexpr int Resolution = 72;
// The table sizes are tried in steps of 0.5 from 7 to 5. Halves are exact in floating point, so
// the search ends on exactly 5.
constexpr double TitlePoints = 16, CaptionPoints = 10, TablePoints = 7, SmallestTablePoints = 5;
// The share of its place a figure keeps however long its table.
constexpr double FigureShare = 0.4;
constexpr double Gap = 6;  // points between a figure, its caption and its table

// Measuring and drawing both take their fonts from here, so a text is wrapped as it was measured.
QFont SheetFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A table cut into blocks of columns that fit the width: each block is the
// table's rows with some of its columns. Returns the blocks' column ranges.
std::vector<std::pair<int, int>> TableBlocks(const std::vector<QStringList>& table, const QFontMetricsF& metrics,
                                             double width, std::vector<double>* columnWidths) {
    // Rows may differ in length; the longest one sets the number of columns.
    int columns = 0;
    for (const QStringList& row : table) columns = std::max(columns, int(row.size()));
    columnWidths->assign(static_cast<std::size_t>(columns), 0.0);
    // A column is as wide as its widest cell plus 6 points. SheetPage gives the text all but 3
    // points of that width, which keeps neighbouring cells apart.
    for (const QStringList& row : table)
        for (int c = 0; c < row.size(); ++c)
            (*columnWidths)[static_cast<std::size_t>(c)] =
                std::max((*columnWidths)[static_cast<std::size_t>(c)], metrics.horizontalAdvance(row[c]) + 6);
    // The first column (the rows' names) starts every block.
    std::vector<std::pair<int, int>> blocks;
    const double head = columns > 0 ? (*columnWidths)[0] : 0;
    int from = 1;
    // A block takes at least one column (to == from), even one too wide for the page; without that
    // the loop would never advance. With width 100, a head of 30 and columns of 25, two columns
    // fit (80) and a third would make 105, so the first block is 1 to 3, its end excluded.
    while (from < columns) {
        double used = head;
        int to = from;
        while (to < columns && (to == from || used + (*columnWidths)[static_cast<std::size_t>(to)] <= width))
            used += (*columnWidths)[static_cast<std::size_t>(to++)];
        blocks.emplace_back(from, to);
        from = to;
    }
    // A table with a single column has nothing after its head, so the loop above makes no block.
    // The empty range 1 to 1 still gets that column measured and drawn.
    if (columns == 1) blocks.emplace_back(1, 1);
    return blocks;
}

double TableHeight(const std::vector<QStringList>& table, double width, const QFontMetricsF& metrics,
                   double points) {
    if (table.empty()) return 0;
    std::vector<double> widths;
    const auto blocks = TableBlocks(table, metrics, width, &widths);
    const double line = points * 1.3;
    // Every block repeats all rows and adds 3 points below them. Three rows at 7 points in two
    // blocks take 2 * (3 * 9.1 + 3) = 60.6 points.
    return blocks.size() * (table.size() * line + 3);
}

}  // namespace

std::vector<QRectF> SheetPlaces(int count, bool titled, int titleLines) {
    std::vector<QRectF> places;
    if (count <= 0) return places;
    // A title of one line moves the places down by 32 points (top = 74), one of two lines by 51.2
    // (top = 93.2).
    const double top = SheetMarginPoints + (titled ? TitlePoints * (2 + 1.2 * (std::max(1, titleLines) - 1)) : 0);
    const QRectF area(SheetMarginPoints, top, SheetPagePoints.width() - 2 * SheetMarginPoints,
                      SheetPagePoints.height() - SheetMarginPoints - top);
    const int columns = count <= 3 ? 1 : 2;
    // Rounded up: five figures in two columns need (5 + 1) / 2 = 3 rows, and the last place stays
    // empty.
    const int rows = (count + columns - 1) / columns;
    const double gap = 14;
    const double w = (area.width() - gap * (columns - 1)) / columns, h = (area.height() - gap * (rows - 1)) / rows;
    for (int i = 0; i < count; ++i)
        places.emplace_back(area.left() + (i % columns) * (w + gap), area.top() + (i / columns) * (h + gap), w, h);
    return places;
}

namespace {

// The title is measured and drawn at this one width, so SheetTitleLines counts the lines that the
// page will show.
constexpr double TitleWidth = SheetPagePoints.width() - 2 * SheetMarginPoints;

}  // namespace

int SheetTitleLines(const QString& title) {
    if (title.isEmpty()) return 0;
    const QFontMetricsF metrics = DocumentFontMetrics(SheetFont(TitlePoints, true), Resolution);
    // The height of 10000 is only a generous limit, so that the wrapped text is measured in full.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, TitleWidth, 10000), Qt::AlignLeft | Qt::TextWordWrap, title);
    // A word wider than the page cannot be wrapped: it counts as too long.
    if (bounds.width() > TitleWidth + 0.5) return 1000;
    // The measured height need not be an exact multiple of the line spacing, so the quotient is
    // rounded, and a title that isn't empty counts as one line at least.
    return std::max(1, int(std::lround(bounds.height() / metrics.lineSpacing())));
}

// An empty title has 0 lines and fits; a word too wide for the page gives 1000 and does not.
bool SheetTitleFits(const QString& title) { return SheetTitleLines(title) <= 2; }

QString SheetCell(const CsvCell& cell, int columnDecimals) {
    return std::visit(
        [columnDecimals](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<T, long long>) {
                return QString::number(v);
            } else {
                // Infinity and NaN print as an empty cell.
                if (!std::isfinite(v)) return {};
                // A negative columnDecimals lets the number decide for itself: 12.3456 gets two
                // decimals, 0.5 gets four.
                const int decimals = columnDecimals >= 0 ? columnDecimals : std::fabs(v) >= 10 ? 2 : 4;
                // A small negative number can round to zero: -0.00001 becomes "-0.0000", 7
                // characters with 5 zeros. When all but the sign and the point are zeros, the sign
                // goes.
                QString text = QString::number(static_cast<double>(v), 'f', decimals);
                if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
                    text.remove(0, 1);  // no "-0,0000"
                // QString::number writes a point in every locale, so the separator is put in
                // afterwards.
                return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
            }
        },
        cell.value());
}

std::vector<QStringList> SheetTable(const CsvTable& table) {
    std::vector<QStringList> rows;
    std::size_t width = 0;
    // One number of decimals per column: two where any of its numbers reaches 10.
    std::vector<int> decimals;
    // The decimals need a pass of their own, because a large number in the last row also changes
    // how the first row is printed.
    for (const CsvRow& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (decimals.size() <= c) decimals.resize(c + 1, 4);
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Whole numbers and texts have no decimals to settle and leave the column's
                    // count alone.
                    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                        if (std::isfinite(v) && std::fabs(v) >= 10) decimals[c] = 2;
                },
                row[c].value());
        }
    for (const CsvRow& row : table.rows) {
        QStringList cells;
        for (std::size_t c = 0; c < row.size(); ++c) cells.push_back(SheetCell(row[c], decimals[c]));
        width = std::max(width, row.size());
        rows.push_back(cells);
    }
    // A square table stays as it is. One of 40 rows and 3 columns becomes 3 rows of 40 cells,
    // which TableBlocks can then split across the width.
    if (rows.size() <= width) return rows;
    // Taller than wide: each column becomes a row, read across.
    std::vector<QStringList> turned(width);
    // Short rows are filled up with empty cells, so that every turned row has the same length and
    // its cells stay in their columns.
    for (const QStringList& row : rows)
        for (std::size_t c = 0; c < width; ++c) turned[c].push_back(c < std::size_t(row.size()) ? row[int(c)] : QString());
    return turned;
}

CsvTable RowsOfKRange(const CsvTable& table, long long from, long long to) {
    CsvTable part{table.parameters, {}};
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const CsvRow& row = table.rows[i];
        const long long* k = row.empty() ? nullptr : std::get_if<long long>(&row[0].value());
        // The first row stays because of its index, whatever its first cell holds. Both ends of
        // the range belong to it, and an empty row stays too.
        if (i > 0 && k && (*k < from || *k > to)) continue;
        part.rows.push_back(row);
    }
    return part;
}

std::optional<DocumentPage> SheetPage(const QString& title, const std::vector<SheetFigure>& figures, int* tooLong) {
    // Set before anything can fail, so -1 after the call means that no table was too long.
    if (tooLong) *tooLong = -1;
    DocumentPage page;
    page.size = SheetPagePoints;
    page.resolution = Resolution;
    page.paper = QPageSize(QPageSize::A4);
    page.title = title.isEmpty() ? QCoreApplication::translate("Sheet", "Arbeitsblatt") : title;
    // The title's box is 25.6 points high for one line and 44.8 for two, which leaves 6.4 points
    // above the first place in both cases. The lines are capped at two here and for SheetPlaces
    // alike, so the two agree.
    if (!title.isEmpty())
        page.items.emplace_back(PageText{QRectF(SheetMarginPoints, SheetMarginPoints, TitleWidth,
                                                TitlePoints * (1.6 + 1.2 * (std::min(2, SheetTitleLines(title)) - 1))),
                                         title, SheetFont(TitlePoints, true),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
    const std::vector<QRectF> places =
        SheetPlaces(int(figures.size()), !title.isEmpty(), std::min(2, SheetTitleLines(title)));
    const QFont captionFont = SheetFont(CaptionPoints);
    const QFontMetricsF captionMetrics = DocumentFontMetrics(captionFont, Resolution);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const SheetFigure& figure = figures[i];
        const QRectF place = places[i];
        const QRectF captionBounds = captionMetrics.boundingRect(QRectF(0, 0, place.width(), 1000),
                                                                 Qt::AlignLeft | Qt::TextWordWrap, figure.caption);
        const double captionHeight = captionBounds.height();
        // The table in the largest type from 7 down to 5 points that leaves
        // the figure its share of the place.
        const double tableRoom = place.height() * (1 - FigureShare) - captionHeight - 2 * Gap;
        double points = TablePoints, tableHeight = 0;
        // Tries up to five sizes and stops at the first that fits. The table is split anew for
        // each, since narrower columns can mean fewer blocks. An empty table has height 0 and
        // passes at once unless the caption alone has used up the room.
        for (;; points -= 0.5) {
            tableHeight = TableHeight(figure.table, place.width(), DocumentFontMetrics(SheetFont(points), Resolution), points);
            if (tableHeight <= tableRoom || points <= SmallestTablePoints) break;
        }
        // The first figure that does not fit ends the whole sheet; no partly filled page is
        // returned.
        if (tableHeight > tableRoom) {
            if (tooLong) *tooLong = int(i);
            return std::nullopt;
        }
        const QFont tableFont = SheetFont(points);
        const QFontMetricsF metrics = DocumentFontMetrics(tableFont, Resolution);
        // The figure takes what its caption and table leave, within the size
        // asked for, at the top-left of its place; laid out afresh at that
        // size where its own layout's labels would come out small there.
        QSizeF room(place.width(), place.height() - captionHeight - tableHeight - 2 * Gap);
        // Millimetres become points here: 80 mm are about 226.8. The limit holds for width and
        // height separately, and a width of 0 sets none.
        if (figure.largestMm.width() > 0) room = room.boundedTo(figure.largestMm * 72.0 / 25.4);
        PageFigure placed;
        placed.logical = figure.logical;
        placed.recorded = figure.picture;
        placed.drawAt = figure.drawAt;
        // At least 1 x 1 point, so the rectangle never becomes empty or negative.
        placed.place = QRectF(place.topLeft(), room.expandedTo({1, 1}));
        placed.placement = PageFigure::Placement::TopLeft;
        // Computed before the figure is moved into the page. The caption goes under the height the
        // figure really fills, not under all the room it was offered.
        const QRectF at = FittedRect(QSizeF(figure.logical), placed.place);
        page.items.emplace_back(std::move(placed));
        double y = place.top() + at.height() + Gap;
        page.items.emplace_back(PageText{QRectF(place.left(), y, place.width(), captionHeight), figure.caption,
                                         captionFont, Qt::AlignLeft | Qt::TextWordWrap});
        y += captionHeight + Gap;
        if (figure.table.empty()) continue;
        std::vector<double> widths;
        const auto blocks = TableBlocks(figure.table, metrics, place.width(), &widths);
        const double line = points * 1.3;
        for (const auto& [from, to] : blocks) {
            for (const QStringList& row : figure.table) {
                double x = place.left();
                // Draws one cell at x and moves x on. The step is made even where a short row has
                // no such cell, so later cells stay under their column.
                auto cell = [&](int c, bool head) {
                    const double w = widths[static_cast<std::size_t>(c)];
                    if (c < row.size())
                        page.items.emplace_back(PageText{QRectF(x, y, w - 3, line), row[c],
                                                         head ? SheetFont(points, true) : tableFont,
                                                         int((head ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter)});
                    x += w;
                };
                cell(0, true);
                for (int c = from; c < to; ++c) cell(c, false);
                y += line;
            }
            // The same 3 points per block that TableHeight counts.
            y += 3;
        }
    }
    return page;
}

// A page that could not be made gives empty bytes, with tooLong already set by SheetPage.
QByteArray SheetPdf(const QString& title, const std::vector<SheetFigure>& figures, int* tooLong) {
    const std::optional<DocumentPage> page = SheetPage(title, figures, tooLong);
    return page ? PagePdf(*page) : QByteArray();
}

}  // namespace zenoval
