/*
 * Pins the text of a CSV export for a German spreadsheet, from single numbers up to whole files.
 * The number tests go through CsvNumber or a cell's Text() and check both the exact digits and
 * what survives reading back. The table tests fill a CsvTable and compare CsvText with the
 * complete string, so the byte-order mark, semicolons and CR LF all count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "export/CsvTable.h"

using namespace zenoval;

// In the C locale strtof and strtod stop at a comma and would read "0,36" as 0.
std::string WithPoint(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

TEST(Csv, NumbersAreTheShortestTextOfTheirOwnTypeWithADecimalComma) {
    // The literal's type selects the format, so 0.36f and 0.36 are separate cases.
    struct Case {
        CsvCell cell;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0,1"},
        {0.36f, "0,36"},  // not the digits of the float widened to a double
        {0.36, "0,36"},
        {15.0, "15"},
        {100.0 * 3 / 20, "15"},
        {2.8247520327568, "2,824752033"},  // a double to 10 significant digits
        {1.0000000336635781, "1,000000034"},
        {0.07290000000000002, "0,0729"},      // the noise of computing is gone
        {18.522000000000001, "18,522"},
        {2.8630022e-05f, "0,000028630022"},  // never in exponent form
        {1e-7, "0,0000001"},
        {-0.0f, "0"},
        {-1.5, "-1,5"},
        {40, "40"},
        {std::int32_t{-7}, "-7"},
        {std::numeric_limits<double>::quiet_NaN(), ""},  // no "NaN" or "Inf" in a spreadsheet
        {std::numeric_limits<float>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
        {"P(H = k)", "P(H = k)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cell.Text(), c.text);
}

TEST(Csv, NumbersReadBackAsTheSameValueOfTheirType) {
    for (const float f : {0.13414859f, 1.0f / 3, 2.8630022e-05f, 123456.79f, 3.4028235e38f})
        EXPECT_EQ(std::strtof(WithPoint(CsvNumber(f)).c_str(), nullptr), f) << CsvNumber(f);
    // A double reads back to 10 significant digits, and has no more of them.
    for (const double d : {0.1341485869600000011, 1.0 / 3, 1e-300, 2.0370359763344878e-10}) {
        const std::string text = CsvNumber(d);
        EXPECT_EQ(text.find('e'), std::string::npos);
        // Dividing makes the error relative; an absolute bound would accept almost anything for
        // 1e-300. Rounding to ten digits is off by at most half a unit in the tenth, which is
        // 5e-10 for a value starting with 1.
        EXPECT_NEAR(std::strtod(WithPoint(text).c_str(), nullptr) / d, 1.0, 5e-10) << text;
        std::string digits;
        for (const char c : text)
            if (c >= '0' && c <= '9') digits += c;
        // Zeros at either end only place the comma: "0,3333333333" leaves ten digits, 1e-300 a
        // single one.
        digits.erase(0, digits.find_first_not_of('0'));
        digits.erase(digits.find_last_not_of('0') + 1);
        EXPECT_LE(digits.size(), 10u) << text;
    }
}

TEST(Csv, TheWriterFormatsEachCellByItsType) {
    CsvTable t;
    t.rows = {{"k", "P(H = k)", "x"}, {3, 0.36f, std::numeric_limits<float>::quiet_NaN()}, {4, 0.36, 1e-7}};
    // NaN leaves its cell empty but keeps the semicolon before it, so the columns still line up.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk;P(H = k);x\r\n3;0,36;\r\n4;0,36;0,0000001\r\n");
}

TEST(Csv, TextHasTheMarkSemicolonsAndQuotedCells) {
    CsvTable t;
    t.rows = {{"k", "P(H = k)"}, {"0", "0,25"}, {"a;b", "say \"x\""}};
    // A semicolon or a quote in a cell forces quoting, and inner quotes are doubled; spaces and
    // parentheses do not.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk;P(H = k)\r\n0;0,25\r\n\"a;b\";\"say \"\"x\"\"\"\r\n");
}

TEST(Csv, ShorterRowsAreFilledUpToTheWidestRow) {
    CsvTable t;
    t.rows = {{"n", "40", "p", "0,5"}, {"k", "P(H = k)"}, {}};
    // The first row sets four columns, so an empty row becomes three semicolons.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFn;40;p;0,5\r\nk;P(H = k);;\r\n;;;\r\n");
}

TEST(Csv, ParameterRowsComeFirstWithTheProgramAndABlankLine) {
    CsvTable t;
    t.parameters = {{"Modul", "Binomialverteilung"}, {"n", 40}, {"p", 0.5f}, {"Ereignis", "P(H ≤ 16); links"}};
    t.rows = {{"k", "P(H = k)", "x"}, {0, 0.25}};
    // Parameter rows keep their two cells; the table below keeps its width.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFModul;Binomialverteilung\r\nn;40\r\np;0,5\r\nEreignis;\"P(H ≤ 16); links\"\r\n"
                          "Programm;Zenoval " + std::string(ZENOVAL_TEST_VERSION) +
                              "\r\n\r\nk;P(H = k);x\r\n0;0,25;\r\n");
    t.parameters.clear();  // a table without parameters stays as it was
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk;P(H = k);x\r\n0;0,25;\r\n");
}
