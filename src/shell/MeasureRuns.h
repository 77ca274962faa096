#pragma once
// --measure-runs: for the run benchmark. Once the start window is painted
// the program runs the wheel (N = 10 000, n = 20, 180°, no delay) and the
// Galton board (R = 10, p = 0,5, N = 10 000, no delay) in their windows,
// shows every module window once, then repeats 200 short cycles of running
// both simulations and showing every window and every dialog (the key
// figures and start values of both simulations, both probability dialogs,
// the help viewer, About), and prints one line of figures: the wall time of
// each long run (until its last picture is on the screen), the time of the
// same runs' model alone (the numbers computed, no window; median of five),
// the ball stream of 1 000 balls at 60 per second (its frames per second
// and balls in flight), and the resident memory after start, after the first visit of every
// window, after the first cycle and after 100 and 200 cycles.
#include <cstdint>
#include <functional>
#include <string>

namespace zenoval {

class Zenoval;

struct RunFigures {
    double wheelSeconds = 0, galtonSeconds = 0;
    double wheelModelSeconds = 0, galtonModelSeconds = 0;
    int wheelRepetitions = 0, galtonBalls = 0;
    static constexpr int Cycles = 200;
    long rssStartKb = 0, rssWindowsKb = 0, rssCycle1Kb = 0, rssCycles100Kb = 0, rssCycles200Kb = 0;
    int dialogsPerCycle = 0;  // the fewest dialogs any cycle opened and closed
    // The Galton board's ball stream (R = 10, p = 0,5, 60 balls per second):
    // the balls, the wall time until its last picture is on the screen, the
    // pictures presented per second, the balls in flight per picture (mean
    // and most) and the longest time between two pictures.
    int streamBalls = 0;
    double streamSeconds = 0, streamFramesPerSecond = 0, streamFlightMean = 0, streamLongestFrameMs = 0;
    int streamFlightMax = 0;
};

RunFigures MeasureRuns(Zenoval& windows);
// The time of the wheel's model alone for its run: `repetitions` repetitions
// of n = 20 spins at 180° computed with no window (median of five).
double WheelModelSeconds(std::int32_t repetitions);
// The median of five timings of `run`, in seconds.
double MedianSeconds(const std::function<void()>& run);
// A result the optimiser must compute.
void KeepResult(std::int32_t value);

// The figures as the line the benchmark reads.
std::string FiguresLine(const RunFigures& figures);

}  // namespace zenoval
