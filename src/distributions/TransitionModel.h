#pragma once
// The transition from the binomial to the normal distribution as numbers:
// the state its window owns and hands to its drawing routines.
#include <cstdint>

#include "toolkit/Probability.h"

namespace zenoval {

// The three views of the transition window.
enum class TransitionView {
    KScale = 1,   // the histogram over the k scale
    MuFixed = 2,  // mu stays at the centre column
    ZScale = 3,   // the standardised histogram over the z scale
};

struct TransitionState {
    std::int32_t TransitionN = 0;
    float TransitionP = 0;
    float TransitionMu = 0;
    float TransitionSigma = 0;
    BinomTable TransitionTable{};
    bool TransitionCurveVisible = false;
    std::int32_t TransitionCentreX = 0;
};

// The window's scroll bars: n and p in hundredths.
inline constexpr std::int32_t TransitionMinN = 30;
inline constexpr std::int32_t TransitionMaxN = 100;
inline constexpr std::int32_t TransitionMinPercent = 30;
inline constexpr std::int32_t TransitionMaxPercent = 70;


// The drawing area is 1005 pixels wide; its centre column is 502.
inline constexpr std::int32_t TransitionAreaWidth = 1005;
inline constexpr std::int32_t TransitionAreaHeight = 560;
inline constexpr std::int32_t TransitionCentreColumn = TransitionAreaWidth / 2;

// mu = n p (single); sigma = sqrt(mu (1 - p)) from the stored single mu.
void TransitionRecomputeMuSigma(TransitionState& s);
// The table b(n; p; k), mu and sigma for the current n and p.
void TransitionRefresh(TransitionState& s);

// The whole number nearest x, a half going down (22,5 -> 22, 9,6 -> 10).
std::int32_t NearestHalfDown(float x);

}  // namespace zenoval
