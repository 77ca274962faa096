/*
 * Runs both simulations from settings to final counts with no drawing. WheelRunOf and GaltonRunOf
 * follow one path: seed a fresh random source, build an empty wheel or board, refuse an N out of
 * range, then run every repetition. Seeding must come first, because the order of draws from the
 * source decides the counts.
 */
#include "SimulationRuns.h"

#include <algorithm>

#include "WheelModel.h"
#include "toolkit/Random.h"

namespace zenoval {

void StartWheelNumbers(RandomSource& random, std::uint64_t seed) {
    random.Seed(seed);
    // The first number after seeding was the pointer's of the start-values
    // dialog; passing it over keeps the runs each seed has always given.
    DrawPointerAngle(random);
}

WheelState WheelOf(const WheelSettings& settings) {
    WheelState s;
    s.SectorAngle = settings.SectorAngle;
    s.WheelSpins = settings.WheelSpins;
    s.ShowDistribution = settings.ShowDistribution;
    // Comes after the angle and the spins are set, since it has only s to work from.
    FillWheelPercent(s);
    ClearCounts(s);
    return s;
}

void RunWheelRepetitions(WheelState& s, std::int32_t N, RandomSource& random) {
    ClearCounts(s);
    for (std::int32_t i = 1; i <= N; ++i) RunRepetition(s, random);
}

WheelRunState WheelRunOf(const WheelSettings& settings, std::int32_t N, std::optional<std::uint64_t> seed) {
    EngineRandom random;
    // The optional is tested, not its value, so 0 counts as a fixed seed.
    StartWheelNumbers(random, seed ? *seed : ClockSeed());
    WheelRunState run;
    run.wheel = WheelOf(settings);
    run.repetitions = N;
    run.chartMaximum = WheelChartMaximum(run.wheel, N);
    run.seed = seed;
    // A refused N still returns a usable wheel: the percentages are filled, the counts zero,
    // current 0 and resultsPresent false.
    if (!RepetitionsValid(N)) return run;
    RunWheelRepetitions(run.wheel, N, random);
    run.current = N;
    run.resultsPresent = true;
    return run;
}

GaltonBoard GaltonBoardOf(const GaltonValues& values, std::int32_t N) {
    GaltonBoard b;
    // The rows are held within 1..MaxPinRows, so 0 becomes 1; N is taken as given, and GaltonRunOf
    // checks it before running.
    b.PinRows = std::clamp(values.PinRows, 1, MaxPinRows);
    b.RightProbability = values.RightProbability;
    b.ShowCoefficients = values.ShowCoefficients;
    b.Balls = N;
    b.RightCounts.fill(0);
    ResetBall(b);
    return b;
}

std::int32_t RunGaltonWhole(GaltonBoard& b, RandomSource& random) {
    GaltonRunSteps steps;
    steps.moved = steps.rowDone = steps.landed = [] {};
    steps.counted = [](std::int32_t) { return true; };
    return RunGaltonBoard(b, random, steps);
}

GaltonRunState GaltonRunOf(const GaltonValues& values, std::int32_t N, std::optional<std::uint64_t> seed) {
    EngineRandom random;
    random.Seed(seed ? *seed : ClockSeed());
    GaltonRunState run;
    run.board = GaltonBoardOf(values, N);
    run.seed = seed;
    if (!RepetitionsValid(N)) return run;
    RunGaltonWhole(run.board, random);
    run.resultsPresent = true;
    return run;
}

}  // namespace zenoval
