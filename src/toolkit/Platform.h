#pragma once
// Keyboard and display services of the window system, where it offers them.

namespace zenoval {

// Whether Caps Lock is on; false where the platform cannot tell.
bool CapsLockOn();
// Switches Caps Lock on or off (tests); false where the platform cannot.
bool SetCapsLockForTest(bool on);
// Waits until the display has carried out every request sent so far.
void SyncWithDisplay();

// Before any application object exists: whether the X display of this name
// (as DISPLAY gives it) can be opened.
bool XDisplayOpens(const char* name);
// Before any application object exists: the width and height of the X
// display's work area (its default screen less panels, from _NET_WORKAREA,
// else the whole screen); false when the display cannot be opened.
bool XWorkArea(const char* name, int* width, int* height);

}  // namespace zenoval
