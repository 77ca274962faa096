/*
 * Simulates the wheel and turns its counts into chart geometry. A run starts with ClearCounts,
 * then each RunRepetition adds one to the count of the hits it got. FillWheelPercent has to run
 * before WheelChartMaximum and WheelKeyFigures, which read the percentages from the state. The top
 * value found there is then passed to the bar and curve functions, so that both share one vertical
 * scale.
 */
#include "WheelModel.h"

#include <algorithm>

#include "toolkit/AxisScale.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"
#include "toolkit/Rounding.h"

namespace zenoval {

float WheelProbability(std::int32_t sectorAngle) { return static_cast<float>(sectorAngle / 360.0L); }


// Each spin takes one number from the generator, so a repetition uses n draws whatever the angle
// is.
std::int32_t SpinRepetition(RandomSource& random, std::int32_t n, std::int32_t sectorAngle) {
    std::int32_t k = 0;
    for (std::int32_t spin = 0; spin < n; ++spin)
        if (static_cast<std::int32_t>(random.Below(360)) < sectorAngle) ++k;
    return k;
}

std::int32_t DrawPointerAngle(RandomSource& random) { return static_cast<std::int32_t>(random.Below(360)); }

void ClearCounts(WheelState& s) { s.HitCounts.fill(0); }

std::int32_t RunRepetition(WheelState& s, RandomSource& random) {
    // The clamp bounds k as well, which makes it a valid index into HitCounts.
    const std::int32_t n = std::clamp<std::int32_t>(s.WheelSpins, 0, WheelMaxSpins);
    const std::int32_t k = SpinRepetition(random, n, s.SectorAngle);
    ++s.HitCounts[static_cast<std::size_t>(k)];
    return k;
}

void FillWheelPercent(WheelState& s) {
    FillBinomPercentTable(s.WheelSpins, WheelProbability(s.SectorAngle), s.HitPercent, BinomPrecision::SingleFactors);
}

bool DistributionAllowed(std::int32_t n, std::int32_t sectorAngle) {
    const float share1 = static_cast<float>(sectorAngle / 360.0L);
    const float share2 = static_cast<float>((360 - sectorAngle) / 360.0L);
    const float smaller = share1 > share2 ? share2 : share1;
    // For n = 15 and 120 degrees the single-precision third lies slightly above 1/3, so the
    // product just passes 5; exact shares would give 5 and fail.
    return static_cast<long double>(n) * smaller > 5.0L;
}

std::int32_t WheelChartMaximum(const WheelState& s, std::int32_t N) {
    float pmax = 0;
    for (std::int32_t k = 0; k <= s.WheelSpins && k <= WheelMaxSpins; ++k)
        pmax = std::max(pmax, s.HitPercent[static_cast<std::size_t>(k)]);
    // Adding 0.5 before rounding lifts fractions to the next whole count: N = 100 and 17.2 % give
    // 17.7, so A = 18, and F becomes 25.2.
    const std::int32_t A = RoundHalfEven(static_cast<long double>(N) * pmax / 100 + 0.5L);
    float F;
    if (A <= 20)
        F = static_cast<float>(A * 1.4L);
    else if (A <= 50)
        F = static_cast<float>(A * 1.2L);
    else if (A <= 200)
        F = static_cast<float>(A * 1.1L);
    else
        F = static_cast<float>(A);
    // A count cannot exceed N, so headroom beyond it is cut: N = 10 with 100 % gives A = 10 and F
    // = 14, held to 10.
    if (static_cast<float>(N) < F) F = static_cast<float>(N);
    return ScaleMaximum(10 * ScaleStep(RoundHalfEven(F)));
}

// The two extra steps leave room at both ends: n = 20 gives 520 / 22 = 23, with centres from 73 to
// 533.
std::int32_t ColumnStep(std::int32_t n) { return ChartSize / (n + 2); }

std::int32_t BarCentre(std::int32_t n, std::int32_t k) { return ChartLeft + (k + 1) * ColumnStep(n); }

std::int32_t BarHeight(std::int32_t count, std::int32_t chartMaximum) {
    if (chartMaximum <= 0) return 0;
    return RoundHalfEven(static_cast<long double>(ChartSize) * count / chartMaximum);
}

BarRect WheelBar(std::int32_t n, std::int32_t k, std::int32_t count, std::int32_t chartMaximum) {
    const std::int32_t x = BarCentre(n, k), half = ColumnStep(n) / 3;
    return {x - half, ChartBase - BarHeight(count, chartMaximum), x + half, ChartBase};
}

std::vector<CurvePoint> WheelCurve(const WheelState& s, std::int32_t N, std::int32_t chartMaximum) {
    std::vector<CurvePoint> points;
    const std::int32_t n = s.WheelSpins;
    const float p = WheelProbability(s.SectorAngle);
    // With p at 0 or 1 the normal curve has no width, and n below 1 would make m zero, a divisor
    // below.
    if (n < 1 || !(p > 0 && p < 1) || chartMaximum <= 0) return points;
    // One pixel per point: n = 20 gives h = 12 and m = 480, so 481 points run from x = 62 to 542,
    // and j = 240 stands for 10 hits.
    const std::int32_t h = ChartSize / (2 * (n + 1));
    const std::int32_t m = 2 * n * h;
    points.reserve(static_cast<std::size_t>(m) + 1);
    for (std::int32_t j = 0; j <= m; ++j) {
        const float x = static_cast<float>(static_cast<long double>(n) * j / m);
        const std::int32_t y =
            RoundHalfEven(static_cast<long double>(NormalDensity(n, p, x)) * N * ChartSize / chartMaximum);
        points.push_back({ChartLeft + h + j, ChartBase - y});
    }
    return points;
}

KeyFigures WheelKeyFigures(const WheelState& s, std::int32_t N) {
    const std::int32_t n = std::clamp<std::int32_t>(s.WheelSpins, 0, WheelMaxSpins);
    std::vector<std::int32_t> counts(s.HitCounts.begin(), s.HitCounts.begin() + n + 1);
    return ComputeKeyFigures(counts, N, [&s](std::int32_t k) {
        return static_cast<float>(s.HitPercent[static_cast<std::size_t>(k)] / 100.0L);
    });
}

}  // namespace zenoval
