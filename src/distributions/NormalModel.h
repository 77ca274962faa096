#pragma once
// The normal distribution module as numbers: the state its window owns and
// hands to its probability dialog, and the rules both compute with.
#include <cstdint>
#include <optional>
#include <string>

#include "export/CsvTable.h"
#include "toolkit/ProbabilityEvents.h"

namespace zenoval {

struct NormalState {
    std::int32_t NormalN = 0;
    float NormalP = 0;  // the window's own p
    float NormalMu = 0;
    float NormalSigma = 0;
    std::uint8_t NormalChoice = 1;
    std::int32_t NormalLower = 0;
    std::int32_t NormalUpper = 0;
    float NormalZ1 = 0;
    float NormalZ2 = 0;
    bool NormalResultValid = false;
};

// The window's scroll bars: n and p in hundredths.
inline constexpr std::int32_t NormalMinN = 10;
inline constexpr std::int32_t NormalMaxN = 1000;
inline constexpr std::int32_t NormalMinPercent = 10;
inline constexpr std::int32_t NormalMaxPercent = 90;


// mu = n p formed in extended precision and stored as single; sigma =
// sqrt(mu (1 - p)) from the stored mu.
void NormalRecomputeMuSigma(NormalState& s);

// z = (k - mu) / sigma in extended precision, stored as single.
float StandardZ(std::int32_t k, float mu, float sigma);
// The z of a bound field's text, or nothing when the text is no 32-bit whole number.
std::optional<float> FieldZ(const std::string& text, float mu, float sigma);

// mu + j sigma formed in extended precision from the stored singles.
long double NormalMuPlus(float mu, float sigma, int j);

// The fixed z values of the derived choices 4..8 (z1 = m of mu + m sigma for
// the lower bound, z2 for the upper one; 0 where unused).
float FixedZ1(int choice);
float FixedZ2(int choice);

// The state the probability dialog hands back when OK accepts `choice`
// (1..8): an entered event with its checked bounds standardised (z2 only for
// the event with two bounds; the other keeps its value), a derived one with
// its fixed z values; the result valid.
NormalState WithAcceptedEvent(NormalState s, int choice, std::int32_t lower, std::int32_t upper);

// The probability the result line shows, from the table of Phi: Phi(z1),
// 1 - Phi(z1) or Phi(z2) - Phi(z1) as the chosen event asks.
long double NormalEventValue(const NormalState& s);

// The window's numbers as a table: n, p, mu and sigma; the drawn curve per
// 0,1 in z from -3,5 to 3,5 (z, k = mu + z sigma and the curve's height
// phi(z) on the sigma P(H = k) axis, as drawn); and, while a result is shown,
// the event with its bounds, their z values and its probability.
CsvTable NormalCsvTable(const NormalState& s);

// Column of z on the picture's z scale (x = 505 + 130 z, rounded half to even).
std::int32_t NormalZX(float z);

}  // namespace zenoval
