/*
 * Holds the geometry of the board and its table and the plain run of a simulation, without any
 * drawing. RunGaltonBoard moves the ball in the board it is given and reports to its callbacks
 * after each change, so a caller can draw or stop there.
 */
#include "NagelbrettModel.h"

#include <algorithm>

#include "toolkit/GlobalU.h"
#include "toolkit/ProbabilityEvents.h"
#include "toolkit/Random.h"
#include "toolkit/Rounding.h"

namespace zenoval {

void ResetBall(GaltonBoard& b) {
    b.BallX = b.BoardCentreX - 11;
    b.BallY = BallStartY;
}

// Each row starts 40 further left and has its pins 80 apart, which keeps it centred: with centre
// 500, row 3 has pins at 420, 500 and 580.
GaltonPoint PinPosition(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 40 * (row - 1) + 80 * (place - 1), 170 + 40 * (row - 1)};
}

std::int32_t TableLeft(std::int32_t boardCentreX, std::int32_t rows) { return boardCentreX - 125 - 40 * rows; }

std::int32_t TableTop(std::int32_t rows) { return 40 * rows + 60; }

// k + 1 skips the column in front of outcome 0.
std::int32_t TableColumnCentre(std::int32_t boardCentreX, std::int32_t rows, std::int32_t k) {
    return TableLeft(boardCentreX, rows) + TableColumnWidth * (k + 1) + TableColumnWidth / 2;
}

GaltonPoint CoefficientCentre(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 5 - 40 * (row - 1) + 80 * (place - 1), 72 + 40 * (row - 1)};
}

// Rounds because the float for 0.29 lies just below it: cutting off would give 28 instead of 29.
std::int32_t RightThreshold(float p) { return RoundHalfEven(static_cast<long double>(p) * 100); }

long double SimulatedPercent(const GaltonBoard& b, std::int32_t k) {
    if (b.Balls <= 0 || k < 0 || k > MaxPinRows) return 0;
    return static_cast<long double>(b.RightCounts[static_cast<std::size_t>(k)]) / b.Balls * 100;
}

std::int32_t RunGaltonBoard(GaltonBoard& b, RandomSource& random, const GaltonRunSteps& steps) {
    b.RightCounts.fill(0);
    const std::int32_t rows = std::clamp(b.PinRows, 1, MaxPinRows);
    const std::int32_t threshold = RightThreshold(b.RightProbability);
    ResetBall(b);
    std::int32_t done = 0;
    for (std::int32_t i = 1; i <= b.Balls; ++i) {
        for (std::int32_t e = 0; e < EntrySteps; ++e) {
            b.BallY += EntryStepY;
            steps.moved();
        }
        std::int32_t k = 0;
        for (std::int32_t row = 0; row < rows; ++row) {
            // A threshold of 30 sends the draws 0 to 29 to the right.
            const bool right = static_cast<std::int32_t>(random.Below(100)) < threshold;
            if (right) ++k;
            for (std::size_t s = 0; s < StepDX.size(); ++s) {
                b.BallY += StepDY[s];
                b.BallX += right ? StepDX[s] : -StepDX[s];
                steps.moved();
            }
            steps.rowDone();
        }
        steps.landed();
        ResetBall(b);
        // Counted before the callback, which thus sees a table that includes ball i.
        ++b.RightCounts[static_cast<std::size_t>(k)];
        done = i;
        if (!steps.counted(i)) break;
    }
    return done;
}

}  // namespace zenoval
