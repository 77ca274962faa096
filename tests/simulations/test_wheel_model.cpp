// The wheel of fortune's computing: spins, counts, the chart's top value,
// the bar and curve geometry, the curve rule and the key figures.
#include <gtest/gtest.h>

#include <cmath>

#include "simulations/WheelModel.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

WheelState Start(int n, int alpha) {
    WheelState s;
    s.WheelSpins = static_cast<std::uint8_t>(n);
    s.SectorAngle = alpha;
    FillWheelPercent(s);
    return s;
}

}  // namespace

TEST(WheelModel, ChartMaximumOfTheWorkedScales) {
    struct Case {
        int N, n, alpha, top;
    };
    const Case cases[] = {
        {100, 20, 180, 50}, {10000, 20, 180, 2000}, {10, 1, 180, 10}, {100, 20, 10, 100}, {4000, 1, 180, 2000},
        // N caps the headroom: 10 repetitions can never count more than 10.
        {10, 20, 0, 10},
    };
    for (const Case& c : cases) {
        const WheelState s = Start(c.n, c.alpha);
        EXPECT_EQ(WheelChartMaximum(s, c.N), c.top) << "N=" << c.N << " n=" << c.n << " alpha=" << c.alpha;
    }
    // The largest expected count may sit at k = 0 (alpha = 10): 56,93 %.
    EXPECT_NEAR(Start(20, 10).HitPercent[0], 56.93f, 0.005f);
    EXPECT_NEAR(Start(20, 180).HitPercent[10], 17.62f, 0.005f);
}

TEST(WheelModel, CurveRuleFollowsTheSinglePrecisionShares) {
    struct Row {
        int n, from, to;
    };
    const Row rows[] = {{11, 164, 196}, {12, 151, 209}, {13, 139, 221}, {14, 129, 231}, {15, 120, 240},
                        {16, 113, 247}, {17, 106, 254}, {18, 100, 260}, {19, 95, 265},  {20, 91, 269}};
    for (const Row& r : rows) {
        for (int alpha = 0; alpha <= 360; ++alpha)
            EXPECT_EQ(DistributionAllowed(r.n, alpha), alpha >= r.from && alpha <= r.to)
                << "n=" << r.n << " alpha=" << alpha;
    }
    for (int n = 1; n <= 10; ++n)
        for (int alpha = 0; alpha <= 360; ++alpha) EXPECT_FALSE(DistributionAllowed(n, alpha)) << n << " " << alpha;
    // 20 * 90/360 is exactly 5: refused.
    EXPECT_FALSE(DistributionAllowed(20, 90));
}

TEST(WheelModel, BarGeometry) {
    // n = 1: g = 173, bars 114 wide at 223 and 396.
    EXPECT_EQ(ColumnStep(1), 173);
    EXPECT_EQ(WheelBar(1, 0, 5, 10), (BarRect{223 - 57, 550 - 260, 223 + 57, 550}));
    EXPECT_EQ(WheelBar(1, 1, 10, 10), (BarRect{396 - 57, 30, 396 + 57, 550}));
    // n = 20: g = 23, bars 14 wide, from 73 to 533.
    EXPECT_EQ(ColumnStep(20), 23);
    EXPECT_EQ(WheelBar(20, 0, 0, 50).right - WheelBar(20, 0, 0, 50).left, 14);
    EXPECT_EQ(BarCentre(20, 0), 73);
    EXPECT_EQ(BarCentre(20, 20), 533);
    // 520 * H / top rounded half to even: 520 * 1 / 16 = 32.5 -> 32; 3/16 -> 97.5 -> 98.
    EXPECT_EQ(BarHeight(1, 16), 32);
    EXPECT_EQ(BarHeight(3, 16), 98);
    EXPECT_EQ(BarHeight(5, 0), 0);
    // A count above the top value reaches above the chart area.
    EXPECT_LT(WheelBar(1, 0, 2100, 2000).top, 30);
}

TEST(WheelModel, SpinsHitBelowTheSectorAngle) {
    ScriptedRandom script({0, 179, 180, 359});
    EXPECT_EQ(SpinRepetition(script, 4, 180), 2);
    EXPECT_EQ(SpinRepetition(script, 4, 0), 0);
    EXPECT_EQ(SpinRepetition(script, 4, 360), 4);
    EXPECT_EQ(SpinRepetition(script, 4, 1), 1);
    EXPECT_EQ(script.Drawn(), 16u);
}

TEST(WheelModel, ThousandsOfRepetitionsCountEveryOne) {
    WheelState s = Start(20, 180);
    EngineRandom engine(42);
    ClearCounts(s);
    constexpr int N = 20000;
    long long hits = 0;
    for (int i = 0; i < N; ++i) hits += RunRepetition(s, engine);
    long long total = 0, weighted = 0;
    for (int k = 0; k <= 20; ++k) {
        total += s.HitCounts[k];
        weighted += k * s.HitCounts[k];
    }
    EXPECT_EQ(total, N);
    EXPECT_EQ(weighted, hits);
    // The mean number of hits is 10 within a few standard errors (sigma / sqrt(N) = 0.016).
    EXPECT_NEAR(static_cast<double>(hits) / N, 10.0, 0.08);
    // The count at k = 10 is near 17,62 % of N.
    EXPECT_NEAR(s.HitCounts[10] / static_cast<double>(N), 0.1762, 0.01);
    ClearCounts(s);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(s.HitCounts[k], 0);
}

TEST(WheelModel, CurveSpansTheHitAxis) {
    const WheelState s = Start(20, 180);
    const auto points = WheelCurve(s, 100, 50);
    ASSERT_EQ(points.size(), 481u);
    EXPECT_EQ(points.front().x, 62);
    EXPECT_EQ(points.back().x, 542);
    // The peak sits at k = 10 (x = 302): density 0.1784 * 100 * 520 / 50 = 185.5 -> 186 above the base.
    EXPECT_EQ(points[240].x, 302);
    EXPECT_NEAR(550 - points[240].y, 186, 1);
    EXPECT_TRUE(WheelCurve(Start(20, 0), 100, 50).empty());
    EXPECT_TRUE(WheelCurve(Start(20, 360), 100, 50).empty());
}

TEST(WheelModel, KeyFigures) {
    WheelState s = Start(20, 180);
    ClearCounts(s);
    s.HitCounts[10] = 60;
    s.HitCounts[9] = 20;
    s.HitCounts[11] = 20;
    KeyFigures f = WheelKeyFigures(s, 100);
    EXPECT_NEAR(f.ExpMean, 10.0f, 1e-4);
    EXPECT_NEAR(f.ExpVariance, 5.0f, 1e-3);
    EXPECT_FLOAT_EQ(f.EmpMean, 10.0f);
    EXPECT_NEAR(f.EmpVariance, 0.4f, 1e-4);
    // Stopped after 50 of 100: divided by the chosen N.
    ClearCounts(s);
    s.HitCounts[10] = 50;
    f = WheelKeyFigures(s, 100);
    EXPECT_FLOAT_EQ(f.EmpMean, 5.0f);
    // alpha = 0: everything 0.
    WheelState zero = Start(20, 0);
    ClearCounts(zero);
    zero.HitCounts[0] = 100;
    f = WheelKeyFigures(zero, 100);
    EXPECT_EQ(f.EmpMean, 0.0f);
    EXPECT_EQ(f.EmpVariance, 0.0f);
    EXPECT_EQ(f.ExpMean, 0.0f);
    EXPECT_EQ(f.ExpVariance, 0.0f);
}

TEST(WheelModel, RepetitionsOutsideTheRangeAreNeverValid) {
    EXPECT_FALSE(RepetitionsValid(0));
    EXPECT_FALSE(RepetitionsValid(9));
    EXPECT_TRUE(RepetitionsValid(10));
    EXPECT_TRUE(RepetitionsValid(10000));
    EXPECT_FALSE(RepetitionsValid(10001));
    EXPECT_FALSE(RepetitionsValid(-5));
}
