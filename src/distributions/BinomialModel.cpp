/*
 * Computes mu, sigma and the probability table of a binomial distribution and turns a chosen event
 * into bounds for k. A change of n or p has to go through BinomialRefresh before an event is
 * accepted, because derived bounds are read from the stored mu and sigma.
 */
#include "BinomialModel.h"

#include <cmath>

#include "toolkit/Rounding.h"

namespace zenoval {

void BinomialRecomputeMuSigma(BinomialState& s) {
    s.BinomialMu = static_cast<float>(static_cast<long double>(s.BinomialN) * s.BinomialP);
    // Formed afresh from n and p, not from the mu already rounded to single precision; n = 40 and
    // p = 0.5 give 10 and a sigma of 3.162. The root needs p within 0..1.
    const long double variance = static_cast<long double>(s.BinomialN) * s.BinomialP * (1.0L - s.BinomialP);
    s.BinomialSigma = static_cast<float>(std::sqrt(variance));
}

void BinomialRefresh(BinomialState& s) {
    BinomialRecomputeMuSigma(s);
    FillBinomTable(s.BinomialN, s.BinomialP, s.BinomialTable);
}

long double BinomialEventProbability(const BinomialState& s) {
    long double sum = 0;
    for (std::int32_t k = 0; k <= s.BinomialN; ++k)
        if (EventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k))
            sum += BinomProb(s.BinomialN, k, s.BinomialP);
    return sum;
}

std::int32_t UpBound(long double x) {
    if (x < 0) return 0;
    const std::int32_t t = Trunc(x);
    return x == t ? t : t + 1;
}

long double MuPlus(float mu, float sigma, int m) {
    return static_cast<long double>(mu) + static_cast<long double>(m) * sigma;
}

EventBounds DerivedBounds(std::uint8_t choice, float mu, float sigma) {
    if (!IsEventChoice(choice)) return {0, 0};
    const ProbabilityEvent& e = EventOf(choice);
    if (e.entered) return {0, 0};
    // The single bound of an at-most event is kept in lower, rounded down.
    if (e.shape == EventShape::AtMost) return {Trunc(MuPlus(mu, sigma, e.sigmaLower)), 0};
    // Bounds are rounded inwards so that the whole k lie inside the interval: mu = 20, sigma =
    // 3.162 and factors -1 and 1 give 16.838 and 23.162, so 17 and 23.
    return {UpBound(MuPlus(mu, sigma, e.sigmaLower)), Trunc(MuPlus(mu, sigma, e.sigmaUpper))};
}

void WriteDerivedBounds(int choice, BinomialState& s) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return;
    const EventBounds b = DerivedBounds(static_cast<std::uint8_t>(choice), s.BinomialMu, s.BinomialSigma);
    s.BinomialLower = b.lower;
    // The other events leave the old upper bound in place.
    if (EventOf(choice).shape == EventShape::Between) s.BinomialUpper = b.upper;
}

BinomialState WithAcceptedEvent(BinomialState s, int choice, std::int32_t lower, std::int32_t upper) {
    if (!IsEventChoice(choice)) return s;
    const ProbabilityEvent& e = EventOf(choice);
    s.BinomialChoice = static_cast<std::uint8_t>(choice);
    if (e.entered) {
        s.BinomialLower = lower;
        if (e.upperField) s.BinomialUpper = upper;
    } else {
        WriteDerivedBounds(choice, s);
    }
    s.BinomialResultValid = true;
    return s;
}

BoundError CheckEnteredBounds(std::uint8_t choice, const std::string& lowerText, const std::string& upperText,
                              BinomialState& s) {
    return zenoval::CheckEnteredBounds(EventOf(choice), s.BinomialN, lowerText, upperText, s.BinomialLower,
                                       s.BinomialUpper);
}

}  // namespace zenoval
