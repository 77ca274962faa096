#pragma once
// The wheel of fortune as plain computing: a wheel with a hit sector of alpha
// degrees is spun n times per repetition and the hits counted; the counts of
// a run, the binomial percentages beside them, the chart's top value, the
// geometry of its bars and curve, and the rule that allows the curve.
#include <array>
#include <cstdint>
#include <vector>

#include "simulations/KeyFigures.h"

#include "Repetitions.h"
#include "WheelState.h"

namespace zenoval {

class RandomSource;

// p = alpha / 360 as a single value.
float WheelProbability(std::int32_t sectorAngle);


// One repetition: n spins, each a hit when the whole number 0..359 drawn is
// below alpha. Returns the number of hits k.
std::int32_t SpinRepetition(RandomSource& random, std::int32_t n, std::int32_t sectorAngle);

// The start-values dialog's pointer, drawn from the run's generator each
// time the dialog opens: a whole number of degrees 0..359.
std::int32_t DrawPointerAngle(RandomSource& random);

// Starts a run from zero counts.
void ClearCounts(WheelState& s);
// One repetition of the state's wheel, counted; returns k.
std::int32_t RunRepetition(WheelState& s, RandomSource& random);

// The percentages for k = 0..n (entries beyond n keep their value).
void FillWheelPercent(WheelState& s);


// The chart's top value in counts, from the largest expected count with some
// headroom, rounded to the axis series.
std::int32_t WheelChartMaximum(const WheelState& s, std::int32_t N);

// Chart geometry: area x 50..570, y 30..550 (base line).
inline constexpr std::int32_t ChartLeft = 50;
inline constexpr std::int32_t ChartTop = 30;
inline constexpr std::int32_t ChartBase = 550;
inline constexpr std::int32_t ChartSize = 520;

struct BarRect {
    std::int32_t left, top, right, bottom;  // right and bottom exclusive
    bool operator==(const BarRect&) const = default;
};
// Column step g = 520 div (n + 2).
std::int32_t ColumnStep(std::int32_t n);
// Centre x(k) = 50 + (k + 1) g.
std::int32_t BarCentre(std::int32_t n, std::int32_t k);
// Height 520 H / top value, rounded half to even (0 when there is no top value).
std::int32_t BarHeight(std::int32_t count, std::int32_t chartMaximum);
BarRect WheelBar(std::int32_t n, std::int32_t k, std::int32_t count, std::int32_t chartMaximum);

struct CurvePoint {
    std::int32_t x, y;
};
// The normal curve's pixel points, from x = 50 + h to 50 + h + 2 n h with
// h = 520 div (2 (n + 1)). Empty when p is 0 or 1.
std::vector<CurvePoint> WheelCurve(const WheelState& s, std::int32_t N, std::int32_t chartMaximum);

// Table geometry: left 17, top 5, columns 90 wide, rows 25 high.
inline constexpr std::int32_t WheelTableLeft = 17;
inline constexpr std::int32_t WheelTableTop = 5;
inline constexpr std::int32_t WheelTableColumn = 90;
inline constexpr std::int32_t WheelTableRow = 25;
inline std::int32_t WheelTableColumnCentre(std::int32_t c) {
    return WheelTableLeft + WheelTableColumn * c + WheelTableColumn / 2;
}
inline std::int32_t WheelTableRowCentre(std::int32_t r) { return WheelTableTop + WheelTableRow * r + 12; }

// The four key figures of a run: counts divided by the chosen N.
KeyFigures WheelKeyFigures(const WheelState& s, std::int32_t N);

}  // namespace zenoval
