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

GaltonPoint PinPosition(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 40 * (row - 1) + 80 * (place - 1), 170 + 40 * (row - 1)};
}

std::int32_t TableLeft(std::int32_t boardCentreX, std::int32_t rows) { return boardCentreX - 125 - 40 * rows; }

std::int32_t TableTop(std::int32_t rows) { return 40 * rows + 60; }

std::int32_t TableColumnCentre(std::int32_t boardCentreX, std::int32_t rows, std::int32_t k) {
    return TableLeft(boardCentreX, rows) + TableColumnWidth * (k + 1) + TableColumnWidth / 2;
}

GaltonPoint CoefficientCentre(std::int32_t boardCentreX, std::int32_t row, std::int32_t place) {
    return {boardCentreX - 5 - 40 * (row - 1) + 80 * (place - 1), 72 + 40 * (row - 1)};
}

std::int32_t RightThreshold(float p) { return RoundHalfEven(static_cast<long double>(p) * 100); }

long double SimulatedPercent(const GaltonBoard& b, std::int32_t k) {
    if (b.Balls <= 0 || k < 0 || k > MaxPinRows) return 0;
    return static_cast<long double>(b.RightCounts[static_cast<std::size_t>(k)]) / b.Balls * 100;
}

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
            phase_ = ++row_ < rows_ ? Phase::RowStart : Phase::Land;
            return Event::RowDone;
        case Phase::Land:
            phase_ = Phase::Count;
            return Event::Landed;
        case Phase::Count:
            ResetBall(b);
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
                if (!steps.counted(run.Counted())) return run.Counted();
                break;
            case GaltonStepper::Event::Finished: return run.Counted();
        }
    }
}

}  // namespace zenoval
