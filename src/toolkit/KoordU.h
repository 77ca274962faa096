#pragma once
// A mapping from world coordinates (y upwards) onto a pixel rectangle (y
// downwards). It is a value: KoordSetup makes one, and whoever draws through
// it is handed it.
#include <cstdint>

namespace zenoval {

struct KoordMapping {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    std::int32_t OriginX = 0, OriginY = 0;
    std::int32_t UnitX = 0, UnitY = 0;
    std::int32_t KoordBackground = 0;  // negative: no background
    bool KoordShowAxes = false;
};

// Precondition: XMax != XMin and YMax != YMin. The background is off (-1) and
// the axes are hidden; a caller that wants them sets them on the value.
KoordMapping KoordSetup(float XMin, float XMax, float YMin, float YMax, std::int32_t Left,
                std::int32_t Right, std::int32_t Top, std::int32_t Bottom);

// Offsets of a world coordinate from Left and Top, before rounding.
float KoordX(const KoordMapping& k, float x);
float KoordY(const KoordMapping& k, float y);

struct KoordPixel {
    std::int32_t x, y;
    bool operator==(const KoordPixel&) const = default;
};
KoordPixel KoordPoint(const KoordMapping& k, float x, float y);

}  // namespace zenoval
