/*
 * Checks that the expected figures come from the probability function alone and the empirical ones
 * from the counts over the chosen repetitions, and that DeviationOf gives a variance's root.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "simulations/KeyFigures.h"
#include "toolkit/Probability.h"

using namespace zenoval;

TEST(KeyFigures, GaltonBoardDistributionFigures) {
    // R = 10, p = 0,30: mu = 3, sigma^2 = 2,1, sigma = 1,45
    std::vector<std::int32_t> counts(11, 0);
    counts[3] = 100;
    const KeyFigures f =
        ComputeKeyFigures(counts, 100, [](std::int32_t k) { return static_cast<float>(BinomProb(10, k, 0.3f)); });
    EXPECT_NEAR(f.ExpMean, 3.0f, 1e-5);
    EXPECT_NEAR(f.ExpVariance, 2.1f, 1e-4);
    EXPECT_NEAR(static_cast<double>(DeviationOf(f.ExpVariance)), 1.449, 1e-3);
    // All 100 balls lie at k = 3, so the mean of squares 9 minus 3 * 3 leaves no spread.
    EXPECT_FLOAT_EQ(f.EmpMean, 3.0f);
    EXPECT_FLOAT_EQ(f.EmpVariance, 0.0f);
}

TEST(KeyFigures, EmpiricalFiguresDivideByTheChosenRepetitions) {
    std::vector<std::int32_t> counts{0, 10, 10};  // 20 repetitions done of 40 chosen
    const KeyFigures f = ComputeKeyFigures(counts, 40, [](std::int32_t) { return 0.0f; });
    EXPECT_FLOAT_EQ(f.EmpMean, 30.0f / 40);
    // Sums: 10 + 20 = 30 for k, 10 + 40 = 50 for k^2.
    EXPECT_FLOAT_EQ(f.EmpVariance, 50.0f / 40 - (30.0f / 40) * (30.0f / 40));
}

TEST(KeyFigures, ANegativeVarianceShowsNoDeviation) {
    EXPECT_EQ(DeviationOf(-1e-7f), 0.0L);
    EXPECT_EQ(DeviationOf(0.0f), 0.0L);
    EXPECT_NEAR(static_cast<double>(DeviationOf(5.0f)), 2.2360680, 1e-6);
}
