/*
 * Pins down binomial coefficients, binomial probabilities and their tables, normal densities and
 * the lookup in a four-digit table of the normal distribution. The tests share no state. Table
 * entries and edge cases are compared exactly, while sums and densities get a tolerance for
 * rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "toolkit/Probability.h"

using namespace zenoval;

TEST(BinomCoeff, ExactValuesAndEdges) {
    EXPECT_EQ(BinomCoeff(10, 0), 1.0f);
    EXPECT_EQ(BinomCoeff(10, 10), 1.0f);
    EXPECT_EQ(BinomCoeff(10, 3), 120.0f);
    EXPECT_EQ(BinomCoeff(20, 10), 184756.0f);
    EXPECT_EQ(BinomCoeff(3, 5), 1.0f);  // k > n gives 1, not 0
    EXPECT_EQ(BinomCoeffInt(10, 5), 252);
    // Pascal's rule for every coefficient the Galton board can meet.
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k < n; ++k)
            EXPECT_EQ(BinomCoeffInt(n, k), BinomCoeffInt(n - 1, k - 1) + BinomCoeffInt(n - 1, k));
}

TEST(BinomProb, ValuesInEveryPrecision) {
    // With p = 0 or p = 1 the formula meets 0 to the power 0, which must count as 1 in each
    // precision.
    for (auto precision : {BinomPrecision::Extended, BinomPrecision::SingleFactors,
                           BinomPrecision::IntegerCoefficient}) {
        EXPECT_FLOAT_EQ(BinomProb(10, 5, 0.5f, precision), 0.24609375f);
        EXPECT_EQ(BinomProb(7, 0, 0.0f, precision), 1.0f);
        EXPECT_EQ(BinomProb(7, 3, 0.0f, precision), 0.0f);
        EXPECT_EQ(BinomProb(7, 7, 1.0f, precision), 1.0f);
        EXPECT_EQ(BinomProb(7, 6, 1.0f, precision), 0.0f);
    }
    EXPECT_NEAR(BinomProb(20, 18, 0.9f), 0.2851798f, 1e-6);
}

TEST(BinomTables, ProbabilityFormZeroesBeyondNAndPercentFormSumsToHundred) {
    BinomTable t;
    // Filling for n = 100 first leaves values up to the last entry, so the zeros found after n =
    // 20 must have been written by the second call.
    FillBinomTable(100, 0.5f, t);
    EXPECT_GT(t[100], 0.0f);
    FillBinomTable(20, 0.3f, t);
    for (int k = 21; k <= 100; ++k) EXPECT_EQ(t[static_cast<size_t>(k)], 0.0f) << k;
    EXPECT_NEAR(std::accumulate(t.begin(), t.end(), 0.0), 1.0, 1e-5);

    std::array<float, 21> percent;
    percent.fill(-1.0f);
    for (int n = 1; n <= 20; ++n) {
        for (float p : {0.1f, 0.25f, 0.5f, 0.9f}) {
            FillBinomPercentTable(n, p, percent);
            EXPECT_NEAR(std::accumulate(percent.begin(), percent.begin() + n + 1, 0.0), 100.0, 1e-3);
        }
    }
    FillBinomPercentTable(3, 0.5f, percent);
    EXPECT_FLOAT_EQ(percent[1], 37.5f);
    // The loop's last fill was n = 20, p = 0.9. Filling for n = 3 writes entries 0 to 3 only, so
    // entry 4 still holds that older value.
    EXPECT_NEAR(percent[4], BinomProb(20, 4, 0.9f, BinomPrecision::SingleFactors) * 100, 1e-4);  // kept
}

TEST(Densities, KnownValues) {
    // The deviation is sqrt(100 * 0.5 * 0.5) = 5 and 50 is the mean, so this is the peak.
    EXPECT_NEAR(NormalDensity(100, 0.5f, 50), 1 / (5 * std::sqrt(2 * M_PI)), 1e-7);
    EXPECT_NEAR(NormalDensity(40, 0.5f, 20), 0.1261566, 1e-6);
    for (auto precision : {DensityPrecision::SingleSteps, DensityPrecision::Extended}) {
        EXPECT_NEAR(StdNormalDensity(0, precision), 0.3989423, 1e-7);
        EXPECT_NEAR(StdNormalDensity(1, precision), 0.2419707, 1e-7);
        EXPECT_NEAR(StdNormalDensity(-1, precision), 0.2419707, 1e-7);
    }
}

TEST(PhiTable, PrintedEntries) {
    const auto& t = PhiTable();
    const std::pair<int, float> entries[] = {{0, 0.5f},     {1, 0.5040f},   {50, 0.6915f},  {100, 0.8413f},
                                             {164, 0.9495f}, {165, 0.9505f}, {196, 0.9750f}, {200, 0.9772f},
                                             {258, 0.9951f}, {300, 0.9987f}};
    // The index counts hundredths: entry 196 belongs to 1.96.
    for (auto [i, v] : entries) EXPECT_EQ(t[static_cast<size_t>(i)], v) << "entry " << i;
}

TEST(PhiTable, LookupRoundsTheSingleValueAndMirrors) {
    EXPECT_EQ(PhiLookup(1.0f), 0.8413f);
    EXPECT_FLOAT_EQ(PhiLookup(-1.0f), 1.0f - 0.8413f);
    // 0.125 is exact in binary, so 12.5 is a true tie and goes to 12.
    EXPECT_EQ(PhiLookup(0.125f), PhiTable()[12]);   // exact half goes to even
    EXPECT_EQ(PhiLookup(1.955f), PhiTable()[196]);  // 1.955 is stored a little above
    EXPECT_EQ(PhiLookup(3.0f), 0.9987f);
    EXPECT_EQ(PhiLookup(3.004f), PhiTable()[300]);
    // Beyond the table's end the result is exactly 1, or 0 on the negative side.
    EXPECT_EQ(PhiLookup(3.2f), 1.0f);
    EXPECT_EQ(PhiLookup(-3.2f), 0.0f);
}
