#pragma once
// State shared by the windows of the program and the axis-scale rules.
#include <cstdint>

namespace zenoval {

// Shared run state of the simulations; zero at program start.
struct SharedRunState {
    std::int32_t Repetitions = 0;
    std::int32_t CurrentRepetition = 0;
    std::int32_t ChartMaximum = 0;
    bool EscapePressed = false;
    bool NotPaused = false;
    bool DialogCancelled = false;
    bool StartValuesSet = false;
    bool ResultsPresent = false;
    std::uint8_t StepDelay = 0;
    float EmpMean = 0;
    float EmpVariance = 0;
    float ExpMean = 0;
    float ExpVariance = 0;
};

SharedRunState& GlobalState();

// Font of every table and axis text.
inline constexpr const char* TableFontName = "Arial";

// Step of the axis labels for an axis maximum of n (0..10000): a tenth of the
// maximum, rounded up within its decade.
std::int32_t ScaleStep(std::int32_t n);

// n rounded up to the series 10, 20, 25, 50, 100, 200, 250, 500, ... 10000.
std::int32_t ScaleMaximum(std::int32_t n);

}  // namespace zenoval
