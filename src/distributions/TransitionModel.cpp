#include "TransitionModel.h"

#include <cmath>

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

std::int32_t NearestHalfDown(float x) {
    const std::int32_t t = Trunc(x);
    return static_cast<long double>(t) + 0.5L >= x ? t : t + 1;
}

}  // namespace zenoval
