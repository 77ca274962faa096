#pragma once
// What the window manager will put round a window, asked before the window
// is shown. Kept apart: the X11 headers define names that clash with Qt's.
#include <QMargins>
#include <optional>

class QWidget;

namespace zenoval {

// The frame margins (in the window's device-independent pixels) the window
// manager gives `window` as it is now configured, asked through the desktop
// standard's frame-extents request, which answers for a window not yet
// shown. Waits at most timeoutMs for the answer. Nothing on a platform other
// than X11, without a window manager that answers such requests, or when
// no answer came in time.
std::optional<QMargins> AskFrameExtents(QWidget* window, int timeoutMs);

}  // namespace zenoval
