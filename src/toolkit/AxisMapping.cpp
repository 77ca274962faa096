/*
 * Maps world coordinates linearly to pixels. The scale and origin are rounded once in
 * MakeAxisMapping; MapX and MapY use these whole numbers, and MapPoint adds the rectangle's corner
 * and rounds again.
 */
#include "AxisMapping.h"

#include <cstdlib>

#include "Rounding.h"

namespace zenoval {

AxisMapping MakeAxisMapping(float XMin, float XMax, float YMin, float YMax, std::int32_t Left,
                std::int32_t Right, std::int32_t Top, std::int32_t Bottom) {
    AxisMapping k;
    k.XMin = XMin;
    k.XMax = XMax;
    k.YMin = YMin;
    k.YMax = YMax;
    k.Left = Left;
    k.Right = Right;
    k.Top = Top;
    k.Bottom = Bottom;
    const float scaleX = static_cast<float>(static_cast<long double>(Right - Left) /
                                            (static_cast<long double>(XMax) - XMin));
    const float scaleY = static_cast<float>(static_cast<long double>(Bottom - Top) /
                                            (static_cast<long double>(YMax) - YMin));
    // Pixels from Left to world zero: -5 to 5 over 200 pixels gives 100.
    k.OriginX = RoundHalfEven(-static_cast<long double>(XMin) * scaleX);
    // Counted from the bottom, as pixel rows grow downwards: -1 to 4 over 100 pixels gives 80.
    k.OriginY = (Bottom - Top) + RoundHalfEven(static_cast<long double>(YMin) * scaleY);
    // A scale of 0.5 or less becomes 0.
    k.UnitX = RoundHalfEven(scaleX);
    k.UnitY = std::abs(RoundHalfEven(scaleY));
    k.Background = -1;
    k.ShowAxes = false;
    return k;
}

float MapX(const AxisMapping& k, float x) {
    return static_cast<float>(static_cast<long double>(k.UnitX) * x + k.OriginX);
}

float MapY(const AxisMapping& k, float y) {
    return static_cast<float>(k.OriginY - static_cast<long double>(k.UnitY) * y);
}

MappedPixel MapPoint(const AxisMapping& k, float x, float y) {
    return {RoundHalfEven(static_cast<long double>(MapX(k, x)) + k.Left),
            RoundHalfEven(static_cast<long double>(MapY(k, y)) + k.Top)};
}

}  // namespace zenoval
