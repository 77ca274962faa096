/*
 * Picks round steps and end values for axes by integer rules.
 */
#include "AxisScale.h"

namespace zenoval {

namespace {
std::int32_t CeilDiv(std::int32_t a, std::int32_t b) { return (a + b - 1) / b; }
}  // namespace

// For 137, 137 / 100 rounded up is 2, so the step is 20.
std::int32_t ScaleStep(std::int32_t n) {
    if (n <= 10) return 1;
    if (n <= 100) return CeilDiv(n, 10);
    if (n <= 1000) return 10 * CeilDiv(n, 100);
    return 100 * CeilDiv(n, 1000);
}

std::int32_t ScaleMaximum(std::int32_t n) {
    static constexpr std::int32_t series[] = {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000};
    for (std::int32_t s : series)
        if (n <= s) return s;
    // Also the answer above 10000.
    return 10000;
}

}  // namespace zenoval
