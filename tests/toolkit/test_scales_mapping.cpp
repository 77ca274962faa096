/*
 * Checks the arithmetic beneath the diagrams: the step and maximum of a scale, rounding to whole
 * numbers, and the way from world coordinates to pixels. Nothing is drawn and the tests share no
 * state. The mapping cases build on the rounding ones, since pixels per unit are whole numbers
 * with halves going to the even neighbour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "toolkit/AxisScale.h"
#include "toolkit/AxisMapping.h"
#include "toolkit/Rounding.h"

using namespace zenoval;

TEST(Scales, StepAndMaximumFollowTheirTables) {
    // The pairs fit a tenth of n rounded up to one leading digit, at least 1: 21 gives 2.1 and so
    // 3, 101 gives 10.1 and so 20. Ten steps therefore reach n.
    const std::pair<int, int> steps[] = {{0, 1},     {10, 1},     {11, 2},     {20, 2},     {21, 3},
                                         {100, 10},  {101, 20},   {999, 100},  {1000, 100}, {1001, 200},
                                         {9001, 1000}, {10000, 1000}};
    for (auto [n, step] : steps) EXPECT_EQ(ScaleStep(n), step) << "n = " << n;
    // A bound still belongs to its own maximum, and one more moves to the next: 10 stays 10, 11
    // gives 20. The series differs between powers of ten: 201 gives 250, but 2001 gives 5000.
    const std::pair<int, int> maxima[] = {{-5, 10},   {0, 10},     {10, 10},    {11, 20},   {21, 25},
                                          {26, 50},   {51, 100},   {101, 200},  {201, 250}, {251, 500},
                                          {501, 1000}, {2001, 5000}, {5001, 10000}, {10000, 10000}};
    for (auto [n, max] : maxima) EXPECT_EQ(ScaleMaximum(n), max) << "n = " << n;
    // The wheel's axis applies the maximum to ten steps.
    EXPECT_EQ(ScaleMaximum(10 * ScaleStep(35)), 50);
    EXPECT_EQ(ScaleMaximum(10 * ScaleStep(850)), 1000);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(33.5L), 34);
    EXPECT_EQ(RoundHalfEven(32.5L), 32);
    EXPECT_EQ(RoundHalfEven(-335.0L), -335);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    // The values nearbyint gave: halves, values just beside them, negatives
    // and the ends of the range.
    const std::pair<long double, std::int32_t> cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {-0.5L, 0},
        {-1.5L, -2},
        {-3.5L, -4},
        {0.49999999999999999L, 0},
        {0.50000000000000001L, 1},
        {-0.50000000000000001L, -1},
        {1234567.5L, 1234568},
        {1234568.5L, 1234568},
        {-1234567.5L, -1234568},
        {-1234568.5L, -1234568},
        {16777216.5L, 16777216},
        {1e9L + 0.5L, 1000000000},
        {2147483646.5L, 2147483646},
        {2147483647.4L, 2147483647},
        {-2147483647.5L, -2147483648},
        {-2147483648.4L, -2147483647 - 1},
        {1e-30L, 0},
        {-1e-30L, 0},
    };
    for (auto [x, rounded] : cases) {
        // The cast serves the message only. 0.50000000000000001 needs a long double wider than a
        // double; as a double it would be 0.5 and round to 0.
        EXPECT_EQ(RoundHalfEven(x), rounded) << static_cast<double>(x);
        // nearbyint follows the current rounding mode, so this agrees only under the default one.
        EXPECT_EQ(RoundHalfEven(x), static_cast<std::int32_t>(std::nearbyint(x))) << static_cast<double>(x);
    }
    EXPECT_EQ(PointsToPixels(12), 16);
    EXPECT_EQ(PointsToPixels(9), 12);
    EXPECT_EQ(PointsToPixels(10), 13);
}

TEST(Mapping, StartWindowWorldRectangle) {
    const AxisMapping k = MakeAxisMapping(-20, 20, -10, 10, 0, 1000, 0, 670);
    EXPECT_EQ(k.UnitX, 25);
    EXPECT_EQ(k.UnitY, 34);  // 33.5 rounds to the even 34
    EXPECT_EQ(k.OriginX, 500);
    EXPECT_EQ(k.OriginY, 335);
    EXPECT_EQ(k.Background, -1);
    EXPECT_FALSE(k.ShowAxes);
    EXPECT_EQ(MapPoint(k, 0, 9.5f), (MappedPixel{500, 12}));
    EXPECT_EQ(MapPoint(k, 0, 7), (MappedPixel{500, 97}));
    // Ten steps of 34 are 340, 5 more than the origin's 335. The point is not clipped to the
    // rectangle.
    EXPECT_EQ(MapPoint(k, 0, 10), (MappedPixel{500, -5}));
    EXPECT_EQ(MapPoint(k, -20, -10), (MappedPixel{0, 675}));  // rounded steps miss the exact edge
}

TEST(Mapping, ScaleOfThirtyTwoAndAHalfRoundsDownAndOffsetsIgnoreTheRectangle) {
    const AxisMapping k = MakeAxisMapping(0, 2, 0, 2, 10, 75, 20, 85);  // 32.5 pixels per step
    EXPECT_EQ(k.UnitX, 32);
    EXPECT_EQ(k.UnitY, 32);
    EXPECT_EQ(k.OriginX, 0);        // origin at Left
    EXPECT_EQ(k.OriginY, 65);       // ... and Bottom
    EXPECT_FLOAT_EQ(MapX(k, 1), 32);  // offset from Left, not a pixel
    EXPECT_FLOAT_EQ(MapY(k, 1), 33);
    // Only here are Left and Top added: 10 + 32 = 42 and 20 + 33 = 53.
    EXPECT_EQ(MapPoint(k, 1, 1), (MappedPixel{42, 53}));
}
