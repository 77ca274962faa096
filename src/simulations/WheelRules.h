#pragma once
// The limits of the wheel's start values, kept apart from the rest of the
// wheel's computing so that the command line can check values without the
// wheel's drawing geometry.
#include <cstdint>

namespace zenoval {

inline constexpr std::int32_t WheelMaxSpins = 20;   // n, 1..20
inline constexpr std::int32_t WheelMaxAngle = 360;  // the sector angle alpha, 0..360

// The curve may be drawn only when n times the smaller share is above 5
// (shares held in single precision, so n = 15 admits 120 and 240 degrees).
bool DistributionAllowed(std::int32_t n, std::int32_t sectorAngle);

}  // namespace zenoval
