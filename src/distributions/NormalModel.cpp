#include "NormalModel.h"

#include <cmath>

#include "toolkit/Probability.h"
#include "toolkit/Rounding.h"

namespace zenoval {

void NormalRecomputeMuSigma(NormalState& s) {
    s.NormalMu = static_cast<float>(static_cast<long double>(s.NormalN) * s.NormalP);
    s.NormalSigma = static_cast<float>(std::sqrt(static_cast<long double>(s.NormalMu) * (1.0L - s.NormalP)));
}

float StandardZ(std::int32_t k, float mu, float sigma) {
    if (sigma == 0) return 0;  // no window state has sigma 0; guards a zeroed state
    return static_cast<float>((static_cast<long double>(k) - mu) / sigma);
}

std::optional<float> FieldZ(const std::string& text, float mu, float sigma) {
    const std::optional<std::int32_t> k = ParseWholeNumber(text);
    if (!k) return std::nullopt;
    return StandardZ(*k, mu, sigma);
}

long double NormalMuPlus(float mu, float sigma, int j) {
    return static_cast<long double>(mu) + static_cast<long double>(j) * sigma;
}

float FixedZ1(int choice) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return 0;
    return static_cast<float>(EventOf(choice).sigmaLower);
}

float FixedZ2(int choice) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return 0;
    return static_cast<float>(EventOf(choice).sigmaUpper);
}

long double NormalEventValue(const NormalState& s) {
    float phi1 = 0, phi2 = 0;
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return 0;
    const ProbabilityEvent& e = EventOf(s.NormalChoice);
    switch (e.shape) {
        case EventShape::AtMost: phi1 = PhiLookup(s.NormalZ1); break;
        case EventShape::AtLeast: phi1 = static_cast<float>(1.0L - PhiLookup(s.NormalZ1)); break;
        case EventShape::Between:
            phi1 = PhiLookup(s.NormalZ1);
            phi2 = PhiLookup(s.NormalZ2);
            return static_cast<long double>(phi2) - phi1;
    }
    return phi1;
}

std::int32_t NormalZX(float z) {
    // Far outside the picture any column will do; keep the arithmetic in range.
    const long double clamped = std::fmax(-1.0e6L, std::fmin(1.0e6L, static_cast<long double>(z)));
    return 505 + RoundHalfEven(130.0L * clamped);
}

}  // namespace zenoval
