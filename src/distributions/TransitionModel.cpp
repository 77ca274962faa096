#include "TransitionModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/Rounding.h"

namespace zenoval {

void TransitionRecomputeMuSigma(TransitionState& s) {
    s.TransitionMu = static_cast<float>(static_cast<long double>(s.TransitionN) * s.TransitionP);
    const long double variance = static_cast<long double>(s.TransitionMu) * (1.0L - s.TransitionP);
    s.TransitionSigma = static_cast<float>(std::sqrt(variance < 0 ? 0.0L : variance));
}

void TransitionRefresh(TransitionState& s) {
    FillBinomTable(s.TransitionN, s.TransitionP, s.TransitionTable);
    TransitionRecomputeMuSigma(s);
}

TransitionFit TransitionFitOf(std::int32_t n, long double p, TransitionView view, bool curve) {
    TransitionFit fit;
    fit.n = std::max<std::int32_t>(0, n);
    fit.p = p;
    fit.mu = fit.n * p;
    const long double variance = fit.mu * (1.0L - p);
    fit.sigma = std::sqrt(variance < 0 ? 0.0L : variance);
    fit.distribution = BinomialDistribution(fit.n, p);
    fit.span = FittedKSpan(fit.n, p);
    long double peak = 0;
    for (const long double b : fit.distribution) peak = std::max(peak, b);
    const bool z = view == TransitionView::ZScale;
    if (z) peak *= fit.sigma;
    // The standard curve's peak 1 / sqrt(2 pi), which the z scale compares
    // the bars with. (On the k scale a curve far above the bars, for sigma
    // well under 1, is cut at the top rather than the bars squashed.)
    if (curve && z) peak = std::max(peak, 1 / std::sqrt(2 * std::numbers::pi_v<long double>));
    fit.y = RoundYScale(peak);
    return fit;
}

std::int32_t NearestHalfDown(float x) {
    const std::int32_t t = Trunc(x);
    return static_cast<long double>(t) + 0.5L >= x ? t : t + 1;
}

}  // namespace zenoval
