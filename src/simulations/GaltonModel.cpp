/*
 * Simulates balls falling through the Galton board and computes the positions of its pins, table
 * and coefficients. GaltonStepper runs one ball at a time as a state machine, one event per Next,
 * which RunGaltonBoard hands to its callbacks; GaltonStream keeps several balls in flight by
 * elapsed time, and StreamBallSquare finds a ball's place from its moves. Both ways decide a row
 * by a draw against RightThreshold and count a landed ball in RightCounts under its number of
 * right turns.
 */
#include "GaltonModel.h"

#include <algorithm>

#include "toolkit/AxisScale.h"
#include "toolkit/ProbabilityEvents.h"
#include "toolkit/Random.h"
#include "toolkit/Rounding.h"

namespace zenoval {

void ResetBall(GaltonBoard& b) {
    b.BallX = b.BoardCentreX - 11;
    b.BallY = BallStartY;
}

// Rows and places count from 1. Each row starts 40 further left than the one above and its pins
// stand 80 apart: row 3 has x at centre - 80, centre and centre + 80, with y = 250.
GaltonPoint PinPosition(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 40 * (row - 1) + 80 * (place - 1), 170 + 40 * (row - 1)};
}

std::int32_t TableLeft(std::int32_t boardCentreX, std::int32_t rows) { return boardCentreX - 125 - 40 * rows; }

std::int32_t TableTop(std::int32_t rows) { return 40 * rows + 60; }

std::int32_t TableColumnCentre(std::int32_t boardCentreX, std::int32_t rows, std::int32_t k) {
    // The k + 1 skips the first column, so k = 0 is centred in the second.
    return TableLeft(boardCentreX, rows) + TableColumnWidth * (k + 1) + TableColumnWidth / 2;
}

GaltonPoint CoefficientCentre(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 5 - 40 * (row - 1) + 80 * (place - 1), 72 + 40 * (row - 1)};
}

// Rounded, not truncated: 0.29f is slightly below 0.29, and truncating would give 28 instead of
// 29. A draw below the threshold means right, so 29 accepts the draws 0 to 28.
std::int32_t RightThreshold(float p) { return RoundHalfEven(static_cast<long double>(p) * 100); }

// The share is of all balls set for the run, not of those counted so far, so the columns reach 100
// together only at its end. 3 of 8 balls give 37.5.
long double SimulatedPercent(const GaltonBoard& b, std::int32_t k) {
    if (b.Balls <= 0 || k < 0 || k > MaxPinRows) return 0;
    return static_cast<long double>(b.RightCounts[static_cast<std::size_t>(k)]) / b.Balls * 100;
}

// Constructing a stepper starts a new run: earlier counts are lost. Rows and threshold are taken
// once here, and Next works with these values.
GaltonStepper::GaltonStepper(GaltonBoard& b, RandomSource& random)
    : board_(b), random_(random), rows_(std::clamp(b.PinRows, 1, MaxPinRows)),
      threshold_(RightThreshold(b.RightProbability)) {
    b.RightCounts.fill(0);
    ResetBall(b);
}

GaltonStepper::Event GaltonStepper::Next() {
    GaltonBoard& b = board_;
    if (Done()) return Event::Finished;
    switch (phase_) {
        case Phase::Entry:
            b.BallY += EntryStepY;
            if (++step_ == EntrySteps) phase_ = Phase::RowStart;
            return Event::Moved;
        case Phase::RowStart:
            // One draw per row, made before its first move. The fall-through makes draw and first
            // move one event, so the caller gets no event without a visible step.
            right_ = static_cast<std::int32_t>(random_.Below(100)) < threshold_;
            if (right_) ++rights_;
            step_ = 0;
            phase_ = Phase::RowMove;
            [[fallthrough]];
        case Phase::RowMove: {
            const auto s = static_cast<std::size_t>(step_);
            b.BallY += StepDY[s];
            b.BallX += right_ ? StepDX[s] : -StepDX[s];
            if (++step_ == static_cast<std::int32_t>(StepDX.size())) phase_ = Phase::RowEnd;
            return Event::Moved;
        }
        case Phase::RowEnd:
            // With 2 rows the first RowEnd makes row_ 1 and starts another row, the second makes
            // it 2 and lands the ball.
            phase_ = ++row_ < rows_ ? Phase::RowStart : Phase::Land;
            return Event::RowDone;
        case Phase::Land:
            // The ball stays where it landed until the next call, so the caller can show it there
            // before Count puts it back at the start.
            phase_ = Phase::Count;
            return Event::Landed;
        case Phase::Count:
            ResetBall(b);
            // Must come before rights_ is cleared below. step_ also has to return to 0, as Entry
            // tests it for equality with EntrySteps.
            ++b.RightCounts[static_cast<std::size_t>(rights_)];
            ++counted_;
            phase_ = Phase::Entry;
            step_ = row_ = rights_ = 0;
            return Event::Counted;
    }
    return Event::Finished;
}

std::int32_t RunGaltonBoard(GaltonBoard& b, RandomSource& random, const GaltonRunSteps& steps) {
    GaltonStepper run(b, random);
    for (;;) {
        switch (run.Next()) {
            case GaltonStepper::Event::Moved: steps.moved(); break;
            case GaltonStepper::Event::RowDone: steps.rowDone(); break;
            case GaltonStepper::Event::Landed: steps.landed(); break;
            case GaltonStepper::Event::Counted:
                // The run can be stopped only here, between two balls; the counts so far stay in
                // the board.
                if (!steps.counted(run.Counted())) return run.Counted();
                break;
            case GaltonStepper::Event::Finished: return run.Counted();
        }
    }
}

// Relies on StreamRates ascending: the first larger entry is the next one up, also for a rate
// between two entries. The highest rate stays as it is.
std::int32_t FasterStreamRate(std::int32_t rate) {
    for (const std::int32_t r : StreamRates)
        if (r > rate) return r;
    return StreamRates.back();
}

std::int32_t SlowerStreamRate(std::int32_t rate) {
    for (auto r = StreamRates.rbegin(); r != StreamRates.rend(); ++r)
        if (*r < rate) return *r;
    return StreamRates.front();
}

// Replays the path from the start, so no position is stored per ball. Moves are spent on the entry
// first, then row by row, the last row perhaps in part; negative moves leave the ball at the
// start. The board's row count is not known here, so the caller must not pass moves beyond its
// last row.
GaltonPoint StreamBallSquare(std::int32_t boardCentreX, const StreamBall& ball, std::int32_t moves) {
    GaltonPoint at{boardCentreX - 11, BallStartY};
    const std::int32_t entry = std::clamp(moves, 0, EntrySteps);
    at.y += EntryStepY * entry;
    moves -= entry;
    const auto hop = static_cast<std::int32_t>(StepDX.size());
    for (std::int32_t row = 0; moves > 0 && row < MaxPinRows; ++row) {
        const bool right = (ball.turns >> row) & 1U;
        const std::int32_t steps = std::min(moves, hop);
        for (std::int32_t s = 0; s < steps; ++s) {
            at.y += StepDY[static_cast<std::size_t>(s)];
            at.x += right ? StepDX[static_cast<std::size_t>(s)] : -StepDX[static_cast<std::size_t>(s)];
        }
        moves -= steps;
    }
    return at;
}

GaltonStream::GaltonStream(GaltonBoard& b, RandomSource& random)
    : board_(b), random_(random), rows_(std::clamp(b.PinRows, 1, MaxPinRows)),
      threshold_(RightThreshold(b.RightProbability)) {
    b.RightCounts.fill(0);
    ResetBall(b);
}

std::int32_t GaltonStream::MovesOf(const StreamBall& ball) const {
    // Whole moves only, the fraction is cut off. Taken from the release time on each call, so
    // rounding does not add up.
    return static_cast<std::int32_t>((now_ - ball.releasedAt) * StreamMovesPerSecond / 1000);
}

std::int32_t GaltonStream::Advance(double ms, std::int32_t rate) {
    // Negative time counts as none, so the clock cannot run backwards.
    now_ += std::max(ms, 0.0);
    const double spacing = 1000.0 / std::clamp(rate, StreamRates.front(), StreamRates.back());
    while (released_ < board_.Balls && nextRelease_ <= now_) {
        // The whole way at once, row by row as a run one ball at a time draws it.
        StreamBall ball;
        // The due time, not now_, keeps the spacing even when calls come late: with 100 ms
        // spacing, a release due at 300 and now_ at 520, balls start at 300, 400 and 500 and the
        // next is due at 600.
        ball.releasedAt = nextRelease_;
        for (std::int32_t row = 0; row < rows_; ++row)
            if (static_cast<std::int32_t>(random_.Below(100)) < threshold_) {
                // Bit 0 is the first row: right, left, right gives turns = 5 and rights = 2.
                ball.turns = static_cast<std::uint16_t>(ball.turns | (1U << row));
                ++ball.rights;
            }
        flying_.push_back(ball);
        ++released_;
        nextRelease_ += spacing;
    }
    // The balls fall at one speed: the earliest released land first.
    const std::int32_t landing = BallMoves(rows_);
    std::size_t landed = 0;
    // Stops at the first ball still falling, which relies on flying_ being in release order. The
    // landed balls are thus a prefix and can be erased together.
    while (landed < flying_.size() && MovesOf(flying_[landed]) >= landing) {
        ++board_.RightCounts[static_cast<std::size_t>(flying_[landed].rights)];
        ++landed;
    }
    flying_.erase(flying_.begin(), flying_.begin() + static_cast<std::ptrdiff_t>(landed));
    counted_ += static_cast<std::int32_t>(landed);
    return static_cast<std::int32_t>(landed);
}

}  // namespace zenoval
