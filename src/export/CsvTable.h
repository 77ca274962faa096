#pragma once
// A table of numbers as a German spreadsheet reads it: UTF-8 with a byte-order
// mark, semicolons between the cells, a decimal comma, one line per row.
#include <string>
#include <vector>

namespace zenoval {

using CsvRow = std::vector<std::string>;

struct CsvTable {
    std::vector<CsvRow> rows;  // the first row is the header
};

// A number at the full precision it is stored in (the shortest text that
// reads back as the same value), with a decimal comma: 0.1f -> "0,1".
std::string CsvNumber(float v);
std::string CsvNumber(double v);
std::string CsvNumber(long double v);
std::string CsvNumber(long long v);
inline std::string CsvNumber(int v) { return CsvNumber(static_cast<long long>(v)); }

// The file's text: the byte-order mark, then the rows with ";" between the
// cells and CR LF after each; a cell with ";", a quote or a line break is quoted.
// A shorter row is filled up with empty cells, so every line has as many cells.
std::string CsvText(const CsvTable& table);

}  // namespace zenoval
