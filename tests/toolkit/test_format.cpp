/*
 * Checks how numbers are written with a decimal comma and a fixed count of decimals, and how the
 * text of an input field is trimmed and quoted for display.
 */
#include <gtest/gtest.h>

#include "toolkit/Format.h"

using zenoval::FormatFixed;
using zenoval::QuotedField;
using zenoval::TrimmedField;

TEST(FormatFixed, DecimalCommaRoundingAndSign) {
    struct Case {
        long double value;
        int decimals, precision;
        const char* text;
    };
    // A value that rounds to zero loses its minus sign, so -0.001 gives 0,00, and a carry may add
    // a digit, as 99.995 gives 100,00. Seven digits before the comma still fit precision 7; the
    // eleven digits tested after the loop do not.
    const Case cases[] = {
        {20.0L, 2, 7, "20,00"},     {3.16227766L, 3, 7, "3,162"},   {0.5L, 2, 15, "0,50"},
        {16.835L, 2, 7, "16,84"},   {-0.1477L, 2, 7, "-0,15"},      {-0.001L, 2, 7, "0,00"},
        {3.0000002384L, 4, 7, "3,0000"}, {99.995L, 2, 7, "100,00"},  {0.1341L, 4, 7, "0,1341"},
        {87.0L, 2, 7, "87,00"},     {12.0L, 0, 7, "12"},            {0.0L, 3, 7, "0,000"},
        {0.6768772L, 4, 7, "0,6769"}, {1234567.0L, 2, 7, "1234567,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.precision), c.text) << static_cast<double>(c.value);
    // Too many digits for the precision: scientific form instead of wrong digits.
    EXPECT_EQ(FormatFixed(12345678901.0L, 2, 7), "1,234568E+10");
}

TEST(FieldText, TrimmedAndQuotedInIsolation) {
    // Only the ends are trimmed: the space inside "1 0" stays, and a field of nothing but spaces
    // becomes empty.
    const std::pair<const char*, const char*> trims[] = {
        {" 100 ", "100"}, {"\t50", "50"}, {"\r\n7\n", "7"}, {"   ", ""}, {"1 0", "1 0"}, {"", ""}};
    for (const auto& [in, out] : trims) EXPECT_EQ(TrimmedField(in), out) << in;
    // A right-to-left mark pasted before the number stays inside the isolate.
    EXPECT_EQ(QuotedField("\u200f100"), "„\u2068\u200f100\u2069“");
}
