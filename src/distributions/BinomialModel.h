#pragma once
// The binomial distribution module as numbers: the state its window owns and
// hands to its probability dialog, and the rules both compute with.
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/Probability.h"
#include "toolkit/ProbabilityEvents.h"

namespace zenoval {

struct BinomialState {
    std::int32_t BinomialN = 0;
    float BinomialP = 0;
    float BinomialMu = 0;
    float BinomialSigma = 0;
    BinomTable BinomialTable{};
    bool CurveVisible = false;
    bool BinomialResultValid = false;
    std::uint8_t BinomialChoice = 1;
    std::int32_t BinomialLower = 0;
    std::int32_t BinomialUpper = 0;
};

// The window's scroll bars: n and p in hundredths.
inline constexpr std::int32_t BinomialMinN = 20;
inline constexpr std::int32_t BinomialMaxN = 100;
inline constexpr std::int32_t BinomialMinPercent = 20;
inline constexpr std::int32_t BinomialMaxPercent = 90;


// mu = n p (single); sigma = sqrt(n p (1 - p)) from the product in extended precision.
void BinomialRecomputeMuSigma(BinomialState& s);
// mu, sigma and the table for the current n and p.
void BinomialRefresh(BinomialState& s);

// The probability of the chosen event, summed over 0 <= k <= n.
long double BinomialEventProbability(const BinomialState& s);

// The smallest whole number not below x and not below 0.
std::int32_t UpBound(long double x);
// mu + m sigma formed in extended precision from the single values.
long double MuPlus(float mu, float sigma, int m);

struct EventBounds {
    std::int32_t lower, upper;
    bool operator==(const EventBounds&) const = default;
};
// The bounds that choices 4..8 take from mu and sigma.
EventBounds DerivedBounds(std::uint8_t choice, float mu, float sigma);

// Writes the bounds of a derived choice (4..8) from the state's mu and sigma
// (the upper one only for the events with two bounds).
void WriteDerivedBounds(int choice, BinomialState& s);

// The state the probability dialog hands back when OK accepts `choice`
// (1..8): an entered event with its checked bounds (the upper one only for
// the event with two bounds; the other keeps its value), a derived one with
// the bounds it takes from mu and sigma; the result valid.
BinomialState WithAcceptedEvent(BinomialState s, int choice, std::int32_t lower, std::int32_t upper);

// Checks the bound texts of the chosen entered event (1..3) and writes the
// bounds into the state the way the dialog does.
BoundError CheckEnteredBounds(std::uint8_t choice, const std::string& lowerText, const std::string& upperText,
                              BinomialState& s);

}  // namespace zenoval
