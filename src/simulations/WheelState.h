#pragma once
// The wheel of fortune's plain values: the settings its start-values dialog is
// asked with and hands back, and the wheel a window runs with. Kept apart from
// the wheel's computing and geometry so that window and dialog headers can
// hold them beside the Galton board's.
#include <array>
#include <cstdint>

#include "WheelRules.h"

namespace zenoval {

// The settings the start-values dialog is asked with and hands back.
struct WheelSettings {
    std::int32_t SectorAngle = 180;  // alpha, 0..360
    std::uint8_t WheelSpins = 20;    // n, 1..20
    bool ShowDistribution = false;   // the normal curve over the bars
    std::uint8_t StepDelay = 100;    // ms after each repetition
};

// The wheel a window runs with, and the run's counts.
struct WheelState {
    std::int32_t SectorAngle = 0;   // alpha, 0..360
    std::uint8_t WheelSpins = 10;   // n, 1..20
    bool ShowDistribution = false;  // the normal curve over the bars
    std::array<std::int32_t, WheelMaxSpins + 1> HitCounts{};  // H(k)
    std::array<float, WheelMaxSpins + 1> HitPercent{};        // 100 b(n; p; k)
};

}  // namespace zenoval
