#pragma once
// Fixed-point number texts with the decimal comma.
#include <string>

namespace zenoval {

// The value rounded first to `precision` significant digits, then written with
// exactly `decimals` digits after the decimal comma ("16,84", "-0,15", "3,000").
// Rounding of decimal digits goes half away from zero; a value that rounds to
// zero is written without a sign. Values too large for the precision are
// written in scientific form ("1,234568E+10").
std::string FormatFixed(long double value, int decimals, int precision = 15);

}  // namespace zenoval
