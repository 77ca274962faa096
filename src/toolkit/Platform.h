#pragma once
// Keyboard and display services of the window system, where it offers them.

namespace zenoval {

// Whether Caps Lock is on; false where the platform cannot tell.
bool CapsLockOn();
// Switches Caps Lock on or off (tests); false where the platform cannot.
bool SetCapsLockForTest(bool on);
// Waits until the display has carried out every request sent so far.
void SyncWithDisplay();

}  // namespace zenoval
