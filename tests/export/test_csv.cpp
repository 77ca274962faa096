#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "export/CsvTable.h"

using namespace zenoval;

TEST(Csv, NumbersKeepTheirStoredPrecisionWithADecimalComma) {
    EXPECT_EQ(CsvNumber(0.1f), "0,1");
    EXPECT_EQ(CsvNumber(0.5), "0,5");
    EXPECT_EQ(CsvNumber(-0.0f), "0");
    EXPECT_EQ(CsvNumber(40), "40");
    EXPECT_EQ(CsvNumber(1e-7), "0,0000001");  // never in exponent form
    // The text reads back as the same value.
    const float f = 0.13414859f;
    std::string s = CsvNumber(f);
    for (char& c : s)
        if (c == ',') c = '.';
    EXPECT_EQ(std::strtof(s.c_str(), nullptr), f);
    const long double l = 0.1341485869600000011L;
    s = CsvNumber(l);
    for (char& c : s)
        if (c == ',') c = '.';
    EXPECT_EQ(std::strtold(s.c_str(), nullptr), l);
}

TEST(Csv, TextHasTheMarkSemicolonsAndQuotedCells) {
    CsvTable t;
    t.rows = {{"k", "P(H = k)"}, {"0", "0,25"}, {"a;b", "say \"x\""}};
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk;P(H = k)\r\n0;0,25\r\n\"a;b\";\"say \"\"x\"\"\"\r\n");
}

TEST(Csv, ShorterRowsAreFilledUpToTheWidestRow) {
    CsvTable t;
    t.rows = {{"n", "40", "p", "0,5"}, {"k", "P(H = k)"}, {}};
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFn;40;p;0,5\r\nk;P(H = k);;\r\n;;;\r\n");
}
