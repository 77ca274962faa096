// Seeded runs of both simulations through their windows: the counts a seed
// gives were recorded once and must stay the same whatever drives the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <vector>

#include "frame/RunController.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// The program's generator seeded as --seed does when a window is activated.
struct SeededRun : ::testing::Test {
    void Seed(std::uint64_t seed) {
        SeedOverride() = seed;
        SeedForActivation();
    }
    void TearDown() override { SeedOverride().reset(); }
};

}  // namespace

TEST_F(SeededRun, WheelCountsOfSeedOne) {
    WheelWindow window;
    window.show();
    Seed(1);
    window.TakeStartValues({WheelSettings{180, 20, false, 0}, 500});
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    const auto& h = window.State().HitCounts;
    const std::vector<std::int32_t> counts(h.begin(), h.begin() + 21);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 0, 0, 1, 3, 12, 16, 37, 54, 86, 92, 75, 51, 38, 20, 11, 2, 1, 1, 0, 0}));
    EXPECT_EQ(window.Run()->CurrentRepetition(), 500);
}

TEST_F(SeededRun, GaltonCountsOfSeedOne) {
    GaltonWindow window;
    window.show();
    Seed(1);
    window.TakeStartValues({GaltonValues{10, 0.5f, false, 0}, 60});
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    const auto& c = window.Board().RightCounts;
    EXPECT_EQ(std::vector<std::int32_t>(c.begin(), c.end()), (std::vector<std::int32_t>{0, 0, 4, 4, 16, 15, 12, 8, 1, 0, 0}));
}
