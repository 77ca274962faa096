// What only X11 offers here: Caps Lock through the X keyboard extension and
// a round trip to the display. Kept apart: the X11 headers define names
// (Bool, None, Status) that clash with Qt's.
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>

#include "DrawHelpers.h"
#include "Platform.h"

namespace zenoval {
namespace {

// Null without an application object or when Qt runs on a platform other than X11. The connection
// belongs to Qt, so callers must not close it.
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
    // Only the locked state counts; modifiers merely held down are reported in other fields.
    return (state.locked_mods & LockMask) != 0;
}

bool SetCapsLockForTest(bool on) {
    Display* dpy = XDisplay();
    if (!dpy) return false;
    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    // XkbLockModifiers only queues its request. XSync sends it and waits until the server has
    // processed it, so the new state holds on return.
    XSync(dpy, False);
    return true;
}

void ReleaseCapsLock() {
    Display* dpy = XDisplay();
    if (!dpy || !CapsLockOn()) return;
    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, 0);
    XSync(dpy, False);
}

bool XDisplayOpens(const char* name) {
    Display* dpy = XOpenDisplay(name);
    if (!dpy) return false;
    XCloseDisplay(dpy);
    return true;
}

bool XWorkArea(const char* name, int* width, int* height) {
    // A connection of its own, closed before returning, so this works without a Qt application. On
    // failure width and height stay untouched.
    Display* dpy = XOpenDisplay(name);
    if (!dpy) return false;
    const int screen = DefaultScreen(dpy);
    *width = DisplayWidth(dpy, screen);
    *height = DisplayHeight(dpy, screen);
    // True means look up only: the result is 0 if no client has created the atom, and the full
    // screen size set above stands.
    const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", True);
    if (workArea != 0) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // x, y, width, height of the first desktop.
        if (XGetWindowProperty(dpy, RootWindow(dpy, screen), workArea, 0, 4, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32 && count >= 4) {
            // Xlib delivers format 32 items as C longs, 8 bytes each on 64-bit Linux, so a cast to
            // a 32-bit type would misread them.
            const auto* values = reinterpret_cast<const long*>(data);
            if (values[2] > 0 && values[3] > 0) {
                *width = static_cast<int>(values[2]);
                *height = static_cast<int>(values[3]);
            }
        }
        if (data) XFree(data);
    }
    XCloseDisplay(dpy);
    return true;
}

void SyncWithDisplay() {
    if (Display* dpy = XDisplay()) XSync(dpy, False);
}

}  // namespace zenoval
