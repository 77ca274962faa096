#pragma once
// Fixed-point number texts with the language's decimal separator (German the
// comma, English the point; the examples below are German).
#include <string>

namespace zenoval {

// The value rounded first to `precision` significant digits, then written with
// exactly `decimals` digits after the decimal comma ("16,84", "-0,15", "3,000").
// Rounding of decimal digits goes half away from zero; a value that rounds to
// zero is written without a sign. Values too large for the precision are
// written in scientific form ("1,234568E+10").
std::string FormatFixed(long double value, int decimals, int precision = 15);

// A typed or pasted field text without the white space around it (spaces,
// tabs, line breaks).
std::string TrimmedField(const std::string& text);

// Text the user gave, quoted in a message: German quotes around the text held
// in a directional isolate (U+2068 ... U+2069), so that a right-to-left mark in
// it cannot reorder the message around it.
std::string QuotedField(const std::string& text);

// The one message for a field text that is no whole number:
// „text“ ist keine gültige ganze Zahl. (the text trimmed and isolated).
std::string NotAWholeNumberMessage(const std::string& fieldText);

}  // namespace zenoval
