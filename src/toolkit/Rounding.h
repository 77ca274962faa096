#pragma once
// Whole-number conversions used throughout the program.
#include <cmath>
#include <cstdint>

namespace zenoval {

// Nearest whole number, halves to the even neighbour (33.5 -> 34, 32.5 -> 32),
// for values inside the range of int32. lrint rounds in the current rounding
// mode, which the program never changes from "to nearest, halves to even";
// unlike nearbyint it needs no saving and restoring of the x87 environment,
// which made every point of a curve fifty times dearer.
inline std::int32_t RoundHalfEven(long double x) {
    return static_cast<std::int32_t>(std::lrint(x));
}

// Towards zero.
inline std::int32_t Trunc(long double x) { return static_cast<std::int32_t>(std::trunc(x)); }

// Integer division of a * b / c with rounding to the nearest integer, halves
// away from zero (the rounding of the classic MulDiv).
inline std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const bool neg = (p < 0) != (c < 0);
    const std::int64_t ap = p < 0 ? -p : p;
    const std::int64_t ac = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t q = (ap + ac / 2) / ac;
    return static_cast<std::int32_t>(neg ? -q : q);
}

// Font sizes are given in points at 96 dpi.
inline int PointsToPixels(int points) { return MulDiv(points, 96, 72); }

}  // namespace zenoval
