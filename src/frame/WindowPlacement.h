#pragma once
// Where the program's windows and dialogs appear: centred on the screen or
// beside another window, measured with the frame the window manager gives
// them; and what a hidden window gives back.
#include <functional>

class QHideEvent;
class QWidget;

namespace zenoval {

// Places a window's outer frame, title bar included, in the middle of its
// screen's work area, and fully on it (a window larger than the area keeps
// its title bar and left edge in reach). The window is measured by its own
// fixed size (or the size it was given): a window whose size is not known
// is left where it is. The frame is the one known for that kind of window:
// seen before, or told by the window manager before the window is shown;
// only where neither can tell is the window placed again once framed. A
// maximised window is left alone. Called before the native window is made
// (the program's windows and dialogs call it in setVisible), it is made and
// mapped where it belongs.
void CentreOnScreen(QWidget* window);
// The same for a window that belongs beside another one (the help viewer):
// to the caller's right, else to its left, else centred over it; fully on
// the screen. Without a visible caller, centred on the screen.
void PlaceBeside(QWidget* window, const QWidget* caller);
// After a hide that is not a minimising: once the event loop is back and the
// window is still hidden, `release` gives back what the window holds (its
// pictures, and its native window and backing store through the window's own
// destroy()), and the freed memory goes back to the system. The next showing
// makes them anew.
void GiveBackWhenHidden(QWidget* window, const QHideEvent* event, std::function<void()> release);

}  // namespace zenoval
