#pragma once
// The axis-scale rules and the font of tables and axes.
#include <cstdint>

namespace zenoval {

// Font of every table and axis text.
inline constexpr const char* TableFontName = "Arial";

// Step of the axis labels for an axis maximum of n (0..10000): a tenth of the
// maximum, rounded up within its decade.
std::int32_t ScaleStep(std::int32_t n);

// n rounded up to the series 10, 20, 25, 50, 100, 200, 250, 500, ... 10000.
std::int32_t ScaleMaximum(std::int32_t n);

}  // namespace zenoval
