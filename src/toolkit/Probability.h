#pragma once
// Binomial and normal probabilities, and the printed table of the standard
// normal distribution function. Values are stored as single precision;
// intermediate steps run in extended precision unless noted.
#include <array>
#include <cstdint>

namespace zenoval {

// Where a window keeps its intermediate values of b(n; p; k).
enum class BinomPrecision {
    Extended,            // coefficient single, powers and partial product extended
    SingleFactors,       // coefficient and both powers stored as single first (wheel)
    IntegerCoefficient,  // coefficient truncated to a whole number first (Galton board)
};

// C(n, k) built up as C(i, k) for i = k+1..n, each step stored as single.
// Returns 1 for k = 0, k = n and k > n.
float BinomCoeff(std::int32_t n, std::int32_t k);
// The same, truncated towards zero to a whole number.
std::int32_t BinomCoeffInt(std::int32_t n, std::int32_t k);

// base^exponent for a whole exponent >= 0 by repeated multiplication; 0^0 = 1.
long double IntPower(long double base, std::int32_t exponent);

// b(n; p; k) = C(n, k) p^k (1 - p)^(n - k).
float BinomProb(std::int32_t n, std::int32_t k, float p,
                BinomPrecision precision = BinomPrecision::Extended);

inline constexpr int BinomTableSize = 101;
using BinomTable = std::array<float, BinomTableSize>;

// Probability form: all entries 0, then b(n; p; k) for k = 0..n (n <= 100).
void FillBinomTable(std::int32_t n, float p, BinomTable& table,
                    BinomPrecision precision = BinomPrecision::Extended);

// Percent form: 100 b(n; p; k) for k = 0..n; entries beyond n keep their value.
template <std::size_t N>
void FillBinomPercentTable(std::int32_t n, float p, std::array<float, N>& table,
                           BinomPrecision precision = BinomPrecision::SingleFactors) {
    for (std::int32_t k = 0; k <= n && static_cast<std::size_t>(k) < N; ++k)
        table[static_cast<std::size_t>(k)] =
            static_cast<float>(static_cast<long double>(BinomProb(n, k, p, precision)) * 100);
}

// Density of the normal distribution with mu = n p and sigma = sqrt(n p (1 - p))
// at x. Needs 0 < p < 1.
float NormalDensity(std::int32_t n, float p, float x);

enum class DensityPrecision {
    SingleSteps,  // sqrt(2 pi) and the exponential each stored as single
    Extended,     // 1 / sqrt(2 pi) kept in extended precision
};
// phi(z) = exp(-z^2 / 2) / sqrt(2 pi).
float StdNormalDensity(float z, DensityPrecision precision = DensityPrecision::Extended);

// Phi(i / 100) for i = 0..300, each rounded to four decimals.
const std::array<float, 301>& PhiTable();
// Phi(z) from the table: index |z| * 100 rounded half to even, 1 beyond 3.00,
// mirrored for negative z.
float PhiLookup(float z);

}  // namespace zenoval
