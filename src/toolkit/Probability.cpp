/*
 * Computes binomial and normal probabilities with deliberate rounding to single precision at
 * chosen steps, so the order of casts is part of the result. BinomProb combines BinomCoeff with
 * two calls of IntPower, and FillBinomTable calls it for each k. The normal side evaluates
 * densities directly but reads the distribution function from a table built on first use.
 */
#include "Probability.h"

#include <cmath>
#include <numbers>

#include "Rounding.h"

namespace zenoval {

float BinomCoeff(std::int32_t n, std::int32_t k) {
    float c = 1;
    if (n == k || k == 0) return c;
    if (n < k + 1) return c;
    // Multiplying before dividing keeps each step a whole binomial coefficient, apart from
    // rounding. For C(5, 2) the values are 3 / 1 = 3, 4 * 3 / 2 = 6 and 5 * 6 / 3 = 10.
    for (std::int32_t i = k + 1; i <= n; ++i)
        c = static_cast<float>(static_cast<long double>(i) * c / (i - k));
    return c;
}

std::int32_t BinomCoeffInt(std::int32_t n, std::int32_t k) { return Trunc(BinomCoeff(n, k)); }

long double IntPower(long double base, std::int32_t exponent) {
    long double result = 1;
    for (std::int32_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

// Expects 0 <= k <= n: a negative exponent would make IntPower return 1 instead of a reciprocal.
float BinomProb(std::int32_t n, std::int32_t k, float p, BinomPrecision precision) {
    const long double q = 1.0L - p;
    long double a = IntPower(p, k);
    long double b = IntPower(q, n - k);
    switch (precision) {
        case BinomPrecision::SingleFactors: {
            const float c = BinomCoeff(n, k);
            const float as = static_cast<float>(a);
            const float bs = static_cast<float>(b);
            return static_cast<float>(static_cast<long double>(c) * as * bs);
        }
        case BinomPrecision::IntegerCoefficient:
            return static_cast<float>(static_cast<long double>(BinomCoeffInt(n, k)) * a * b);
        case BinomPrecision::Extended:
            break;
    }
    const long double partial = static_cast<long double>(BinomCoeff(n, k)) * a;
    return static_cast<float>(partial * b);
}

void FillBinomTable(std::int32_t n, float p, BinomTable& table, BinomPrecision precision) {
    // Clears leftovers of an earlier, larger n, so entries beyond n read as 0.
    table.fill(0.0f);
    for (std::int32_t k = 0; k <= n && k < BinomTableSize; ++k)
        table[static_cast<std::size_t>(k)] = BinomProb(n, k, p, precision);
}

namespace {
constexpr long double TwoPi = 2.0L * std::numbers::pi_v<long double>;
}

float NormalDensity(std::int32_t n, float p, float x) {
    const float mu = static_cast<float>(static_cast<long double>(n) * p);
    // Uses the mean already rounded to single. For n = 100 and p = 0.5 the mean is 50 and sigma is
    // sqrt(0.5 * 50) = 5; p of 0 or 1 would give sigma 0 and a division by it.
    const float sigma = static_cast<float>(std::sqrt((1.0L - p) * mu));
    const long double z = (static_cast<long double>(x) - mu) / sigma;
    const float q = static_cast<float>(z * z);
    // exp of a double: for every float q it rounds to the same float as the
    // extended exp did (checked for all of them), at a fraction of the time.
    const float e = static_cast<float>(std::exp(-0.5 * static_cast<double>(q)));
    const float c = static_cast<float>(1.0L / (std::sqrt(TwoPi) * sigma));
    return static_cast<float>(static_cast<long double>(c) * e);
}

float StdNormalDensity(float z, DensityPrecision precision) {
    const long double zz = static_cast<long double>(z) * z;
    if (precision == DensityPrecision::SingleSteps) {
        const float s = static_cast<float>(std::sqrt(TwoPi));
        const float e = static_cast<float>(std::exp(-0.5L * zz));
        return static_cast<float>((1.0L / s) * e);
    }
    const long double c = 1.0L / std::sqrt(TwoPi);
    return static_cast<float>(c * std::exp(-0.5L * zz));
}

const std::array<float, 301>& PhiTable() {
    // The four-decimal table of Phi as printed in school books, made from the
    // error function once.
    static const std::array<float, 301> table = [] {
        std::array<float, 301> t{};
        for (int i = 0; i <= 300; ++i) {
            const long double z = i / 100.0L;
            // Phi(z) equals erfc(-z / sqrt(2)) / 2. For z = 1 this is 0.84134, stored as 0.8413
            // after rounding to ten-thousandths.
            const long double phi = 0.5L * std::erfc(-z / std::sqrt(2.0L));
            const long double tenThousandths = std::round(phi * 10000.0L);
            t[static_cast<std::size_t>(i)] = static_cast<float>(tenThousandths / 10000.0L);
        }
        return t;
    }();
    return table;
}

float PhiLookup(float z) {
    const float az = std::fabs(z);
    const std::int32_t i = RoundHalfEven(static_cast<long double>(az) * 100);
    // The rounded index decides, so 3.004 still reads entry 300, which is 0.9987, while 3.01 gives
    // 1.
    const float phiAbs = i <= 300 ? PhiTable()[static_cast<std::size_t>(i)] : 1.0f;
    // Uses the symmetry Phi(-z) = 1 - Phi(z): for z = -1 the entry 0.8413 becomes 0.1587.
    return z >= 0 ? phiAbs : static_cast<float>(1.0L - phiAbs);
}

}  // namespace zenoval
