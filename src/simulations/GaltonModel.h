#pragma once
// The Galton board as numbers: the start values its dialog leaves, the board's
// geometry (pins, table, coefficients, the ball's path), the check of the
// number of balls, and the run that lets the balls fall.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Repetitions.h"

namespace zenoval {

class RandomSource;

// The settings the start-values dialog is asked with and hands back.
struct GaltonValues {
    std::int32_t PinRows = 1;         // R, 1..10
    float RightProbability = 0.5f;    // p, 0.01..0.99, taken on OK
    bool ShowCoefficients = false;
    std::uint8_t StepDelay = 1;       // ms after each move of the ball
};

inline constexpr std::int32_t MaxPinRows = 10;
// The dialog's scroll bar for p, in hundredths.
inline constexpr std::int32_t GaltonMinPercent = 1;
inline constexpr std::int32_t GaltonMaxPercent = 99;

// A point in window coordinates (or in the paint box's, where said).
struct GaltonPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const GaltonPoint&) const = default;
};

// The paint box the board and table are drawn in: its place in the window
// and its size.
inline constexpr GaltonPoint GaltonBoxOrigin{5, 112};
inline constexpr std::int32_t GaltonBoxWidth = 1005;
inline constexpr std::int32_t GaltonBoxHeight = 609;

// The ball is composed in a square of 25 x 25 pixels; the 16 x 16 ball sits
// 4 pixels inside it.
inline constexpr std::int32_t BallSquare = 25;
inline constexpr std::int32_t BallSize = 16;
inline constexpr std::int32_t BallInset = 4;
inline constexpr std::int32_t BallStartY = 130;
inline constexpr std::int32_t EntrySteps = 8;
inline constexpr std::int32_t EntryStepY = 2;

// One hop from a pin row to the next: 20 steps, 40 sideways and 40 down in
// all, first lifting the ball, then letting it fall faster and faster while
// it slows down sideways.
inline constexpr std::array<std::int32_t, 20> StepDX{4, 3, 3, 3, 3, 3, 2, 2, 2, 2,
                                                     2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<std::int32_t, 20> StepDY{-3, -2, -1, 0, 1, 2, 3, 3, 3, 3,
                                                     3,  3,  3, 3, 3, 3, 3, 3, 3, 4};

// The window's state of the board.
struct GaltonBoard {
    std::int32_t PinRows = 1;
    float RightProbability = 0.5f;
    bool ShowCoefficients = false;
    std::int32_t Balls = 0;  // N, the number that passed the dialog's check
    std::array<std::int32_t, 11> RightCounts{};
    std::int32_t BoardCentreX = GaltonBoxWidth / 2 + 50;  // x of the top pin
    std::int32_t BallX = 0, BallY = 0;  // top-left corner of the ball's square
};

// The ball's square back at the start above the top pin.
void ResetBall(GaltonBoard& b);

// Pin m (1..j) of row j (1..R), window coordinates.
GaltonPoint PinPosition(std::int32_t boardCentreX, std::int32_t row, std::int32_t place);
// The ball's centre for its square.
inline GaltonPoint BallCentre(const GaltonBoard& b) { return {b.BallX + 12, b.BallY + 12}; }

// The table in paint-box coordinates: left edge, top edge, and the centre of
// the column of k right deflections.
std::int32_t TableLeft(std::int32_t boardCentreX, std::int32_t rows);
std::int32_t TableTop(std::int32_t rows);
inline constexpr std::int32_t TableColumnWidth = 80;
inline constexpr std::int32_t TableRowHeight = 25;
std::int32_t TableColumnCentre(std::int32_t boardCentreX, std::int32_t rows, std::int32_t k);
// Where the coefficient of pin m of row j is centred, paint-box coordinates.
GaltonPoint CoefficientCentre(std::int32_t boardCentreX, std::int32_t row, std::int32_t place);

// A ball goes right when a random number 0..99 is below this threshold.
std::int32_t RightThreshold(float p);

// Relative frequency of k in percent; 0 while there is no number of balls.
long double SimulatedPercent(const GaltonBoard& b, std::int32_t k);


// What the window does between the steps of a run.
struct GaltonRunSteps {
    // The ball moved one step: draw it and pause.
    std::function<void()> moved;
    // A row is done: the ball drawn once more where it is, pending events.
    std::function<void()> rowDone;
    // The ball has landed: erase it where it is (before it goes back to the start).
    std::function<void()> landed;
    // Ball i was counted: label, Escape, events, pause, table. False ends the run.
    std::function<bool(std::int32_t i)> counted;
};

// The board's run one event at a time, in the order RunGaltonBoard reports
// them: the drawing side can stop between any two.
class GaltonStepper {
public:
    enum class Event {
        Moved,     // the ball moved one step
        RowDone,   // the ball has passed a row of pins
        Landed,    // the ball has landed (still where it landed)
        Counted,   // the ball was counted and is back at the start
        Finished,  // every ball has been counted
    };
    // Clears the counts and puts the ball at its start.
    GaltonStepper(GaltonBoard& b, RandomSource& random);
    Event Next();
    // The number of balls counted so far.
    std::int32_t Counted() const { return counted_; }
    bool Done() const { return counted_ >= board_.Balls; }

private:
    enum class Phase { Entry, RowStart, RowMove, RowEnd, Land, Count };
    GaltonBoard& board_;
    RandomSource& random_;
    std::int32_t rows_ = 1, threshold_ = 0;
    Phase phase_ = Phase::Entry;
    std::int32_t step_ = 0, row_ = 0, rights_ = 0, counted_ = 0;
    bool right_ = false;
};

// Lets the board's N balls fall, counting the right deflections of each in
// RightCounts (cleared first). Returns the number of balls counted.
std::int32_t RunGaltonBoard(GaltonBoard& b, RandomSource& random, const GaltonRunSteps& steps);

// ---- The ball stream -----------------------------------------------------
// Balls released at a steady rate, many in flight at once, each falling at
// the same speed. Each ball's path is drawn whole when it is released, in the
// order of a run one ball at a time, so that the same numbers give the same
// counts.

// The rates in balls per second that + and - step through.
inline constexpr std::array<std::int32_t, 12> StreamRates{10, 15, 20, 30, 45, 60, 90, 120, 180, 250, 350, 500};
inline constexpr std::int32_t StreamDefaultRate = 60;
// The next rate up or down from `rate`, within the first and the last.
std::int32_t FasterStreamRate(std::int32_t rate);
std::int32_t SlowerStreamRate(std::int32_t rate);
// How fast a ball of the stream falls: 208 moves over ten rows take 1,4 s.
inline constexpr double StreamMovesPerSecond = 150;
// The moves from the start to the landing for `rows` rows of pins.
inline constexpr std::int32_t BallMoves(std::int32_t rows) {
    return EntrySteps + rows * static_cast<std::int32_t>(StepDX.size());
}

// A ball in flight: its way (bit j set: right at row j + 1), the number of
// right deflections, and when it was released in ms of the stream's time.
struct StreamBall {
    std::uint16_t turns = 0;
    std::int32_t rights = 0;
    double releasedAt = 0;
};
// The top-left corner of the ball's square after `moves` moves of its way
// (window coordinates, as GaltonBoard::BallX/BallY).
GaltonPoint StreamBallSquare(std::int32_t boardCentreX, const StreamBall& ball, std::int32_t moves);

class GaltonStream {
public:
    // Clears the counts; the first ball is released at time 0.
    GaltonStream(GaltonBoard& b, RandomSource& random);
    // Lets `ms` pass at `rate` balls per second: releases the balls due (at
    // most the board's N in all), moves every ball and counts the ones that
    // landed. Returns the number counted by this call.
    std::int32_t Advance(double ms, std::int32_t rate);
    // The balls in flight, the earliest released first.
    const std::vector<StreamBall>& InFlight() const { return flying_; }
    // The moves a ball in flight has made by now.
    std::int32_t MovesOf(const StreamBall& ball) const;
    std::int32_t Released() const { return released_; }
    std::int32_t Counted() const { return counted_; }
    bool Done() const { return counted_ >= board_.Balls; }

private:
    GaltonBoard& board_;
    RandomSource& random_;
    std::int32_t rows_ = 1, threshold_ = 0;
    std::int32_t released_ = 0, counted_ = 0;
    double now_ = 0, nextRelease_ = 0;
    std::vector<StreamBall> flying_;
};

}  // namespace zenoval
