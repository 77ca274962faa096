#include "FrameExtents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zenoval {
namespace {

Display* XDisplay() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Whether the window manager announces on the root window that it answers
// frame-extent requests (a window manager can change: asked each time).
bool AnswersRequests(Display* dpy, Atom request) {
    const Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == request;
    }
    if (data) XFree(data);
    return found;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once set.
std::optional<QMargins> FrameExtentsProperty(Display* dpy, Window window, Atom extents) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<QMargins> margins;
    if (XGetWindowProperty(dpy, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    if (data) XFree(data);
    return margins;
}

}  // namespace

std::optional<QMargins> AskFrameExtents(QWidget* window, int timeoutMs) {
    Display* dpy = XDisplay();
    if (!dpy || !window->isWindow()) return std::nullopt;
    const Atom request = XInternAtom(dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    if (!AnswersRequests(dpy, request)) return std::nullopt;
    const auto id = static_cast<Window>(window->winId());  // the native window, made if need be
    // Qt's own requests (type, decorations) reach the server first: the
    // answer is for the window as it is configured now.
    XDeleteProperty(dpy, id, extents);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(dpy);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (const std::optional<QMargins> m = FrameExtentsProperty(dpy, id, extents)) {
            // X counts device pixels; the window's geometry is in Qt's scaled ones.
            const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
            auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
            return QMargins(scaled(m->left()), scaled(m->top()), scaled(m->right()), scaled(m->bottom()));
        }
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(1);
    }
}

}  // namespace zenoval
