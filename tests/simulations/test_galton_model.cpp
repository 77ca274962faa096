// The Galton board's geometry, the check of the number of balls and the run
// with a scripted random source.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "simulations/GaltonModel.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

// Drives whole runs of a board from scripted or seeded random numbers and checks where the ball
// is, which count goes up and how many moves were made. Fall hooks itself into the callbacks of
// RunGaltonBoard and hands back what it recorded, while the counts themselves stay in the board
// that the caller passed in. Geometry, probability thresholds and the check of the typed number of
// balls are tested by direct calls. The expected pixel values are written out, so a changed
// spacing or origin shows up here at once.
struct Recorded {
    std::vector<GaltonPoint> afterRow;  // ball centre after each row
    std::vector<GaltonPoint> landed;    // ball centre where it was erased
    GaltonPoint afterEntry{};
    int moves = 0;
    int balls = 0;
};

// Runs the board, recording where the ball is; stopAfter > 0 ends the run
// after that ball.
Recorded Fall(GaltonBoard& b, RandomSource& random, int stopAfter = 0) {
    // The callbacks below hold references to r and movesThisBall, so the run has to end inside
    // this function, as it does.
    Recorded r;
    int movesThisBall = 0;
    GaltonRunSteps steps;
    steps.moved = [&] {
        ++r.moves;
        // The entry point is taken from the first ball alone: r.balls stays 0 until the counted
        // callback has run once.
        if (++movesThisBall == EntrySteps && r.balls == 0) r.afterEntry = BallCentre(b);
    };
    steps.rowDone = [&] { r.afterRow.push_back(BallCentre(b)); };
    steps.landed = [&] { r.landed.push_back(BallCentre(b)); };
    steps.counted = [&](std::int32_t i) {
        r.balls = i;
        // Resetting here makes movesThisBall start again at 0 for the next ball, while r.moves
        // keeps adding up over the run.
        movesThisBall = 0;
        // The return value tells the run whether to go on. With stopAfter = 40 it is true for
        // balls 1 to 39 and false for ball 40, which is itself still counted.
        return stopAfter == 0 || i < stopAfter;
    };
    RunGaltonBoard(b, random, steps);
    return r;
}

GaltonBoard Board(std::int32_t rows, float p, std::int32_t balls) {
    GaltonBoard b;
    b.PinRows = rows;
    b.RightProbability = p;
    b.Balls = balls;
    return b;
}

}  // namespace

TEST(GaltonGeometry, PinsTableAndCoefficientsLineUp) {
    const std::int32_t x0 = GaltonBoard{}.BoardCentreX;
    EXPECT_EQ(x0, 552);
    // The three pins fix the spacing: a row is 40 pixels below the one before, and pins in a row
    // are 80 apart. Row 10 therefore starts at 552 - 9 * 40 = 192 and ends at 552 + 9 * 40 = 912,
    // at height 170 + 9 * 40 = 530.
    EXPECT_EQ(PinPosition(x0, 1, 1), (GaltonPoint{552, 170}));
    EXPECT_EQ(PinPosition(x0, 10, 1), (GaltonPoint{192, 530}));
    EXPECT_EQ(PinPosition(x0, 10, 10), (GaltonPoint{912, 530}));
    struct Case {
        std::int32_t rows, left, top;
    };
    for (const Case c : {Case{1, 387, 100}, Case{10, 27, 460}}) {
        EXPECT_EQ(TableLeft(x0, c.rows), c.left);
        EXPECT_EQ(TableTop(c.rows), c.top);
    }
    // Twelve columns reach from 27 to 987, so a column is 80 pixels wide, the same as the distance
    // between two pins of a row. Four table rows take up 560 - 460 = 100 pixels.
    EXPECT_EQ(TableLeft(x0, 10) + TableColumnWidth * 12, 987);
    EXPECT_EQ(TableTop(10) + 4 * TableRowHeight, 560);
    // Each coefficient sits 14 pixels under its pin (window = paint box + origin).
    for (std::int32_t row = 1; row <= 10; ++row)
        for (std::int32_t m = 1; m <= row; ++m) {
            const GaltonPoint pin = PinPosition(x0, row, m), c = CoefficientCentre(x0, row, m);
            EXPECT_EQ(c.x + GaltonBoxOrigin.x, pin.x);
            EXPECT_EQ(c.y + GaltonBoxOrigin.y, pin.y + 14);
        }
}

TEST(GaltonRun, BallCentresFollowTheRowsAndTheTableColumns) {
    // Rights and lefts in a fixed order: u < 50 goes right.
    ScriptedRandom random({10, 80, 80, 0, 49, 50, 99, 3, 60, 20});
    GaltonBoard b = Board(10, 0.5f, 1);
    const Recorded r = Fall(b, random);
    EXPECT_EQ(r.afterEntry, (GaltonPoint{553, 158}));
    const bool right[] = {true, false, false, true, true, false, false, true, false, true};
    int rights = 0;
    ASSERT_EQ(r.afterRow.size(), 10u);
    for (int j = 1; j <= 10; ++j) {
        rights += right[j - 1] ? 1 : 0;
        // A deflection moves the ball 40 pixels sideways, so its offset is 40 times rights minus
        // lefts, and lefts are j - rights. After row 1 (one right) x is 553 + 40 = 593; after row
        // 10 (five rights) it is back at 553.
        EXPECT_EQ(r.afterRow[static_cast<size_t>(j - 1)], (GaltonPoint{553 + 40 * (2 * rights - j), 158 + 40 * j}))
            << "row " << j;
    }
    // The landed ball is one pixel right of its table column's centre, and six
    // rows of pixels lie between its lowest pixel and the table's top line.
    const GaltonPoint land = r.landed.at(0);
    EXPECT_EQ(land.x, TableColumnCentre(b.BoardCentreX, 10, rights) + GaltonBoxOrigin.x + 1);
    // The left side is the y of the ball's lowest pixel row. Six free rows between it and the
    // table line make a difference of 7.
    EXPECT_EQ(land.y - 12 + BallInset + BallSize - 1, TableTop(10) + GaltonBoxOrigin.y - 7);
    EXPECT_EQ(b.RightCounts[static_cast<size_t>(rights)], 1);
    EXPECT_EQ(r.moves, EntrySteps + 20 * 10);
    // Back at the start after the ball.
    EXPECT_EQ(BallCentre(b), (GaltonPoint{553, 142}));
}

TEST(GaltonRun, OneRowLandsLeftOrRight) {
    // With a threshold of 50, the 0 sends ball 1 right to 553 + 40 and the 99 sends ball 2 left to
    // 553 - 40.
    ScriptedRandom random({0, 99});
    GaltonBoard b = Board(1, 0.5f, 2);
    const Recorded r = Fall(b, random);
    ASSERT_EQ(r.landed.size(), 2u);
    EXPECT_EQ(r.landed[0].x, 593);
    EXPECT_EQ(r.landed[1].x, 513);
    EXPECT_EQ(b.RightCounts[0], 1);
    EXPECT_EQ(b.RightCounts[1], 1);
}

TEST(GaltonRun, ExtremeProbabilitiesUseTheThreshold) {
    struct Case {
        float p;
        std::int32_t threshold;
        std::vector<std::uint32_t> script;
        std::int32_t rights;  // of the script's balls, one row each
    };
    const Case cases[] = {
        {0.01f, 1, {0, 1, 2, 50, 99}, 1},   // right only for 0
        {0.99f, 99, {0, 50, 98, 99, 99}, 3},  // left only for 99
        {0.50f, 50, {49, 50}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RightThreshold(c.p), c.threshold);
        ScriptedRandom random(c.script);
        // One row uses one number per ball, so the number of balls equals the length of the
        // script, and the box for k = 1 holds exactly the right deflections.
        GaltonBoard b = Board(1, c.p, static_cast<std::int32_t>(c.script.size()));
        Fall(b, random);
        EXPECT_EQ(b.RightCounts[1], c.rights) << c.p;
        EXPECT_EQ(b.RightCounts[0], static_cast<std::int32_t>(c.script.size()) - c.rights) << c.p;
    }
    // Every scroll position 1..99 is its own threshold.
    for (int pos = 1; pos <= 99; ++pos) EXPECT_EQ(RightThreshold(static_cast<float>(pos / 100.0L)), pos);
}

TEST(GaltonRun, CountsSumToTheBallsAndStartFromZero) {
    EngineRandom random(42);
    GaltonBoard b = Board(7, 0.3f, 500);
    b.RightCounts.fill(99);  // a previous run's counts
    const Recorded r = Fall(b, random);
    EXPECT_EQ(r.balls, 500);
    EXPECT_EQ(std::accumulate(b.RightCounts.begin(), b.RightCounts.end(), 0), 500);
    // Seven rows allow 0 to 7 rights. The boxes from 8 on cannot receive a ball, so a zero there
    // shows that the old 99 was cleared in the whole array.
    for (std::size_t k = 8; k < b.RightCounts.size(); ++k) EXPECT_EQ(b.RightCounts[k], 0);
    EXPECT_EQ(r.moves, 500 * (EntrySteps + 20 * 7));
}

TEST(GaltonRun, StoppedRunKeepsTheBallsCountedAndDividesByN) {
    EngineRandom random(1);
    GaltonBoard b = Board(3, 0.5f, 100);
    const Recorded r = Fall(b, random, 40);
    EXPECT_EQ(r.balls, 40);
    EXPECT_EQ(std::accumulate(b.RightCounts.begin(), b.RightCounts.end(), 0), 40);
    long double percent = 0;
    for (int k = 0; k <= 3; ++k) percent += SimulatedPercent(b, k);
    // The shares are taken of the 100 balls asked for, not of the 40 that fell, so they add up to
    // 40 percent.
    EXPECT_NEAR(static_cast<double>(percent), 40.0, 1e-9);
}

TEST(GaltonRun, NoBallsNoRunAndNoDivision) {
    ScriptedRandom random({0});
    GaltonBoard b = Board(3, 0.5f, 0);
    const Recorded r = Fall(b, random);
    EXPECT_EQ(r.moves, 0);
    EXPECT_EQ(random.Drawn(), 0u);
    // With no balls the share would be 0 / 0; the expected result is a plain 0.
    EXPECT_EQ(SimulatedPercent(b, 0), 0);
}

TEST(GaltonBallsCheck, StoresWholeNumbersAndPassesOnly10To10000) {
    struct Case {
        const char* text;
        RepetitionsCheck result;
        std::optional<std::int32_t> stored;
    };
    const Case cases[] = {
        {"", RepetitionsCheck::Empty, std::nullopt},
        {"5", RepetitionsCheck::OutOfRange, 5},
        {"0", RepetitionsCheck::OutOfRange, 0},
        {"9", RepetitionsCheck::OutOfRange, 9},
        {"10", RepetitionsCheck::Passed, 10},
        {"0100", RepetitionsCheck::Passed, 100},
        {"10000", RepetitionsCheck::Passed, 10000},
        {"10001", RepetitionsCheck::OutOfRange, 10001},
        {"2147483647", RepetitionsCheck::OutOfRange, 2147483647},
        // More digits than a whole number holds: never stored.
        {"99999999999", RepetitionsCheck::OutOfRange, std::nullopt},
        {"12a", RepetitionsCheck::NotANumber, std::nullopt},
    };
    for (const Case& c : cases) {
        const RepetitionsCheckResult r = CheckRepetitions(c.text);
        EXPECT_EQ(r.result, c.result) << c.text;
        EXPECT_EQ(r.stored, c.stored) << c.text;
        // The message is empty exactly when the check passed, so the two can be used
        // interchangeably as the sign of success.
        EXPECT_EQ(RepetitionsCheckMessage(r.result, c.text).empty(), c.result == RepetitionsCheck::Passed) << c.text;
    }
    EXPECT_EQ(RepetitionsCheckMessage(RepetitionsCheck::Empty, ""), "Das Eingabefeld darf nicht leer sein.");
    EXPECT_EQ(RepetitionsCheckMessage(RepetitionsCheck::OutOfRange, "5"),
              "Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
    // White space around a pasted number is no part of it.
    EXPECT_EQ(CheckRepetitions(" 100 ").result, RepetitionsCheck::Passed);
    EXPECT_EQ(CheckRepetitions("\t50").stored, 50);
    EXPECT_EQ(CheckRepetitions(" \t").result, RepetitionsCheck::Empty);
    // The escape takes four hex digits, so this is the right-to-left mark U+200F followed by 100.
    // The mark is not white space and is not stripped.
    EXPECT_EQ(CheckRepetitions("\u200f100").result, RepetitionsCheck::NotANumber);
    // The quoted input stands between the isolate characters U+2068 and U+2069, which keep its
    // writing direction from reordering the sentence around it.
    EXPECT_EQ(RepetitionsCheckMessage(RepetitionsCheck::NotANumber, "12a"), "„\u206812a\u2069“ ist keine gültige ganze Zahl.");
}
