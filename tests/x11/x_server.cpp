#include "x_server.h"

#include <X11/Xatom.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

BusyServer::BusyServer() {
    worker_ = std::thread([this] {
        Display* dpy = XOpenDisplay(nullptr);  // its own connection, as another program has
        if (!dpy) return;
        const Window root = DefaultRootWindow(dpy);
        const int width = DisplayWidth(dpy, DefaultScreen(dpy)), height = DisplayHeight(dpy, DefaultScreen(dpy));
        while (!stop_) {
            if (XImage* image = XGetImage(dpy, root, 0, 0, width, height, AllPlanes, ZPixmap)) XDestroyImage(image);
            ++reads_;
        }
        XCloseDisplay(dpy);
    });
}

BusyServer::~BusyServer() {
    stop_ = true;
    worker_.join();
}

namespace {
bool InNormalState(Display* dpy, Window window) {
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool normal = XGetWindowProperty(dpy, window, wmState, 0, 2, False, wmState, &type, &format, &count,
                                           &after, &data) == Success &&
                        data && format == 32 && count >= 1 && reinterpret_cast<const long*>(data)[0] == NormalState;
    if (data) XFree(data);
    return normal;
}
}  // namespace

std::optional<QRect> ServerFrame(unsigned long window) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return std::nullopt;
    std::optional<QRect> frame;
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth) &&
        XTranslateCoordinates(dpy, window, root, 0, 0, &rootX, &rootY, &child) &&
        XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* e = reinterpret_cast<const long*>(data);  // left, right, top, bottom
        // While the window manager takes the window on, it sets empty
        // extents first and its state last: a frame is one it has finished.
        if (e[0] + e[1] + e[2] + e[3] > 0 && InNormalState(dpy, window))
            frame = QRect(rootX - static_cast<int>(e[0]), rootY - static_cast<int>(e[2]),
                      static_cast<int>(width + e[0] + e[1]), static_cast<int>(height + e[2] + e[3]));
    }
    if (data) XFree(data);
    XCloseDisplay(dpy);
    return frame;
}
