#pragma once
// The one current mapping from world coordinates (y upwards) onto a pixel
// rectangle (y downwards).
#include <cstdint>

namespace zenoval {

struct KoordState {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    std::int32_t OriginX = 0, OriginY = 0;
    std::int32_t UnitX = 0, UnitY = 0;
    std::int32_t KoordBackground = 0;  // negative: no background
    bool KoordShowAxes = false;
};

KoordState& Koord();

// Precondition: XMax != XMin and YMax != YMin.
void KoordSetup(float XMin, float XMax, float YMin, float YMax, std::int32_t Left,
                std::int32_t Right, std::int32_t Top, std::int32_t Bottom);

// Offsets of a world coordinate from Left and Top, before rounding.
float KoordX(float x);
float KoordY(float y);

struct KoordPixel {
    std::int32_t x, y;
    bool operator==(const KoordPixel&) const = default;
};
KoordPixel KoordPoint(float x, float y);

}  // namespace zenoval
