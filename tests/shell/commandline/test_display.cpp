// The rules before a window opens: whether a display answers, and the zoom
// the windows are shown at on the screen there is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/CommandLine.h"

using namespace zenoval;

TEST(CommandLine, FittingZoomIsTheLargestFactorAtWhichTheBiggestWindowFits) {
    const struct {
        PixelSize available;
        double zoom;
    } cases[] = {
        {{1920, 1040}, 1.33},  // full HD less a panel: the height limits, (1040 - 40) / 750
        {{1920, 1080}, 1.38},
        {{1280, 1024}, 1.25},  // the width limits: (1280 - 10) / 1016 is exactly 1,25
        {{2560, 1400}, 1.81},
        {{3840, 2160}, 2.82},
        {{7680, 4320}, 3.0},   // never above 3
        {{1024, 768}, 1.0},    // too small even at 1: stays 1
        {{0, 0}, 1.0},         // unknown
        {{1026, 790}, 1.0},    // exactly fits at 1
    };
    for (const auto& t : cases) {
        const double zoom = FittingZoom(t.available);
        EXPECT_DOUBLE_EQ(zoom, t.zoom) << t.available.width << "x" << t.available.height;
        // The window and its frame fit at the factor, and would not one hundredth further up (below 3).
        if (zoom > 1.0) {
            EXPECT_LE(BiggestWindow.width * zoom + FrameAllowance.width, t.available.width + 1e-6);
            EXPECT_LE(BiggestWindow.height * zoom + FrameAllowance.height, t.available.height + 1e-6);
        }
        if (zoom < 3.0 && t.available.width > 0) {
            EXPECT_TRUE(BiggestWindow.width * (zoom + 0.01) + FrameAllowance.width > t.available.width ||
                        BiggestWindow.height * (zoom + 0.01) + FrameAllowance.height > t.available.height);
        }
    }
    EXPECT_EQ(ScaleFactorText(1.25), "1.25");
    EXPECT_EQ(ScaleFactorText(3.0), "3.00");
}

namespace {
bool Opens(const std::string& name) { return name == ":0" || name == "wayland-0"; }
}  // namespace

TEST(CommandLine, AMissingOrDeadDisplayIsNamedBeforeQtStarts) {
    using S = std::optional<std::string>;
    const struct {
        DisplayEnvironment env;
        const char* named;  // nullptr: a window can open
    } cases[] = {
        {{S(), S(":0"), S(), false}, nullptr},
        {{S(), S(":199"), S(), false}, "der Bildschirm „:199“ (DISPLAY) lässt sich nicht öffnen"},
        {{S(), S("garbage"), S(), false}, "„garbage“ (DISPLAY) lässt sich nicht öffnen"},
        {{S(), S(""), S(), false}, "DISPLAY ist leer"},
        {{S(), S(), S(), false}, "DISPLAY ist nicht gesetzt"},
        {{S(), S(":\n7"), S(), false}, "„:\\n7“"},
        // Without Qt's Wayland driver only X counts.
        {{S(), S(), S("wayland-0"), false}, "„wayland-0“ (WAYLAND_DISPLAY) ist ohne Qts Wayland-Treiber"},
        {{S(), S(":0"), S("wayland-9"), false}, nullptr},
        {{S(), S(), S("wayland-0"), true}, nullptr},
        {{S(), S(":199"), S("wayland-9"), true}, "„wayland-9“ (WAYLAND_DISPLAY) lässt sich nicht öffnen"},
        {{S("xcb"), S(), S("wayland-0"), true}, "DISPLAY ist nicht gesetzt"},
        {{S("wayland"), S(":0"), S(), true}, "WAYLAND_DISPLAY ist nicht gesetzt"},
        // Platforms that need no display.
        {{S("offscreen"), S(":199"), S(), false}, nullptr},
        {{S("minimal"), S(), S(), false}, nullptr},
        // A list: Qt takes the first platform that starts.
        {{S("wayland;xcb"), S(":0"), S(), false, {"xcb", "offscreen"}}, nullptr},
        {{S("wayland;xcb"), S(":0"), S(), true, {"xcb", "offscreen"}}, nullptr},
        {{S("wayland;xcb"), S(":199"), S(), false, {"xcb"}}, "der Bildschirm „:199“ (DISPLAY) lässt sich nicht öffnen"},
        {{S("nonsense;offscreen"), S(), S(), false, {"xcb", "offscreen"}}, nullptr},
        {{S("xcb:fontengine=x"), S(":0"), S(), false, {"xcb"}}, nullptr},
        // A platform Qt does not have is named, with those it has.
        {{S("nonsense"), S(":0"), S(), false, {"offscreen", "xcb"}},
         "die Plattform „nonsense“ (QT_QPA_PLATFORM) gibt es nicht; vorhanden: offscreen, xcb"},
        {{S("a;b"), S(":0"), S(), false, {"xcb"}}, "die Plattformen „a“, „b“ (QT_QPA_PLATFORM) gibt es nicht"},
    };
    for (const auto& t : cases) {
        const std::optional<std::string> problem = DisplayProblem(t.env, Opens, Opens);
        const std::string label = t.env.display.value_or("(kein DISPLAY)") + " " + t.env.waylandDisplay.value_or("");
        if (!t.named) {
            EXPECT_FALSE(problem) << label << ": " << problem.value_or("");
            continue;
        }
        ASSERT_TRUE(problem) << label;
        EXPECT_NE(problem->find(t.named), std::string::npos) << *problem;
        EXPECT_EQ(problem->rfind("zenoval: ", 0), 0u);
        EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
        EXPECT_EQ(problem->find("\u2068"), std::string::npos) << *problem;
    }
}

TEST(CommandLine, AZoomTooLargeForTheScreenFallsBackToTheLargestThatFits) {
    const struct {
        const char* factor;  // QT_SCALE_FACTOR, nullptr: unset
        PixelSize screen;
        const char* said;  // nullptr: the factor stays
    } cases[] = {
        {"2", {1280, 1024}, "zenoval: Mit dem Faktor 2 passen die Fenster nicht auf den Bildschirm (1280 × 1024); "
                            "sie werden mit dem Faktor 1,25 gezeigt."},
        {"1.5", {1024, 768}, "mit dem Faktor 1 gezeigt"},
        {"1.25", {1280, 1024}, nullptr},
        {"1", {1024, 768}, nullptr},
        {nullptr, {1024, 768}, nullptr},
        {"2", {0, 0}, nullptr},      // the screen unknown
        {"zwei", {800, 600}, nullptr},  // Qt ignores it too
        {"3", {3840, 2400}, nullptr},
    };
    for (const auto& t : cases) {
        const auto factor = t.factor ? std::optional<std::string>(t.factor) : std::nullopt;
        const std::optional<std::string> said = ZoomFallback(factor, t.screen);
        if (!t.said) {
            EXPECT_FALSE(said) << (t.factor ? t.factor : "-") << ": " << said.value_or("");
            continue;
        }
        ASSERT_TRUE(said) << t.factor;
        EXPECT_NE(said->find(t.said), std::string::npos) << *said;
    }
}

// The factor Qt starts with: --zoom's, else QT_SCALE_FACTOR's; either one
// too large for the screen gives way to the largest that fits, with a note.
TEST(CommandLine, TheStartScaleFactorComesFromTheZoomOrTheEnvironmentAndFits) {
    using S = std::optional<std::string>;
    const struct {
        std::optional<ZoomRequest> zoom;
        S scaleFactor;  // QT_SCALE_FACTOR
        PixelSize screen;
        S factor;       // what QT_SCALE_FACTOR is set to; nothing: left as it is
        bool note;
    } cases[] = {
        {std::nullopt, S(), {1920, 1080}, S(), false},
        {std::nullopt, S("1.25"), {1920, 1080}, S(), false},
        {std::nullopt, S("2"), {1280, 1024}, S("1.25"), true},
        {ZoomRequest{false, 1.5}, S(), {1920, 1080}, S("1.50"), true},   // 750 * 1,5 + 40 > 1080
        {ZoomRequest{false, 1.25}, S("3"), {1920, 1080}, S("1.25"), false},  // the zoom wins over the variable
        {ZoomRequest{true, 1.0}, S(), {1920, 1080}, S("1.38"), false},
        {ZoomRequest{true, 1.0}, S(), {0, 0}, S("1.00"), false},          // the screen unknown: 1
        {ZoomRequest{false, 2.0}, S(), {0, 0}, S("2.00"), false},
    };
    for (const auto& t : cases) {
        const ScaleFactorChoice choice = ChooseScaleFactor(t.zoom, t.scaleFactor, t.screen);
        const std::string label = t.scaleFactor.value_or("-") + " " + std::to_string(t.screen.width);
        EXPECT_EQ(choice.note.has_value(), t.note) << label << ": " << choice.note.value_or("");
        if (t.note) {
            EXPECT_EQ(choice.factor, ScaleFactorText(FittingZoom(t.screen))) << label;
            continue;
        }
        EXPECT_EQ(choice.factor, t.factor) << label;
    }
}

TEST(CommandLine, AWaylandDisplayIsAPathOrANameInTheRuntimeFolder) {
    EXPECT_EQ(WaylandSocketPath("wayland-0", "/run/user/1000"), "/run/user/1000/wayland-0");
    EXPECT_EQ(WaylandSocketPath("/tmp/w.sock", nullptr), "/tmp/w.sock");
    EXPECT_EQ(WaylandSocketPath("/tmp/w.sock", "/run/user/1000"), "/tmp/w.sock");
    EXPECT_FALSE(WaylandSocketPath("wayland-0", nullptr));
    EXPECT_FALSE(WaylandSocketPath("wayland-0", ""));
}

TEST(CommandLine, APlatformPluginsFileNamesItsPlatform) {
    EXPECT_EQ(PlatformOfPluginFile("libqxcb.so"), "xcb");
    EXPECT_EQ(PlatformOfPluginFile("libqwayland-generic.so"), "wayland-generic");
    EXPECT_EQ(PlatformOfPluginFile("libq.so"), "");
    EXPECT_FALSE(PlatformOfPluginFile("libxcb.so"));
    EXPECT_FALSE(PlatformOfPluginFile("libqxcb.so.6"));
}
