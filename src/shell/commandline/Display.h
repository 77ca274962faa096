#pragma once
// Whether a window can open, and at which zoom: pure rules over what the
// environment says (the probing of displays and screens is the caller's).
#include <optional>
#include <string>
#include <string_view>

#include "Requests.h"

namespace zenoval {

// ---- Projector zoom -----------------------------------------------------
// The biggest module window at zoom 1, menu bar included (the Galton board's
// 1016 x 722 client below a menu bar), and what a window manager's frame adds
// around it; Qt scales the first, not the second.
inline constexpr PixelSize BiggestWindow{1016, 750};
inline constexpr PixelSize FrameAllowance{10, 40};
// The factor of --zoom passend: the largest, in whole hundredths and at most
// 3, at which `window` scaled plus the unscaled `frame` fits into the
// screen's `available` area; 1 when even that does not fit or the area is
// unknown (0 x 0).
double FittingZoom(PixelSize available, PixelSize window = BiggestWindow, PixelSize frame = FrameAllowance);
// When the scale factor asked for (QT_SCALE_FACTOR's text) is too large for
// the biggest window to fit into the screen's `available` area, the
// line (in the program's language) that says the largest fitting factor (FittingZoom) is taken instead;
// nothing when it fits, is no number above 1, or the area is unknown.
std::optional<std::string> ZoomFallback(const std::optional<std::string>& scaleFactor, PixelSize available);
// The factor as Qt's QT_SCALE_FACTOR reads it ("1.25").
std::string ScaleFactorText(double factor);

// ---- The display check before any window exists --------------------------
// The line (in the program's language, without newline) that explains why no window can open,
// or nothing when one can or the chosen platform needs no display.
// QT_QPA_PLATFORM may list platforms separated by ";" (Qt takes the first
// that starts); a list of which none is installed is named too.
// opensX / opensWayland try a display by its name.
std::optional<std::string> DisplayProblem(const DisplayEnvironment& env, bool (*opensX)(const std::string&),
                                          bool (*opensWayland)(const std::string&));

// The scale factor to start Qt with: --zoom's (its fitting factor worked out
// for the screen's `available` area), or else QT_SCALE_FACTOR's as it is
// (`scaleFactor`); either, when the biggest window would not fit the screen
// at it, replaced by the largest that fits (ZoomFallback's note says so).
struct ScaleFactorChoice {
    std::optional<std::string> factor;  // the text to set QT_SCALE_FACTOR to; nothing: leave it
    std::optional<std::string> note;    // the line for the terminal when a smaller factor is taken
};
ScaleFactorChoice ChooseScaleFactor(const std::optional<ZoomRequest>& zoom,
                                    const std::optional<std::string>& scaleFactor, PixelSize available);

// The platform a file of Qt's platform plugins is for ("libqxcb.so": "xcb");
// nothing for a file of another name.
std::optional<std::string> PlatformOfPluginFile(std::string_view file);

// The path of a Wayland compositor's socket: WAYLAND_DISPLAY itself when it
// is a path, else that name in XDG_RUNTIME_DIR (`runtimeFolder`); nothing
// when the name is relative and the folder not set.
std::optional<std::string> WaylandSocketPath(const std::string& display, const char* runtimeFolder);

}  // namespace zenoval
