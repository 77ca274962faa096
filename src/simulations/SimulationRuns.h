#pragma once
// The simulations run straight through without a window: the numbers a
// window's activation and its "Simulation" draw, in the same order, so that
// a window's whole run and an export with the same seed give the same counts.
#include <cstdint>
#include <optional>

#include "GaltonModel.h"
#include "WheelState.h"

namespace zenoval {

class RandomSource;

// ---- The wheel of fortune ----------------------------------------------

// The wheel after a run, as its window shows it.
struct WheelRunState {
    WheelState wheel;
    std::int32_t repetitions = 0;   // N
    std::int32_t current = 0;       // the repetitions done
    std::int32_t chartMaximum = 0;  // the chart's top value in counts
    bool resultsPresent = false;    // the run has ended
    std::optional<std::uint64_t> seed;  // the fixed seed it was drawn with (none: the clock's)
};

// A window's activation: the source seeded, and the number of the
// start-values dialog's pointer passed over.
void StartWheelNumbers(RandomSource& random, std::uint64_t seed);
// The wheel of accepted start values: p's percentages, no counts.
WheelState WheelOf(const WheelSettings& settings);
// N repetitions from zero counts.
void RunWheelRepetitions(WheelState& s, std::int32_t N, RandomSource& random);
// The wheel of the settings after a whole run of N repetitions from a fresh
// activation with the seed (none: the clock's).
WheelRunState WheelRunOf(const WheelSettings& settings, std::int32_t N, std::optional<std::uint64_t> seed);

// ---- The Galton board ----------------------------------------------------

// The board after a run, as its window shows it.
struct GaltonRunState {
    GaltonBoard board;
    bool resultsPresent = false;
    std::optional<std::uint64_t> seed;
};

// The board of accepted start values and N balls, the ball at its start.
GaltonBoard GaltonBoardOf(const GaltonValues& values, std::int32_t N);
// Every ball at once, none drawn; returns the balls counted.
std::int32_t RunGaltonWhole(GaltonBoard& b, RandomSource& random);
// The board of the values after a whole run of N balls from a fresh
// activation with the seed (none: the clock's).
GaltonRunState GaltonRunOf(const GaltonValues& values, std::int32_t N, std::optional<std::uint64_t> seed);

}  // namespace zenoval
