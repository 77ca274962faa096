/*
 * Checks a seeded engine, a scripted list of values and the replaceable source that Random()
 * returns.
 */
#include <gtest/gtest.h>

#include <array>

#include "toolkit/Random.h"

using namespace zenoval;

TEST(Random, EngineDrawsEveryValueOfTheRangeEvenly) {
    EngineRandom r(42);
    std::array<int, 360> counts{};
    const int draws = 360 * 1000;
    for (int i = 0; i < draws; ++i) {
        const auto v = r.Below(360);
        ASSERT_LT(v, 360u);
        ++counts[v];
    }
    for (int c : counts) {
        // Each value is expected 1000 times with a deviation of about 32, so 150 either way is
        // wide, and the fixed seed makes the outcome repeatable.
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

TEST(Random, SameSeedSameSequence) {
    EngineRandom a(7), b(9);
    b.Seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Below(1000), b.Below(1000));
}

TEST(Random, ScriptedSourceRepeatsItsValuesAndRewindsOnSeed) {
    ScriptedRandom r({5, 359, 0});
    EXPECT_EQ(r.Below(360), 5u);
    EXPECT_EQ(r.Below(360), 359u);
    EXPECT_EQ(r.Below(360), 0u);
    EXPECT_EQ(r.Below(360), 5u);
    r.Seed(0);
    EXPECT_EQ(r.Below(100), 5u);
    EXPECT_EQ(r.Below(100), 59u);  // reduced into the range asked for
    EXPECT_EQ(r.Drawn(), 6u);
}

TEST(Random, ReplacedSourceServesAndFixedSeedRepeatsARun) {
    ScriptedRandom scripted({3});
    SetRandomSource(&scripted);
    EXPECT_EQ(Random().Below(10), 3u);
    // The scripted source is a local object, so it must be taken out before it goes out of scope.
    SetRandomSource(nullptr);

    SeedOverride() = 1234;
    SeedForActivation();
    const auto first = Random().Below(1u << 30);
    SeedForActivation();
    EXPECT_EQ(Random().Below(1u << 30), first);
    SeedOverride().reset();
}
