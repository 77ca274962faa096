#pragma once
// The values of the command line's options read from their text: numbers
// with a decimal comma or point, lengths, the zoom, a file's format. Each
// gives nothing for a text that is no such value; the parser words the message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Requests.h"

namespace zenoval::commandline {

// "N" of --seed: decimal digits only, 0 .. 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

// A decimal number with a comma or a point ("0,5", "0.25", "2", ",5"), split
// into its whole part (without leading zeros) and its fraction digits
// (without trailing zeros); nothing when it is none.
struct Decimal {
    std::string whole, fraction;
};
std::optional<Decimal> ParseDecimal(const std::string& text);

// p in whole hundredths, or nothing when the text is no decimal number or is
// finer than a hundredth or larger than 1.
std::optional<std::int32_t> ParseHundredths(const std::string& text);
// p as a decimal with up to 6 decimals ("0,125") or a fraction of whole
// numbers ("1/6", denominator up to 1000 000); nothing for any other text or
// a value outside [0, 1].
std::optional<ExactProbability> ParseProbability(const std::string& text);

// The distributions of --vergleich: "N:P" pairs apart by blanks or "+"
// ("20:0,5+40:0,25", "10:1/6 30:1/6"), each n 1..1000 and p 0,01..0,99;
// nothing for another text or fewer than 2 or more than MaxCompared pairs.
std::optional<std::vector<ComparedBinomial>> ParseComparison(const std::string& text);

// Hundredths as the program's language writes them ("0,25").
std::string HundredthsText(std::int32_t v);

// The format of an export from its file name's extension, case-insensitive.
std::optional<ExportFormat> FormatOf(const std::string& path);

// --zoom: a factor from 1 to 3, or "passend" ("fit").
std::optional<ZoomRequest> ParseZoom(const std::string& text);

// A length of --breite or --hoehe: a number (decimal comma or point) and
// its unit cm, mm or px, within 1 to 100 cm or 16 to 20000 pixels.
std::optional<FigureLength> ParseLength(const std::string& text);

}  // namespace zenoval::commandline
