// What only X11 offers here: Caps Lock through the X keyboard extension and
// a round trip to the display. Kept apart: the X11 headers define names
// (Bool, None, Status) that clash with Qt's.
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "GlobalDraw.h"
#include "Platform.h"

namespace zenoval {
namespace {

Display* XDisplay() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace

bool CapsLockOn() {
    Display* dpy = XDisplay();
    if (!dpy) return false;
    XkbStateRec state;
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & LockMask) != 0;
}

bool SetCapsLockForTest(bool on) {
    Display* dpy = XDisplay();
    if (!dpy) return false;
    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XSync(dpy, False);
    return true;
}

void ReleaseCapsLock() {
    Display* dpy = XDisplay();
    if (!dpy || !CapsLockOn()) return;
    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, 0);
    XSync(dpy, False);
}

void SyncWithDisplay() {
    if (Display* dpy = XDisplay()) XSync(dpy, False);
}

}  // namespace zenoval
