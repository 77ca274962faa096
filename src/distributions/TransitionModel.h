#pragma once
// The transition from the binomial to the normal distribution as numbers:
// the state its window owns and hands to its drawing routines.
#include <cstdint>
#include <vector>

#include "toolkit/FittedAxis.h"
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

// A figure laid out to its numbers, for any n up to 1000 and p exactly,
// computed in extended precision beside the window's state (whose table holds
// n <= 100 only): b(n; p; k) for k = 0..n, mu, sigma, the span around mu
// (FittedKSpan) and the y axis to the peak of what the view draws (P(H = k)
// in views 1 and 2, sigma P(H = k) in view 3, and there the standard
// curve's peak when it is drawn) on round steps.
struct TransitionFit {
    std::int32_t n = 0;
    long double p = 0, mu = 0, sigma = 0;
    std::vector<long double> distribution;
    KSpan span;
    YScale y;
};
TransitionFit TransitionFitOf(std::int32_t n, long double p, TransitionView view, bool curve = false);

// The whole number nearest x, a half going down (22,5 -> 22, 9,6 -> 10).
std::int32_t NearestHalfDown(float x);

}  // namespace zenoval
