// The ball stream of the Galton board: the same counts as a run one ball at a
// time from the same numbers, the ways its balls fall, and its rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "simulations/GaltonModel.h"
#include "simulations/SimulationRuns.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

GaltonBoard Board(std::int32_t rows, float p, std::int32_t balls) {
    return GaltonBoardOf(GaltonValues{rows, p, false, 0}, balls);
}

// Lets the stream run to its end in frames of `frameMs`, the rate changed to
// `later` after a third of the balls; returns the most balls in flight.
std::size_t StreamToTheEnd(GaltonStream& stream, const GaltonBoard& b, double frameMs, std::int32_t rate,
                           std::int32_t later) {
    std::size_t most = 0;
    for (int frame = 0; !stream.Done() && frame < 1'000'000; ++frame) {
        const std::int32_t now = stream.Released() * 3 < b.Balls ? rate : later;
        stream.Advance(frame == 0 ? 0 : frameMs, now);
        most = std::max(most, stream.InFlight().size());
        EXPECT_EQ(stream.Counted() + static_cast<std::int32_t>(stream.InFlight().size()), stream.Released());
        EXPECT_LE(stream.Released(), b.Balls);
    }
    EXPECT_TRUE(stream.Done()) << "the stream does not end";
    return most;
}

}  // namespace

TEST(GaltonStream, CountsAreThoseOfARunOneBallAtATimeWithTheSameNumbers) {
    const struct {
        std::int32_t rows;
        float p;
        std::int32_t balls;
        std::uint64_t seed;
        double frameMs;
        std::int32_t rate, later;
    } cases[] = {
        {10, 0.5f, 1000, 7, 16, 60, 60},
        {1, 0.3f, 50, 1, 16, 10, 500},
        {6, 0.73f, 500, 42, 7, 500, 15},
        {4, 0.01f, 200, 3, 33, 120, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << ", p " << c.p << ", seed " << c.seed);
        GaltonBoard one = Board(c.rows, c.p, c.balls);
        EngineRandom first(c.seed);
        ASSERT_EQ(RunGaltonWhole(one, first), c.balls);

        GaltonBoard streamed = Board(c.rows, c.p, c.balls);
        streamed.RightCounts.fill(99);  // the stream starts from empty boxes
        EngineRandom second(c.seed);
        GaltonStream stream(streamed, second);
        const std::size_t most = StreamToTheEnd(stream, streamed, c.frameMs, c.rate, c.later);
        EXPECT_EQ(streamed.RightCounts, one.RightCounts);
        EXPECT_EQ(stream.Counted(), c.balls);
        EXPECT_GT(most, 1u);  // several balls in flight at once
        // The stream drew no number a run one ball at a time did not.
        EXPECT_EQ(second.Below(1'000'000), first.Below(1'000'000));
    }
}

TEST(GaltonStream, ABallFallsTheWayOfTheBallOfARunOneAtATime) {
    // One ball of a run, square by square, beside the stream's ball with the same numbers.
    for (const std::int32_t rows : {1, 3, 10}) {
        SCOPED_TRACE(rows);
        GaltonBoard b = Board(rows, 0.5f, 1);
        EngineRandom numbers(11);
        std::vector<GaltonPoint> squares;
        GaltonRunSteps steps;
        steps.moved = [&] { squares.push_back({b.BallX, b.BallY}); };
        steps.rowDone = steps.landed = [] {};
        steps.counted = [](std::int32_t) { return true; };
        RunGaltonBoard(b, numbers, steps);
        ASSERT_EQ(static_cast<std::int32_t>(squares.size()), BallMoves(rows));

        GaltonBoard s = Board(rows, 0.5f, 1);
        EngineRandom same(11);
        GaltonStream stream(s, same);
        stream.Advance(0, StreamDefaultRate);
        ASSERT_EQ(stream.InFlight().size(), 1u);
        const StreamBall ball = stream.InFlight().front();
        EXPECT_EQ(StreamBallSquare(s.BoardCentreX, ball, 0), (GaltonPoint{s.BoardCentreX - 11, BallStartY}));
        for (std::int32_t m = 1; m <= BallMoves(rows); ++m)
            ASSERT_EQ(StreamBallSquare(s.BoardCentreX, ball, m), squares[static_cast<std::size_t>(m - 1)]) << m;
        // It is counted in the box of its right deflections once it has made every move.
        stream.Advance(1000.0 * (BallMoves(rows) - 1) / StreamMovesPerSecond, StreamDefaultRate);
        EXPECT_EQ(stream.Counted(), 0);
        stream.Advance(1000.0 / StreamMovesPerSecond + 1, StreamDefaultRate);
        EXPECT_EQ(stream.Counted(), 1);
        EXPECT_TRUE(stream.Done());
        EXPECT_EQ(s.RightCounts[static_cast<std::size_t>(ball.rights)], 1);
        EXPECT_EQ(std::popcount(static_cast<unsigned>(ball.turns)), ball.rights);
    }
}

TEST(GaltonStream, BallsLeaveAtTheRateAndFallTogether) {
    GaltonBoard b = Board(10, 0.5f, 1000);
    EngineRandom numbers(5);
    GaltonStream stream(b, numbers);
    stream.Advance(0, 60);
    EXPECT_EQ(stream.Released(), 1);
    // A second at 60 balls per second: 60 more released, none landed yet (a ball takes 1,4 s).
    for (int i = 0; i < 100; ++i) stream.Advance(10, 60);
    EXPECT_NEAR(stream.Released(), 61, 1);
    EXPECT_EQ(stream.Counted(), 0);
    // The rate goes up: the next ball was due a 60th of a second after the
    // last, from then on one every 4 ms until the second is over.
    for (int i = 0; i < 100; ++i) stream.Advance(10, 250);
    EXPECT_NEAR(stream.Released(), 61 + 1 + (1000 - 1000 / 60) / 4, 1);
    EXPECT_GT(stream.Counted(), 0);
    // No time passes, nothing happens.
    const std::int32_t released = stream.Released(), counted = stream.Counted();
    stream.Advance(0, 500);
    stream.Advance(-50, 500);
    EXPECT_EQ(stream.Released(), released);
    EXPECT_EQ(stream.Counted(), counted);
}

TEST(GaltonStream, TheRateStepsWithinItsBounds) {
    const struct {
        std::int32_t rate, faster, slower;
    } cases[] = {
        {StreamDefaultRate, 90, 45}, {10, 15, 10}, {500, 500, 350}, {5, 10, 10}, {1000, 500, 500}, {100, 120, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FasterStreamRate(c.rate), c.faster) << c.rate;
        EXPECT_EQ(SlowerStreamRate(c.rate), c.slower) << c.rate;
    }
    // From the slowest up to the fastest and back, each step at most half as much again.
    std::int32_t rate = 10, steps = 0;
    while (rate < 500 && steps++ < 100) {
        const std::int32_t next = FasterStreamRate(rate);
        EXPECT_LE(next * 2, rate * 3 + 1);
        rate = next;
    }
    EXPECT_EQ(rate, 500);
    while (rate > 10 && steps-- > 0) rate = SlowerStreamRate(rate);
    EXPECT_EQ(rate, 10);
}
