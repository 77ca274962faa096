#pragma once
// The four key figures of a finished simulation, shared by the wheel of
// fortune and the Galton board: mean and empirical variance of the simulated
// outcomes beside expectation and variance of the distribution.
#include <cstdint>
#include <functional>
#include <vector>

namespace zenoval {

struct KeyFigures {
    float EmpMean = 0, EmpVariance = 0, ExpMean = 0, ExpVariance = 0;
};

// counts[k]: repetitions with outcome k (k = 0..n); probability(k): P(k) as
// the caller holds it (the wheel: its percentage / 100). Single-precision
// sums; the empirical figures divide by the chosen number of repetitions N
// (also after a run stopped early). N must be positive.
KeyFigures ComputeKeyFigures(const std::vector<std::int32_t>& counts, std::int32_t N,
                             const std::function<float(std::int32_t k)>& probability);

// The standard deviation shown for a stored variance: its square root taken in
// extended precision; a variance that rounding made slightly negative gives 0.
long double DeviationOf(float variance);

}  // namespace zenoval
