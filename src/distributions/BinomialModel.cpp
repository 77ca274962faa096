#include "BinomialModel.h"

#include <charconv>
#include <cmath>

#include "toolkit/Rounding.h"

namespace zenoval {

BinomialState& Binomial() {
    static BinomialState state;
    return state;
}

void BinomialRecomputeMuSigma(BinomialState& s) {
    s.BinomialMu = static_cast<float>(static_cast<long double>(s.BinomialN) * s.BinomialP);
    const long double variance = static_cast<long double>(s.BinomialN) * s.BinomialP * (1.0L - s.BinomialP);
    s.BinomialSigma = static_cast<float>(std::sqrt(variance));
}

void BinomialRefresh(BinomialState& s) {
    BinomialRecomputeMuSigma(s);
    FillBinomTable(s.BinomialN, s.BinomialP, s.BinomialTable);
}

bool BinomialEventContains(std::uint8_t choice, std::int32_t lower, std::int32_t upper, std::int32_t k) {
    switch (choice) {
        case 1:
        case 4:
        case 5: return k <= lower;
        case 2: return k >= lower;
        case 3:
        case 6:
        case 7:
        case 8: return lower <= k && k <= upper;
        default: return false;
    }
}

long double BinomialEventProbability(const BinomialState& s) {
    long double sum = 0;
    for (std::int32_t k = 0; k <= s.BinomialN; ++k)
        if (BinomialEventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k))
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
    switch (choice) {
        case 4: return {Trunc(MuPlus(mu, sigma, -1)), 0};
        case 5: return {Trunc(MuPlus(mu, sigma, 1)), 0};
        case 6:
        case 7:
        case 8: {
            const int m = choice - 5;
            return {UpBound(MuPlus(mu, sigma, -m)), Trunc(MuPlus(mu, sigma, m))};
        }
        default: return {0, 0};
    }
}

std::optional<std::int32_t> ParseWholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

bool IsUpperError(BoundError e) {
    return e == BoundError::UpperEmpty || e == BoundError::UpperNotNumber || e == BoundError::UpperRange;
}

BoundError CheckEnteredBounds(std::uint8_t choice, const std::string& lowerText, const std::string& upperText,
                              BinomialState& s) {
    if (lowerText.empty()) return BoundError::LowerEmpty;
    const auto lower = ParseWholeNumber(lowerText);
    if (!lower) return BoundError::LowerNotNumber;
    s.BinomialLower = *lower;
    if (*lower < 0 || *lower > s.BinomialN) return BoundError::LowerRange;
    if (choice != 3) return BoundError::None;
    if (upperText.empty()) return BoundError::UpperEmpty;
    const auto upper = ParseWholeNumber(upperText);
    if (!upper) return BoundError::UpperNotNumber;
    s.BinomialUpper = *upper;
    if (*upper < s.BinomialLower || *upper > s.BinomialN) return BoundError::UpperRange;
    return BoundError::None;
}

}  // namespace zenoval
