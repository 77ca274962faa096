/*
 * Reads the state of windows straight from the X server, over Xlib connections opened apart from
 * Qt's own, and can keep that server busy meanwhile. A frame can be asked for at one moment, or
 * collected over time by a filter on the application's native events, which asks the server again
 * at each map, configure and property event. Both ways share one rule for when a frame counts as
 * finished. The history grows only while the application processes events, so a watch has to exist
 * before the windows of interest are shown.
 */
#include "x_server.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <map>
#include <xcb/xcb.h>

#include <X11/Xatom.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

BusyServer::BusyServer() {
    // Without a display the thread ends at once and the read count stays as it was, which a test
    // can check to know that there was a load.
    worker_ = std::thread([this] {
        Display* dpy = XOpenDisplay(nullptr);  // its own connection, as another program has
        if (!dpy) return;
        const Window root = DefaultRootWindow(dpy);
        const int width = DisplayWidth(dpy, DefaultScreen(dpy)), height = DisplayHeight(dpy, DefaultScreen(dpy));
        while (!stop_) {
            // Fetching the whole screen makes each request a large one for the server; the picture
            // itself is thrown away.
            if (XImage* image = XGetImage(dpy, root, 0, 0, width, height, AllPlanes, ZPixmap)) XDestroyImage(image);
            ++reads_;
        }
        XCloseDisplay(dpy);
    });
}

BusyServer::~BusyServer() {
    // The flag is looked at only between two reads, so the join waits for the read in progress to
    // finish.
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
    // Xlib hands over format 32 data as an array of long, even where a long has 64 bits, hence the
    // cast. A window without the property gives format 0 and counts as not normal.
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

namespace {
// Both maximised states in the window's _NET_WM_STATE.
bool MaximisedOnServer(Display* dpy, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom vert = XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False),
               horz = XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    bool v = false, h = false;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32)
        for (unsigned long i = 0; i < count; ++i) {
            const Atom a = reinterpret_cast<const Atom*>(data)[i];
            // The atoms come in any order, and a window maximised in one direction only does not
            // count.
            v = v || a == vert;
            h = h || a == horz;
        }
    if (data) XFree(data);
    return v && h;
}

QRect ClientOnRoot(Display* dpy, Window window) {
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth) ||
        !XTranslateCoordinates(dpy, window, root, 0, 0, &rootX, &rootY, &child))
        return {};
    return {rootX, rootY, static_cast<int>(width), static_cast<int>(height)};
}
}  // namespace

struct MappingWatch::Filter : QAbstractNativeEventFilter {
    Display* dpy = XOpenDisplay(nullptr);
    std::map<unsigned long, std::vector<Mapping>> seen;
    std::map<unsigned long, bool> mapped;

    ~Filter() override {
        if (dpy) XCloseDisplay(dpy);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!dpy || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client, such as a window manager's synthetic
        // configure notices; masking it lets them count too.
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
            if (map->event != map->window) break;  // a child window's, reported to its parent
            Mapping m;
            m.client = ClientOnRoot(dpy, map->window);
            m.maximised = MaximisedOnServer(dpy, map->window);
            // The entry and the mapped flag have to be set before NoteFrame, which ignores a
            // window lacking either.
            seen[map->window].push_back(m);
            mapped[map->window] = true;
            NoteFrame(map->window);
            break;
        }
        case XCB_UNMAP_NOTIFY:
            mapped[reinterpret_cast<const xcb_unmap_notify_event_t*>(message)->window] = false;
            break;
        case XCB_CONFIGURE_NOTIFY:
            NoteFrame(reinterpret_cast<const xcb_configure_notify_event_t*>(message)->window);
            break;
        case XCB_PROPERTY_NOTIFY:
            NoteFrame(reinterpret_cast<const xcb_property_notify_event_t*>(message)->window);
            break;
        default:
            break;
        }
        return false;
    }
    void NoteFrame(unsigned long window) {
        // After an unmap, late events add nothing to the finished mapping.
        if (!mapped[window] || seen[window].empty()) return;
        if (const std::optional<QRect> frame = ServerFrame(window)) {
            std::vector<QRect>& frames = seen[window].back().frames;
            // Only repeats in a row are dropped: frames A, A, B, A are kept as A, B, A, so a jump
            // and its return both show.
            if (frames.empty() || frames.back() != *frame) frames.push_back(*frame);
        }
    }
};

MappingWatch::MappingWatch() : filter_(std::make_unique<Filter>()) {
    // The application object has to exist already, and still when the watch is destroyed.
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

MappingWatch::~MappingWatch() { QCoreApplication::instance()->removeNativeEventFilter(filter_.get()); }

std::vector<Mapping> MappingWatch::Of(unsigned long window) const {
    // The caller gets a copy, which later events do not change; a window never mapped gives an
    // empty list.
    const auto it = filter_->seen.find(window);
    return it == filter_->seen.end() ? std::vector<Mapping>() : it->second;
}
