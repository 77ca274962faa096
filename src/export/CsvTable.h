#pragma once
// A table of numbers as a German spreadsheet reads it: UTF-8 with a byte-order
// mark, semicolons between the cells, a decimal comma, one line per row.
#include <concepts>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zenoval {

// A number with the language's decimal separator and never in exponent form:
// a float at its full precision (the shortest text that reads back as the same
// float), a double rounded to 10 significant digits (the shortest text of
// that): 0.1f -> "0,1" (English "0.1"), 0.36 -> "0,36", 1.00000000336 -> "1".
// A value that is not a
// number or infinite gives an empty text.
std::string CsvNumber(float v);
std::string CsvNumber(double v);
std::string CsvNumber(long long v);

// One cell of a table: a text, a whole number, or a number that knows whether
// it is a float or a double, so the writer gives it exactly the digits of its
// type. A long double must be narrowed by the caller to the type it stands for.
class CsvCell {
public:
    using Value = std::variant<std::string, long long, float, double>;

    CsvCell() = default;
    CsvCell(const char* text) : value_(std::string(text)) {}
    CsvCell(std::string text) : value_(std::move(text)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    CsvCell(T v) : value_(static_cast<long long>(v)) {}
    CsvCell(float v) : value_(v) {}
    CsvCell(double v) : value_(v) {}
    CsvCell(long double) = delete;
    // Copied and moved out of line: GCC 12 takes the string of a moved
    // variant that holds a number for "maybe uninitialised" where it inlines it.
    CsvCell(const CsvCell&);
    CsvCell(CsvCell&&) noexcept;
    CsvCell& operator=(const CsvCell&);
    CsvCell& operator=(CsvCell&&) noexcept;
    ~CsvCell();

    const Value& value() const { return value_; }
    // The cell as the file shows it, before quoting.
    std::string Text() const;

    friend bool operator==(const CsvCell&, const CsvCell&) = default;

private:
    Value value_;
};

using CsvRow = std::vector<CsvCell>;

struct CsvTable {
    // What the table records, one name;value row each ("Modul",
    // "Binomialverteilung"; "n", 40; ...): module, values, event and
    // result, seed.
    std::vector<CsvRow> parameters;
    std::vector<CsvRow> rows;  // the first row is the column header
};

// The file's text: the byte-order mark; the parameter rows, then the row
// "Programm;Zenoval <version>" and an empty line (all only when there are
// parameters); then the rows. Cells are separated by ";" (English ","), each
// line ends in CR LF, a cell with that separator, a quote or a line break is
// quoted (RFC 4180). A shorter row of the table is filled up with empty
// cells, so every line of it has as many cells.
std::string CsvText(const CsvTable& table);

}  // namespace zenoval
