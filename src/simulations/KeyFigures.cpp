/*
 * Computes mean and variance of a hit distribution, once from counts and once from probabilities,
 * and the deviation from a variance.
 */
#include "KeyFigures.h"

#include <cmath>


namespace zenoval {

KeyFigures ComputeKeyFigures(const std::vector<std::int32_t>& counts, std::int32_t N,
                             const std::function<float(std::int32_t k)>& probability) {
    KeyFigures f;
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(counts.size()); ++k) {
        const float h = static_cast<float>(counts[static_cast<std::size_t>(k)]);
        const float p = probability(k);
        const float kf = static_cast<float>(k);
        f.EmpMean += kf * h;
        f.EmpVariance += kf * kf * h;
        f.ExpMean += kf * p;
        f.ExpVariance += kf * kf * p;
    }
    const float n = static_cast<float>(N > 0 ? N : 1);
    f.EmpMean = f.EmpMean / n;
    // Mean of the squares minus the squared mean: counts 1, 2, 1 with N = 4 give mean 1 and
    // variance 6/4 - 1 = 0.5.
    f.EmpVariance = f.EmpVariance / n - f.EmpMean * f.EmpMean;
    f.ExpVariance = f.ExpVariance - f.ExpMean * f.ExpMean;
    return f;
}

long double DeviationOf(float variance) {
    // Written as a negation so that NaN also gives 0, like a variance rounded below zero.
    if (!(variance > 0)) return 0;
    return std::sqrt(static_cast<long double>(variance));
}

}  // namespace zenoval
