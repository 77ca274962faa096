// The simulations run straight through without a window: a seed gives the
// same counts every time, the run ends with every repetition counted, and a
// number of repetitions the dialogs refuse starts no run.
#include <gtest/gtest.h>

#include <numeric>

#include "simulations/WheelModel.h"
#include "simulations/SimulationRuns.h"
#include "toolkit/Random.h"

using namespace zenoval;

TEST(SimulationRuns, AWheelRunCountsEveryRepetitionAndKeepsItsSeed) {
    const WheelSettings settings{90, 8, true, 100};
    const WheelRunState a = WheelRunOf(settings, 400, 5), b = WheelRunOf(settings, 400, 5), c = WheelRunOf(settings, 400, 6);
    EXPECT_TRUE(a.resultsPresent);
    EXPECT_EQ(a.current, 400);
    EXPECT_EQ(a.repetitions, 400);
    EXPECT_EQ(a.seed, std::optional<std::uint64_t>(5));
    EXPECT_EQ(std::accumulate(a.wheel.HitCounts.begin(), a.wheel.HitCounts.end(), 0), 400);
    // No repetition has more hits than spins.
    for (std::size_t k = 9; k < a.wheel.HitCounts.size(); ++k) EXPECT_EQ(a.wheel.HitCounts[k], 0) << k;
    EXPECT_EQ(a.wheel.HitCounts, b.wheel.HitCounts);
    EXPECT_NE(a.wheel.HitCounts, c.wheel.HitCounts);
    EXPECT_EQ(a.chartMaximum, WheelChartMaximum(a.wheel, 400));
    EXPECT_EQ(a.wheel.SectorAngle, 90);
    EXPECT_TRUE(a.wheel.ShowDistribution);
}

// The numbers are the activation's: the pointer's number passed over, then
// one repetition after the other from the same source.
TEST(SimulationRuns, AWheelRunDrawsAsAnActivatedWindow) {
    const WheelSettings settings{200, 3, false, 0};
    EngineRandom random;
    random.Seed(42);
    DrawPointerAngle(random);
    WheelState s = WheelOf(settings);
    for (int i = 0; i < 50; ++i) RunRepetition(s, random);
    EXPECT_EQ(WheelRunOf(settings, 50, 42).wheel.HitCounts, s.HitCounts);
}

TEST(SimulationRuns, AGaltonRunCountsEveryBall) {
    const GaltonValues values{4, 0.7f, false, 1};
    const GaltonRunState a = GaltonRunOf(values, 300, 9), b = GaltonRunOf(values, 300, 9);
    EXPECT_TRUE(a.resultsPresent);
    EXPECT_EQ(a.board.Balls, 300);
    EXPECT_EQ(a.board.PinRows, 4);
    EXPECT_EQ(std::accumulate(a.board.RightCounts.begin(), a.board.RightCounts.end(), 0), 300);
    for (std::size_t k = 5; k < a.board.RightCounts.size(); ++k) EXPECT_EQ(a.board.RightCounts[k], 0) << k;
    EXPECT_EQ(a.board.RightCounts, b.board.RightCounts);
    // p = 0,7 to the right: more balls end right of the middle than left of it.
    EXPECT_GT(a.board.RightCounts[3] + a.board.RightCounts[4], a.board.RightCounts[0] + a.board.RightCounts[1]);
    // The ball waits at its start after the run.
    GaltonBoard start = a.board;
    ResetBall(start);
    EXPECT_EQ(a.board.BallX, start.BallX);
    EXPECT_EQ(a.board.BallY, start.BallY);
}

TEST(SimulationRuns, RefusedRepetitionsStartNoRun) {
    for (const std::int32_t N : {0, -3}) {
        SCOPED_TRACE(N);
        const WheelRunState wheel = WheelRunOf(WheelSettings{}, N, 1);
        EXPECT_FALSE(wheel.resultsPresent);
        EXPECT_EQ(wheel.current, 0);
        EXPECT_EQ(std::accumulate(wheel.wheel.HitCounts.begin(), wheel.wheel.HitCounts.end(), 0), 0);
        const GaltonRunState board = GaltonRunOf(GaltonValues{}, N, 1);
        EXPECT_FALSE(board.resultsPresent);
        EXPECT_EQ(std::accumulate(board.board.RightCounts.begin(), board.board.RightCounts.end(), 0), 0);
    }
    // Rows beyond the board's are its largest.
    EXPECT_EQ(GaltonBoardOf(GaltonValues{14, 0.5f, false, 1}, 10).PinRows, MaxPinRows);
}
