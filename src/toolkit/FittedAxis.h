#pragma once
// Binomial numbers for worksheets, computed afresh in extended precision for
// any n up to 1000: the distribution, its cumulative sums, the part of the k
// axis that holds almost all of it and a y axis on round steps up to its peak.
// No Qt.
#include <cstdint>
#include <vector>

namespace zenoval {

// The most trials a figure laid out to its data takes.
inline constexpr std::int32_t FittedMaxN = 1000;

// b(n; p; k) for k = 0..n in long double (the product formula, one step of k
// at a time from the larger end of p's weight); p in [0, 1].
std::vector<long double> BinomialDistribution(std::int32_t n, long double p);

// P(H <= k) and P(H >= k) for every k of a distribution, each summed from its
// own end and held within [0, 1].
struct CumulativeColumns {
    std::vector<long double> atMost, atLeast;
};
CumulativeColumns CumulativeOf(const std::vector<long double>& distribution);

// The part of the k axis around mu = n p: max(0, floor(mu - 4 sigma)) to
// min(n, ceil(mu + 4 sigma)).
struct KSpan {
    std::int32_t from = 0, to = 0;
    bool operator==(const KSpan&) const = default;
};
KSpan FittedKSpan(std::int32_t n, long double p);

// A y axis from 0 to at least `peak` in steps of 1, 2 or 5 times a power of
// ten, with at most 10 steps; decimals is what a label of the step needs
// (at least 2).
struct YScale {
    long double step = 0.02L;
    int steps = 1;
    int decimals = 2;
    long double Top() const { return step * steps; }
    bool operator==(const YScale&) const = default;
};
YScale RoundYScale(long double peak);

}  // namespace zenoval
