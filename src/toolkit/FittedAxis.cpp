/*
 * Computes a binomial distribution and what a figure needs to show it: cumulative sums, a stretch
 * of the k axis and a rounded y scale. The functions share no state; the sums take a finished
 * distribution, and the y scale takes its highest value.
 */
#include "FittedAxis.h"

#include <algorithm>
#include <cmath>

namespace zenoval {

std::vector<long double> BinomialDistribution(std::int32_t n, long double p) {
    n = std::max<std::int32_t>(0, n);
    std::vector<long double> b(static_cast<std::size_t>(n) + 1, 0.0L);
    if (p <= 0) {
        b.front() = 1;
        return b;
    }
    if (p >= 1) {
        b.back() = 1;
        return b;
    }
    const long double q = 1.0L - p;
    // From the end whose start value is the larger: q^n for p <= 1/2, p^n else.
    // Extended precision reaches 1e-4900, so even 0,01^1000 stays above 0.
    if (p <= 0.5L) {
        b[0] = std::pow(q, static_cast<long double>(n));
        // Each value follows from its neighbour by the ratio of the two: n = 2, p = 0.5 gives
        // 0.25, then 0.25 * 2 / 1 = 0.5, then 0.5 * 1 / 2 = 0.25.
        for (std::int32_t k = 0; k < n; ++k)
            b[static_cast<std::size_t>(k) + 1] = b[static_cast<std::size_t>(k)] * (n - k) / (k + 1) * p / q;
    } else {
        b[static_cast<std::size_t>(n)] = std::pow(p, static_cast<long double>(n));
        for (std::int32_t k = n; k > 0; --k)
            b[static_cast<std::size_t>(k) - 1] = b[static_cast<std::size_t>(k)] * k / (n - k + 1) * q / p;
    }
    return b;
}

CumulativeColumns CumulativeOf(const std::vector<long double>& distribution) {
    const std::size_t size = distribution.size();
    CumulativeColumns c{std::vector<long double>(size), std::vector<long double>(size)};
    long double sum = 0;
    for (std::size_t k = 0; k < size; ++k) c.atMost[k] = std::clamp(sum += distribution[k], 0.0L, 1.0L);
    sum = 0;
    // Summing from the top keeps small upper tails exact, where 1 minus the lower sum would lose
    // their digits. The test before the decrement lets the unsigned index stop after 0.
    for (std::size_t k = size; k-- > 0;) c.atLeast[k] = std::clamp(sum += distribution[k], 0.0L, 1.0L);
    return c;
}

KSpan FittedKSpan(std::int32_t n, long double p) {
    const long double mu = n * p, sigma = std::sqrt(n * p * (1.0L - p));
    // p = 0,2 is no exact binary number: 100 p is 20 and a trace, which must
    // not push a whole bound to the next k.
    constexpr long double Trace = 1e-9L;
    // For n = 100, p = 0.2, mu is 20 and sigma 4, so the span runs from 4 to 36.
    const auto from = static_cast<std::int32_t>(std::max(0.0L, std::floor(mu - 4 * sigma + Trace)));
    const auto to = static_cast<std::int32_t>(std::min<long double>(n, std::ceil(mu + 4 * sigma - Trace)));
    return {std::min(from, n), std::max(to, 0)};
}

YScale RoundYScale(long double peak) {
    if (!(peak > 0)) return {};
    // The first power leaves 10 to 100 steps. For a peak of 0.18 it is 0.01: factor 1 needs 18
    // steps, factor 2 needs 9 and is taken. A peak of 0.7 fails with all three factors and gets 7
    // steps of 0.1 from the next power.
    long double power = std::pow(10.0L, std::floor(std::log10(peak / 10)));
    int decimals = static_cast<int>(std::max(0.0L, -std::log10(power) + 0.5L));
    for (int tries = 0; tries < 4; ++tries) {
        for (const int factor : {1, 2, 5}) {
            const long double step = factor * power;
            const int steps = static_cast<int>(std::ceil(peak / step - 1e-12L));
            if (steps <= 10) return {step, std::max(1, steps), std::max(2, decimals)};
        }
        power *= 10;
        decimals = std::max(0, decimals - 1);
    }
    return {power, 1, std::max(2, decimals)};
}

}  // namespace zenoval
