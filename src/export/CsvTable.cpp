#include "CsvTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "toolkit/Language.h"

#ifndef ZENOVAL_VERSION
#define ZENOVAL_VERSION "4.0"
#endif

namespace zenoval {
namespace {

template <typename T>
std::string Shortest(T v) {
    // A spreadsheet has no word for these: the cell stays empty.
    if (!std::isfinite(v)) return {};
    if (v == 0) v = 0;  // no "-0"
    char buffer[512];  // the longest fixed form of a double has 309 digits before the point
    // Fixed notation where it stays short, so a spreadsheet reads a plain number.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general);
    std::string s(buffer, r.ptr);
    if (s.find('e') != std::string::npos) {
        r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        if (r.ec == std::errc()) s.assign(buffer, r.ptr);
    }
    for (char& c : s)
        if (c == '.') c = DecimalSeparator();
    return s;
}

}  // namespace

std::string CsvNumber(float v) { return Shortest(v); }
std::string CsvNumber(double v) {
    // Ten significant digits: what the program computes is exact to more,
    // but the last digits of a double are the noise of its computing.
    if (std::isfinite(v) && v != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.9e", v);
        const double rounded = std::strtod(buffer, nullptr);
        if (std::isfinite(rounded)) v = rounded;
    }
    return Shortest(v);
}
std::string CsvNumber(long long v) { return std::to_string(v); }

CsvCell::CsvCell(const CsvCell&) = default;
CsvCell::CsvCell(CsvCell&&) noexcept = default;
CsvCell& CsvCell::operator=(const CsvCell&) = default;
CsvCell& CsvCell::operator=(CsvCell&&) noexcept = default;
CsvCell::~CsvCell() = default;

std::string CsvCell::Text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return CsvNumber(v);
        },
        value_);
}

std::string CsvText(const CsvTable& table) {
    std::string out = "\xEF\xBB\xBF";
    // German: ";" between the cells and the decimal comma; English: "," and the decimal point.
    const char separator = DecimalSeparator() == ',' ? ';' : ',';
    auto line = [&out, separator](const CsvRow& row, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            if (i) out += separator;
            const std::string cell = i < row.size() ? row[i].Text() : std::string();
            if (cell.find_first_of(std::string(1, separator) + "\"\r\n") == std::string::npos) {
                out += cell;
            } else {
                out += '"';
                for (char c : cell) {
                    if (c == '"') out += '"';
                    out += c;
                }
                out += '"';
            }
        }
        out += "\r\n";
    };
    if (!table.parameters.empty()) {
        for (const CsvRow& row : table.parameters) line(row, row.size());
        line({Tr("CsvTable", QT_TRANSLATE_NOOP("CsvTable", "Programm")), "Zenoval " ZENOVAL_VERSION}, 2);
        out += "\r\n";
    }
    std::size_t width = 0;
    for (const CsvRow& row : table.rows) width = std::max(width, row.size());
    for (const CsvRow& row : table.rows) line(row, width);
    return out;
}

}  // namespace zenoval
