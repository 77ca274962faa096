/*
 * Checks the arithmetic of the normal approximation without any window. A state is built from n
 * and p, from which mu and sigma follow; the tests then fill in an event's choice, z bounds and
 * valid flag by hand and read the value back. That keeps the steps apart: bound to z, z to table
 * value, z to pixel column, state to CSV table. The expected values are those of a four-decimal
 * table, not of the exact integral.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/NormalModel.h"
#include "toolkit/Format.h"

using namespace zenoval;

namespace {

// The recompute step reads n and p, so it comes last; the event fields keep their defaults until a
// test sets them.
NormalState StateFor(int n, float p) {
    NormalState s;
    s.NormalN = n;
    s.NormalP = p;
    NormalRecomputeMuSigma(s);
    return s;
}

std::string Shown(const NormalState& s) { return FormatFixed(NormalEventValue(s), 4, 7); }

}  // namespace

TEST(NormalModel, MuAndSigmaAsSingles) {
    const NormalState s = StateFor(500, 0.5f);
    EXPECT_EQ(s.NormalMu, 250.0f);
    // sigma = sqrt(500 · 0,5 · 0,5) = sqrt(125), rounded to single once at the end, so exact
    // equality can be asked for.
    EXPECT_EQ(s.NormalSigma, static_cast<float>(std::sqrt(125.0L)));
    // p = 0,10 is no exact single: mu = n p of the stored single.
    const NormalState t = StateFor(10, 0.1f);
    EXPECT_EQ(t.NormalMu, static_cast<float>(10.0L * 0.1f));
    EXPECT_NEAR(t.NormalSigma, 0.9486833f, 1e-6f);
}

TEST(NormalModel, DerivedEventsShowTheSameValueForEveryNAndP) {
    // Phi(1) = 0,8413, Phi(2) = 0,9772, Phi(3) = 0,9987 in the printed table.
    const std::pair<int, const char*> expected[] = {
        {4, "0,1587"}, {5, "0,8413"}, {6, "0,6826"}, {7, "0,9544"}, {8, "0,9974"}};
    // These events are fixed in z, so n and p must not show in the result. Table values are
    // rounded before they are combined: choice 8 gives 2 · 0,9987 - 1 = 0,9974, where the exact
    // integral would round to 0,9973.
    for (auto [n, p] : {std::pair{10, 0.1f}, {500, 0.5f}, {1000, 0.9f}, {37, 0.33f}}) {
        NormalState s = StateFor(n, p);
        s.NormalResultValid = true;
        for (auto [choice, text] : expected) {
            s.NormalChoice = static_cast<std::uint8_t>(choice);
            s.NormalZ1 = FixedZ1(choice);
            s.NormalZ2 = FixedZ2(choice);
            EXPECT_EQ(Shown(s), text) << "choice " << choice << " n " << n;
        }
    }
}

TEST(NormalModel, EnteredEventsFromTheTable) {
    struct Case {
        int choice;
        float z1, z2;
        const char* shown;
    };
    // Choice 1 is the area up to z1, 2 the area from z1 on, 3 the area between z1 and z2. The last
    // cases mark the table's end: with z taken to two decimals, 3,004 still reads 3,00, while
    // 3,006 becomes 3,01 and gives 1.
    const Case cases[] = {
        {1, 0.0f, 0, "0,5000"},   {1, 4.0f, 0, "1,0000"},    {1, -4.0f, 0, "0,0000"},
        {2, 0.0f, 0, "0,5000"},   {2, -4.0f, 0, "1,0000"},   {2, 4.0f, 0, "0,0000"},
        {3, -5.0f, 5.0f, "1,0000"},
        {1, 1.96f, 0, "0,9750"},  {2, 1.64f, 0, "0,0505"},   {1, -0.5f, 0, "0,3085"},
        {3, -0.89f, 0.89f, "0,6266"},  // 2 * 0,8133 - 1
        {3, 1.0f, 2.0f, "0,1359"},     // 0,9772 - 0,8413
        {1, 3.0f, 0, "0,9987"},   {1, 3.004f, 0, "0,9987"},  {1, 3.006f, 0, "1,0000"},
    };
    NormalState s = StateFor(500, 0.5f);
    s.NormalResultValid = true;
    for (const Case& c : cases) {
        s.NormalChoice = static_cast<std::uint8_t>(c.choice);
        s.NormalZ1 = c.z1;
        s.NormalZ2 = c.z2;
        EXPECT_EQ(Shown(s), c.shown) << "choice " << c.choice << " z1 " << c.z1;
    }
    // The fields left by the last case would still give 1,0000; without the valid flag the value
    // is 0.
    s.NormalResultValid = false;
    EXPECT_EQ(NormalEventValue(s), 0);
}

TEST(NormalModel, StandardisedBounds) {
    const NormalState s = StateFor(500, 0.5f);
    EXPECT_NEAR(StandardZ(240, s.NormalMu, s.NormalSigma), -0.8944272f, 1e-6f);
    EXPECT_NEAR(StandardZ(260, s.NormalMu, s.NormalSigma), 0.8944272f, 1e-6f);
    EXPECT_NEAR(StandardZ(230, s.NormalMu, s.NormalSigma), -1.7888544f, 1e-6f);
    EXPECT_EQ(StandardZ(250, s.NormalMu, s.NormalSigma), 0.0f);
    EXPECT_EQ(StandardZ(5, 0, 0), 0.0f);  // a zeroed state divides by nothing
}

TEST(NormalModel, FieldTextThatIsNoWholeNumberHasNoZ) {
    const NormalState s = StateFor(500, 0.5f);
    // Two of these exceed a 32-bit int, 2147483648 by just one; the last hides a right-to-left
    // mark before the digit, which does not count as white space.
    for (const char* bad : {"", "abc", "-", "+", "12a", "99999999999", "2147483648", "1 5", "1,5", "\u200f5"})
        EXPECT_FALSE(FieldZ(bad, s.NormalMu, s.NormalSigma).has_value()) << bad;
    EXPECT_NEAR(*FieldZ("+260", s.NormalMu, s.NormalSigma), 0.8944272f, 1e-6f);
    EXPECT_NEAR(*FieldZ("-10", s.NormalMu, s.NormalSigma), -23.2551f, 1e-3f);
    EXPECT_TRUE(FieldZ("2147483647", s.NormalMu, s.NormalSigma).has_value());
    // White space around a typed or pasted number is no part of it.
    EXPECT_EQ(FieldZ(" 260\t", s.NormalMu, s.NormalSigma), FieldZ("260", s.NormalMu, s.NormalSigma));
}

TEST(NormalModel, ColumnsOfTheZScale) {
    // The column is 505 + 130 z, for example 505 - 3,3 · 130 = 76. For a huge z the offset stops
    // at that of z = 1 000 000.
    EXPECT_EQ(NormalZX(0), 505);
    EXPECT_EQ(NormalZX(-3.3f), 76);
    EXPECT_EQ(NormalZX(3.2f), 921);
    EXPECT_EQ(NormalZX(-1), 375);
    EXPECT_EQ(NormalZX(1e30f), 505 + 130000000);  // far outside, no overflow
}

namespace {

// The table's lines as the file has them, without the byte-order mark.
// The lines of the table below its parameter rows.
std::vector<std::string> CsvLines(const CsvTable& t) {
    // With an empty parameter list the column headings come first; 3 is the length of the UTF-8
    // byte-order mark.
    const std::string text = CsvText(CsvTable{{}, t.rows}).substr(3);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

}  // namespace

TEST(NormalModel, TableHoldsTheCurvePerTenthOfZAndTheShownEvent) {
    NormalState s = StateFor(20, 0.2f);  // mu = 4, sigma = 1,7888544
    CsvTable table = NormalCsvTable(s);
    std::vector<std::string> lines = CsvLines(table);
    // One heading and 71 rows, z from -3,5 to 3,5 in tenths, so z = -1 is row 1 + 25.
    ASSERT_EQ(lines.size(), 1u + 71u);  // no result shown: no event
    EXPECT_EQ(table.parameters, (std::vector<CsvRow>{{"Modul", "Normalverteilung"}, {"n", 20}, {"p", 0.2f},
                                                     {"μ", s.NormalMu}, {"σ", s.NormalSigma}}));
    EXPECT_EQ(CsvNumber(s.NormalSigma), "1,7888544");
    EXPECT_EQ(lines[0], "z;k = μ + z·σ;φ(z)");
    // k from n and p themselves, to 10 significant digits (sigma = sqrt(3,2)).
    EXPECT_EQ(lines[1].substr(0, 18), "-3,5;-2,260990337;");
    EXPECT_EQ(lines[1 + 25], "-1;2,211145618;0,24197073");
    EXPECT_EQ(lines[1 + 35], "0;4;0,3989423");
    EXPECT_EQ(lines[1 + 36].substr(0, 17), "0,1;4,178885438;0");
    EXPECT_EQ(lines.back().substr(0, 16), "3,5;10,26099034;");

    // Within mu +- 3 sigma: the bounds below zero and above, their z and Phi(3) - Phi(-3)
    // of the table's singles (0,9987 and 0,0013) to the table's four decimals, among the parameters.
    s.NormalChoice = 8;
    s.NormalZ1 = FixedZ1(8);
    s.NormalZ2 = FixedZ2(8);
    s.NormalResultValid = true;
    table = NormalCsvTable(s);
    ASSERT_EQ(CsvLines(table).size(), 1u + 71u);
    ASSERT_EQ(table.parameters.size(), 5u + 6u);
    // 4 - 3 · 1,7888544 = -1,3666: the event text rounds to two decimals and writes an en dash,
    // the number rows keep more digits and a plain hyphen.
    EXPECT_EQ(table.parameters[5], (CsvRow{"Ereignis", "P(–1,37 ≤ H ≤ 9,37)"}));
    EXPECT_EQ(CsvText(CsvTable{{table.parameters.begin() + 6, table.parameters.end()}, {}}),
              "\xEF\xBB\xBFGrenze 1;-1,366563146\r\nGrenze 2;9,366563146\r\nz1;-3\r\nz2;3\r\nErgebnis;0,9974\r\n"
              "Programm;Zenoval " ZENOVAL_TEST_VERSION "\r\n\r\n");

    // An entered bound: the whole number and its z.
    s.NormalChoice = 2;
    s.NormalLower = 6;
    // z1 has to be set along with the bound: (6 - 4) / 1,7888544 = 1,118034. NormalZ2 still holds
    // the 3 of the event before, yet a one-sided event gets no row for a second bound or z.
    s.NormalZ1 = StandardZ(6, s.NormalMu, s.NormalSigma);
    table = NormalCsvTable(s);
    EXPECT_EQ(std::vector<CsvRow>(table.parameters.begin() + 5, table.parameters.end()),
              (std::vector<CsvRow>{{"Ereignis", "P(H ≥ 6)"},
                                   {"Grenze 1", 6},
                                   {"z1", s.NormalZ1},
                                   {"Ergebnis", static_cast<double>(std::round(NormalEventValue(s) * 10000) / 10000)}}));
    EXPECT_EQ(CsvNumber(s.NormalZ1), "1,118034");
}
