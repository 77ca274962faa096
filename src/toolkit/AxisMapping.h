#pragma once
// A mapping from world coordinates (y upwards) onto a pixel rectangle (y
// downwards). It is a value: MakeAxisMapping makes one, and whoever draws through
// it is handed it.
#include <cstdint>

namespace zenoval {

struct AxisMapping {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    std::int32_t OriginX = 0, OriginY = 0;
    std::int32_t UnitX = 0, UnitY = 0;
    std::int32_t Background = 0;  // negative: no background
    bool ShowAxes = false;
};

// Precondition: XMax != XMin and YMax != YMin. The background is off (-1) and
// the axes are hidden; a caller that wants them sets them on the value.
AxisMapping MakeAxisMapping(float XMin, float XMax, float YMin, float YMax, std::int32_t Left,
                std::int32_t Right, std::int32_t Top, std::int32_t Bottom);

// Offsets of a world coordinate from Left and Top, before rounding.
float MapX(const AxisMapping& k, float x);
float MapY(const AxisMapping& k, float y);

struct MappedPixel {
    std::int32_t x, y;
    bool operator==(const MappedPixel&) const = default;
};
MappedPixel MapPoint(const AxisMapping& k, float x, float y);

}  // namespace zenoval
