/*
 * Reads option texts into checked values and answers nullopt for whatever does not fit.
 * ParseDecimal is the common base: it splits a number into digit strings, from which hundredths
 * and probabilities are computed in whole numbers, while zoom and length go through ValueOf to a
 * double. ParseComparison cuts its text into pairs and hands each P to ParseProbability. No state
 * is kept between calls.
 */
#include "Values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "toolkit/Language.h"

namespace zenoval::commandline {

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 18446744073709551616 (2^64) comes back with an error
    // code and is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Decimal> ParseDecimal(const std::string& text) {
    // Splits at the first separator. A second one lands in the fraction and fails the digit test:
    // "1.2,3" gives the fraction "2,3".
    const std::size_t sep = text.find_first_of(",.");
    Decimal d{text.substr(0, sep), sep == std::string::npos ? std::string() : text.substr(sep + 1)};
    auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (d.whole.empty() && d.fraction.empty()) return std::nullopt;
    if (!digits(d.whole) || !digits(d.fraction)) return std::nullopt;
    if (sep != std::string::npos && d.fraction.empty()) return std::nullopt;  // "1," is a typo, not 1
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    // For all zeros the search gives npos, which min turns into the full length, so "000" becomes
    // empty. Callers must therefore read an empty whole part as 0; "0,50" arrives as "" and "5".
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
    return d;
}

namespace {

// The number a decimal stands for.
std::optional<double> ValueOf(const Decimal& d) {
    // from_chars takes a point whatever the locale, so the text is rebuilt with one and with a 0
    // for each empty part.
    const std::string plain = (d.whole.empty() ? "0" : d.whole) + "." + (d.fraction.empty() ? "0" : d.fraction);
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseHundredths(const std::string& text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    // Trailing zeros are already gone, so "0,500" passes as "5" and is padded to "50", giving 50.
    // A whole part of two digits is at least 10 and thus out of range.
    if (!d || d->fraction.size() > 2 || d->whole.size() > 1) return std::nullopt;
    const std::string f = d->fraction + std::string(2 - d->fraction.size(), '0');
    const int whole = d->whole.empty() ? 0 : d->whole[0] - '0';
    const std::int32_t value = whole * 100 + (f[0] - '0') * 10 + (f[1] - '0');
    if (value > 100) return std::nullopt;
    return value;
}

std::optional<ExactProbability> ParseProbability(const std::string& text) {
    auto whole = [](const std::string& digits) -> std::optional<std::int32_t> {
        // Seven digits admit the limit 1000000 and stay well inside 32 bits; leading zeros count
        // towards the seven.
        if (digits.empty() || digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return static_cast<std::int32_t>(std::stol(digits));
    };
    ExactProbability p;
    if (const std::size_t slash = text.find('/'); slash != std::string::npos) {
        const auto numerator = whole(text.substr(0, slash)), denominator = whole(text.substr(slash + 1));
        if (!numerator || !denominator || *denominator == 0 || *denominator > 1'000'000 || *numerator > *denominator)
            return std::nullopt;
        // The fraction is kept as typed, not reduced: "2/4" stays 2 over 4. The flag is true for
        // this notation and false for a decimal.
        p = {*numerator, *denominator, true};
        return p;
    }
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d || d->fraction.size() > 6 || d->whole.size() > 1) return std::nullopt;
    // Each fraction digit shifts both numbers by ten: "0,125" ends as 125 over 1000. One whole
    // digit and six decimals give at most 9999999, so nothing overflows.
    std::int32_t denominator = 1, numerator = d->whole.empty() ? 0 : d->whole[0] - '0';
    for (const char c : d->fraction) {
        numerator = numerator * 10 + (c - '0');
        denominator *= 10;
    }
    if (numerator > denominator) return std::nullopt;
    p = {numerator, denominator, false};
    return p;
}

std::optional<std::vector<ComparedBinomial>> ParseComparison(const std::string& text) {
    std::vector<ComparedBinomial> pairs;
    std::string rest = text;
    // With "+" and tabs turned into blanks, one splitting rule is enough, and runs of separators
    // are skipped below.
    for (char& c : rest)
        if (c == '+' || c == '\t') c = ' ';
    std::size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(rest.find(' ', i), rest.size());
        const std::string pair = rest.substr(i, end - i);
        i = end;
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const std::string nText = pair.substr(0, colon);
        // At most four digits, so stoi cannot overflow; the range 1 to 1000 is tested afterwards.
        if (nText.empty() || nText.size() > 4 || nText.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int n = std::stoi(nText);
        const std::optional<ExactProbability> p = ParseProbability(pair.substr(colon + 1));
        // The slack of 1e-12 keeps the limits 0,01 and 0,99 themselves valid despite rounding in
        // the quotient.
        if (n < 1 || n > 1000 || !p || p->Value() < 0.01L - 1e-12L || p->Value() > 0.99L + 1e-12L) return std::nullopt;
        pairs.push_back({n, *p});
    }
    // An empty text reaches this point with no pairs and is refused here.
    if (pairs.size() < 2 || pairs.size() > static_cast<std::size_t>(MaxCompared)) return std::nullopt;
    return pairs;
}

std::string HundredthsText(std::int32_t v) {
    char buffer[16];
    // Expects v of 0 or more. The padding matters below ten: 5 gives 0 and 05, not 0 and 5.
    std::snprintf(buffer, sizeof buffer, "%d%c%02d", v / 100, DecimalSeparator(), v % 100);
    return buffer;
}

std::optional<ExportFormat> FormatOf(const std::string& path) {
    // The folder part is cut off first, so a dot in a folder's name is not taken for an extension:
    // "a.pdf/figure" has none. A name whose only dot comes first, such as ".pdf", has none either.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (ext == "pdf") return ExportFormat::Pdf;
    if (ext == "svg") return ExportFormat::Svg;
    if (ext == "png") return ExportFormat::Png;
    if (ext == "jpg" || ext == "jpeg") return ExportFormat::Jpeg;
    if (ext == "csv") return ExportFormat::Csv;
    return std::nullopt;
}

std::optional<ZoomRequest> ParseZoom(const std::string& text) {
    // With the flag set, the factor 1.0 is just a filler.
    if (text == "passend" || text == "fit") return ZoomRequest{true, 1.0};
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d || d->whole.size() > 1) return std::nullopt;
    const std::optional<double> value = ValueOf(*d);
    if (!value || *value < 1.0 || *value > 3.0) return std::nullopt;
    return ZoomRequest{false, *value};
}

std::optional<FigureLength> ParseLength(const std::string& text) {
    // The number is the leading run of digits and separators; the rest must be the unit exactly,
    // so "12 cm" with a blank is refused, and so is "12CM".
    std::size_t digits = 0;
    while (digits < text.size() && (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == ',' ||
                                     text[digits] == '.'))
        ++digits;
    const std::optional<Decimal> d = ParseDecimal(text.substr(0, digits));
    if (!d || d->whole.size() > 6 || d->fraction.size() > 6) return std::nullopt;
    const std::optional<double> value = ValueOf(*d);
    if (!value) return std::nullopt;
    FigureLength length;
    length.value = *value;
    const std::string unit = text.substr(digits);
    if (unit == "cm") length.unit = FigureLength::Unit::Cm;
    else if (unit == "mm") length.unit = FigureLength::Unit::Mm;
    else if (unit == "px") length.unit = FigureLength::Unit::Px;
    else return std::nullopt;
    // Millimetres are compared in centimetres: "15mm" is 1.5 and passes, "9mm" is 0.9 and fails.
    // For pixels this quotient goes unused, as the test below takes the value itself.
    const double cm = length.unit == FigureLength::Unit::Cm ? length.value : length.value / 10;
    if (length.unit == FigureLength::Unit::Px ? length.value < 16 || length.value > 20000 : cm < 1 || cm > 100)
        return std::nullopt;
    return length;
}

}  // namespace zenoval::commandline
