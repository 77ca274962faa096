#pragma once
// --measure-runs: for the run benchmark. Once the start window is painted
// the program runs the wheel (N = 10 000, n = 20, 180°, no delay) and the
// Galton board (R = 10, p = 0,5, N = 1000, no delay) in their windows, shows
// every module window once, then repeats 100 short cycles of showing every
// window and running both simulations, and prints one line of figures: the
// wall time of each long run (until its last picture is on the screen) and
// the resident memory after start, after the first visit of every window and
// after 50 and 100 cycles.
#include <string>

namespace zenoval {

class Zenoval;

struct RunFigures {
    double wheelSeconds = 0, galtonSeconds = 0;
    long rssStartKb = 0, rssWindowsKb = 0, rssCycles50Kb = 0, rssCycles100Kb = 0;
};

RunFigures MeasureRuns(Zenoval& windows);
// The figures as the line the benchmark reads.
std::string FiguresLine(const RunFigures& figures);

}  // namespace zenoval
