/*
 * Turns n, p and a chosen event into mu, sigma, z values, a probability and an export table. Mu
 * and sigma must be current before an event is accepted, because accepting it freezes the z values
 * that the probability is later read from. The state travels by value or const reference except
 * where mu and sigma are recomputed in place.
 */
#include "NormalModel.h"

#include <cmath>

#include "toolkit/Format.h"
#include "toolkit/Language.h"
#include "toolkit/Probability.h"
#include "toolkit/Rounding.h"

namespace zenoval {

void NormalRecomputeMuSigma(NormalState& s) {
    s.NormalMu = static_cast<float>(static_cast<long double>(s.NormalN) * s.NormalP);
    // Sigma builds on the mu just rounded to single, so the order matters: n = 1000 and p = 0.5
    // give mu 500 and sigma about 15.81.
    s.NormalSigma = static_cast<float>(std::sqrt(static_cast<long double>(s.NormalMu) * (1.0L - s.NormalP)));
}

float StandardZ(std::int32_t k, float mu, float sigma) {
    if (sigma == 0) return 0;  // no window state has sigma 0; guards a zeroed state
    return static_cast<float>((static_cast<long double>(k) - mu) / sigma);
}

// Text that doesn't parse as a whole number gives no z at all, which keeps it distinct from a
// bound lying exactly on mu, where z is 0.
std::optional<float> FieldZ(const std::string& text, float mu, float sigma) {
    const std::optional<std::int32_t> k = ParseWholeNumber(text);
    if (!k) return std::nullopt;
    return StandardZ(*k, mu, sigma);
}

long double NormalMuPlus(float mu, float sigma, int j) {
    return static_cast<long double>(mu) + static_cast<long double>(j) * sigma;
}

float FixedZ1(int choice) {
    // Events with entered bounds have no fixed z; their z comes from StandardZ instead.
    if (!IsEventChoice(choice) || EventOf(choice).entered) return 0;
    return static_cast<float>(EventOf(choice).sigmaLower);
}

float FixedZ2(int choice) {
    if (!IsEventChoice(choice) || EventOf(choice).entered) return 0;
    return static_cast<float>(EventOf(choice).sigmaUpper);
}

// Works on a copy and returns it; an unknown choice hands the state back unchanged, with any
// earlier result still valid. A one-sided event leaves the upper bound and second z as they were,
// so readers must check the shape before using them.
NormalState WithAcceptedEvent(NormalState s, int choice, std::int32_t lower, std::int32_t upper) {
    if (!IsEventChoice(choice)) return s;
    const ProbabilityEvent& e = EventOf(choice);
    if (e.entered) {
        s.NormalLower = lower;
        s.NormalZ1 = StandardZ(lower, s.NormalMu, s.NormalSigma);
        if (e.shape == EventShape::Between) {
            s.NormalUpper = upper;
            s.NormalZ2 = StandardZ(upper, s.NormalMu, s.NormalSigma);
        }
    } else {
        s.NormalZ1 = FixedZ1(choice);
        s.NormalZ2 = FixedZ2(choice);
    }
    s.NormalChoice = static_cast<std::uint8_t>(choice);
    s.NormalResultValid = true;
    return s;
}

// Without a valid result the value is 0. The z values are used as stored, with no continuity
// correction, and a Between event is Phi(z2) - Phi(z1), which turns negative if the bounds are
// reversed.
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

CsvTable NormalCsvTable(const NormalState& s) {
    CsvTable t;
    t.parameters = {{Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Modul")), Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Normalverteilung"))}, {"n", s.NormalN}, {"p", s.NormalP}, {"μ", s.NormalMu},
                    {"σ", s.NormalSigma}};
    t.rows.push_back({"z", "k = μ + z·σ", "φ(z)"});
    // k from mu and sigma of n and p themselves, not from their stored singles,
    // whose last digits would show as noise.
    const long double hundredths = std::round(static_cast<long double>(s.NormalP) * 100);
    // A p within 1e-4 of a whole hundredth is snapped to it: single 0.3 times 100 is about
    // 30.000001 and becomes exactly 0.3, while 1/6 gives 16.67, too far from 17, and stays as
    // stored.
    const long double p = std::fabs(s.NormalP * 100.0L - hundredths) < 1e-4L ? hundredths / 100 : s.NormalP;
    const long double mu = s.NormalN * p, sigma = std::sqrt(mu * (1 - p));
    // Counting in whole tenths gives 71 rows from z = -3.5 to 3.5 without the drift of repeatedly
    // adding 0.1.
    for (int i = -35; i <= 35; ++i) {
        const float z = static_cast<float>(i / 10.0L);
        t.rows.push_back({z, static_cast<double>(mu + (i / 10.0L) * sigma), StdNormalDensity(z, DensityPrecision::SingleSteps)});
    }
    if (!s.NormalResultValid || !IsEventChoice(s.NormalChoice)) return t;
    const ProbabilityEvent& e = EventOf(s.NormalChoice);
    const bool two = e.shape == EventShape::Between;
    // A bound is the entered whole number or mu + j sigma, written as the dialog writes it.
    auto bound = [&](std::int32_t entered, int j) -> CsvCell {
        if (e.entered) return entered;
        return static_cast<double>(mu + j * sigma);
    };
    // Unlike the numeric cell, this text uses the stored mu and sigma. A lower bound can fall
    // below zero, as with mu = 1 and sigma = 0.95, where mu - 3 sigma is -1.85.
    auto boundText = [&](std::int32_t entered, int j) {
        if (e.entered) return std::to_string(entered);
        std::string text = FormatFixed(NormalMuPlus(s.NormalMu, s.NormalSigma, j), 2, 7);
        if (!text.empty() && text.front() == '-') text.replace(0, 1, "–");
        return text;
    };
    t.parameters.push_back(
        {Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Ereignis")), EventPlainText(e, boundText(s.NormalLower, e.sigmaLower), boundText(s.NormalUpper, e.sigmaUpper))});
    t.parameters.push_back({Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Grenze 1")), bound(s.NormalLower, e.sigmaLower)});
    if (two) t.parameters.push_back({Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Grenze 2")), bound(s.NormalUpper, e.sigmaUpper)});
    t.parameters.push_back({"z1", s.NormalZ1});
    if (two) t.parameters.push_back({"z2", s.NormalZ2});
    // The result to the four decimals of the table it comes from.
    t.parameters.push_back({Tr("NormalModel", QT_TRANSLATE_NOOP("NormalModel", "Ergebnis")),
                            static_cast<double>(std::round(NormalEventValue(s) * 10000) / 10000)});
    return t;
}

std::int32_t NormalZX(float z) {
    // Far outside the picture any column will do; keep the arithmetic in range.
    const long double clamped = std::fmax(-1.0e6L, std::fmin(1.0e6L, static_cast<long double>(z)));
    // One unit of z is 130 columns and z = 0 sits at 505, so z = -3.5 lands on 50, the left end of
    // the usual frame.
    return 505 + RoundHalfEven(130.0L * clamped);
}

}  // namespace zenoval
