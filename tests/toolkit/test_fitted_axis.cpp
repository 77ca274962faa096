// The numbers of worksheet figures: the distribution and its cumulative
// sums against a sum formed another way, the fitted part of the k axis and
// the round y axis.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/FittedAxis.h"

using namespace zenoval;

namespace {

// b(n; p; k) from the logarithms of the factorials: no step shared with the
// product the program forms.
long double Independent(int n, int k, long double p) {
    return std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
}

}  // namespace

TEST(FittedAxis, CumulativeColumnsAgreeWithAnIndependentSum) {
    const struct {
        int n;
        long double p;
    } cases[] = {{10, 1.0L / 6}, {40, 0.5L}, {100, 0.2L}, {1, 0.01L}, {1000, 0.5L}, {1000, 0.01L}, {1000, 0.99L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", p = " << static_cast<double>(c.p));
        const std::vector<long double> b = BinomialDistribution(c.n, c.p);
        ASSERT_EQ(b.size(), static_cast<std::size_t>(c.n) + 1);
        const CumulativeColumns cum = CumulativeOf(b);
        long double below = 0, total = 0;
        for (int k = 0; k <= c.n; ++k) total += Independent(c.n, k, c.p);
        for (int k = 0; k <= c.n; ++k) {
            const long double own = Independent(c.n, k, c.p);
            EXPECT_NEAR(static_cast<double>(b[k]), static_cast<double>(own), 1e-13 + 1e-10 * static_cast<double>(own));
            below += own;
            EXPECT_NEAR(static_cast<double>(cum.atMost[k]), static_cast<double>(below), 1e-12) << "k = " << k;
            EXPECT_NEAR(static_cast<double>(cum.atLeast[k]), static_cast<double>(total - below + own), 1e-12) << "k = " << k;
            EXPECT_GE(cum.atMost[k], 0.0L);
            EXPECT_LE(cum.atMost[k], 1.0L);
            EXPECT_GE(cum.atLeast[k], 0.0L);
            EXPECT_LE(cum.atLeast[k], 1.0L);
        }
        // The far tail stays above 0 in extended precision (0,01^1000 is 1e-2000).
        EXPECT_GT(b.back() + b.front(), 0.0L);
        EXPECT_NEAR(static_cast<double>(cum.atMost.back()), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(cum.atLeast.front()), 1.0, 1e-15);
    }
}

TEST(FittedAxis, SpanRunsFourSigmaEitherSideWithinZeroToN) {
    const struct {
        int n;
        long double p;
        KSpan span;
    } cases[] = {
        {10, 1.0L / 6, {0, 7}},       // mu - 4 sigma below 0
        {100, 0.2L, {4, 36}},         // mu +- 4 sigma whole: no step further for p's binary trace
        {1000, 0.5L, {436, 564}},
        {40, 0.5L, {7, 33}},
        {1, 0.01L, {0, 1}},
        {50, 0.99L, {46, 50}},        // mu + 4 sigma beyond n
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", p = " << static_cast<double>(c.p));
        const KSpan s = FittedKSpan(c.n, c.p);
        EXPECT_EQ(s.from, c.span.from);
        EXPECT_EQ(s.to, c.span.to);
    }
}

TEST(FittedAxis, YAxisReachesThePeakOnRoundSteps) {
    const struct {
        long double peak;
        long double step;
        int steps, decimals;
    } cases[] = {
        {0.3230L, 0.05L, 7, 2},   // n = 10, p = 1/6
        {0.1254L, 0.02L, 7, 2},   // n = 40, p = 0,5
        {0.0252L, 0.005L, 6, 3},  // n = 1000, p = 0,5
        {0.99L, 0.1L, 10, 2},     // n = 1, p = 0,01
        {0.2L, 0.02L, 10, 2},     // a peak on a step is the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.peak));
        const YScale y = RoundYScale(c.peak);
        EXPECT_NEAR(static_cast<double>(y.step), static_cast<double>(c.step), 1e-12);
        EXPECT_EQ(y.steps, c.steps);
        EXPECT_EQ(y.decimals, c.decimals);
        EXPECT_GE(y.Top() + 1e-12L, c.peak);
    }
}
