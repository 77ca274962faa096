#include "Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Language.h"

namespace zenoval {
namespace {

// Decimal digits of |value| rounded to `sig` significant digits, with the
// decimal exponent of the first digit.
struct Digits {
    std::string digits;  // exactly `sig` digits, first one non-zero unless value is 0
    int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent+1)
};

Digits SignificantDigits(long double value, int sig) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", sig - 1, std::fabs(value));
    Digits d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

}  // namespace

std::string FormatFixed(long double value, int decimals, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;

    const bool negative = value < 0;
    Digits d = SignificantDigits(value, precision);
    if (value == 0) d.exponent = 0;

    if (d.exponent >= precision) {
        // Scientific form, as fixed formatting cannot show the value.
        std::string s = negative ? "-" : "";
        s += d.digits.substr(0, 1);
        s += DecimalSeparator();
        s += d.digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%+03d", d.exponent);
        return s + exp;
    }

    // Place the digits on a fixed grid: integer part and `decimals` fraction digits.
    // Position of digit i (0-based) is 10^(exponent - i).
    // Build a digit string covering 10^max(exponent,0) down to 10^-(decimals+1).
    const int high = d.exponent > 0 ? d.exponent : 0;
    const int low = -(decimals + 1);
    std::string grid(static_cast<size_t>(high - low + 1), '0');
    for (size_t i = 0; i < d.digits.size(); ++i) {
        const int pos = d.exponent - static_cast<int>(i);
        if (pos >= low && pos <= high) grid[static_cast<size_t>(high - pos)] = d.digits[i];
    }
    // Rounding half away from zero: the digit at 10^low alone decides.
    const bool roundUp = grid.back() >= '5';
    grid.pop_back();
    if (roundUp) {
        int i = static_cast<int>(grid.size()) - 1;
        for (; i >= 0; --i) {
            if (grid[static_cast<size_t>(i)] == '9') {
                grid[static_cast<size_t>(i)] = '0';
            } else {
                ++grid[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) grid.insert(grid.begin(), '1');
    }
    const size_t intLen = grid.size() - static_cast<size_t>(decimals);
    std::string intPart = grid.substr(0, intLen);
    const std::string fracPart = grid.substr(intLen);
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);

    const bool allZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string s = (negative && !allZero) ? "-" : "";
    s += intPart;
    if (decimals > 0) {
        s += DecimalSeparator();
        s += fracPart;
    }
    return s;
}

std::string TrimmedField(const std::string& text) {
    constexpr const char* space = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string QuotedField(const std::string& text) {
    return Filled(Tr("Format", QT_TRANSLATE_NOOP("Format", "„%1“")), {"\u2068" + text + "\u2069"});
}

std::string NotAWholeNumberMessage(const std::string& fieldText) {
    return Filled(Tr("Format", QT_TRANSLATE_NOOP("Format", "%1 ist keine gültige ganze Zahl.")),
                  {QuotedField(TrimmedField(fieldText))});
}

}  // namespace zenoval
