#include "WindowPlacement.h"

#include <QDeadlineTimer>
#include <QHideEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "FrameExtents.h"

namespace zenoval {

namespace {

// The frame margins the window manager gives each kind of window (by its
// window flags), as it told or as a framed window of that kind showed.
std::map<int, QMargins>& KnownFrames() {
    static std::map<int, QMargins> frames;
    return frames;
}
int KindOf(const QWidget* w) { return static_cast<int>(w->windowFlags()); }

QMargins FrameMarginsOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}
bool Framed(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

// The window's own size: the one its fixed-size layout or setFixedSize
// gives it, or one it was given; nothing while neither is known (a window
// still at Qt's default size is not measured by it).
std::optional<QSize> OwnSize(QWidget* window) {
    if (QLayout* layout = window->layout()) layout->activate();
    const QSize fixed = window->minimumSize();
    if (fixed == window->maximumSize() && !fixed.isEmpty()) return fixed;
    if (window->testAttribute(Qt::WA_Resized) && !window->size().isEmpty()) return window->size();
    return std::nullopt;
}

// The frame of a window of this kind: seen on it now, known from before,
// or told by the window manager before it is shown. `sure` is false when
// none of these could tell (another kind's frame, or none, is assumed).
QMargins FrameFor(QWidget* window, bool* sure) {
    *sure = true;
    auto& known = KnownFrames();
    if (Framed(window)) return known[KindOf(window)] = FrameMarginsOf(window);
    if (auto it = known.find(KindOf(window)); it != known.end()) return it->second;
    // Asked once per kind in a run; a busy window manager can take a while.
    if (const std::optional<QMargins> told = AskFrameExtents(window, 2000)) return known[KindOf(window)] = *told;
    *sure = false;
    return known.empty() ? QMargins() : known.begin()->second;
}

// The client rectangle that puts a window of `size` with `frame` round it
// with its frame's top-left at `corner`, moved as little as needed to keep
// the frame on the screen's work area, and where it is larger than that,
// its title bar and left edge in reach.
QRect OnScreen(QPoint corner, QSize size, const QMargins& frame, const QRect& area) {
    const QSize outer = size.grownBy(frame);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    return {corner + QPoint(frame.left(), frame.top()), size};
}

QPoint CentredCorner(const QRect& around, QSize outer) {
    return around.center() + QPoint(1, 1) - QPoint(outer.width() / 2, outer.height() / 2);
}

constexpr const char* FramePollName = "zenoval-frame-poll";

// Where a window is placed: its client rectangle for a given frame.
using Placement = std::function<QRect(QSize size, const QMargins& frame)>;

// Places a window by `place` with the frame known for its kind. Where that
// frame was not known, the window is placed again once the window manager
// has framed it (polled briefly: a frame appears a little after show), and
// the frame is kept for later windows of its kind.
void PlaceWithFrame(QWidget* window, const Placement& place) {
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const std::optional<QSize> size = OwnSize(window);
    if (!size) return;
    bool sure = false;
    // A window not yet made natively is first given its place with the frame
    // assumed for its kind: asking the window manager makes the native
    // window, and it is made where it belongs, not at Qt's default.
    if (!window->testAttribute(Qt::WA_WState_Created) && !KnownFrames().count(KindOf(window)))
        window->setGeometry(place(*size, KnownFrames().empty() ? QMargins() : KnownFrames().begin()->second));
    const QMargins frame = FrameFor(window, &sure);
    window->setGeometry(place(*size, frame));
    delete window->findChild<QTimer*>(QLatin1String(FramePollName), Qt::FindDirectChildrenOnly);
    if (sure) return;
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(FramePollName));
    timer->setInterval(10);
    auto deadline = std::make_shared<QDeadlineTimer>(10000);  // a busy window manager can take seconds
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, frame, place, size, deadline] {
        if (!window->isVisible() || (window->windowState() & Qt::WindowMaximized) || deadline->hasExpired()) {
            timer->deleteLater();
            return;
        }
        if (!Framed(window)) return;
        const QMargins real = FrameMarginsOf(window);
        KnownFrames()[KindOf(window)] = real;
        if (real != frame) window->setGeometry(place(*size, real));
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace

void GiveBackWhenHidden(QWidget* window, const QHideEvent* event, std::function<void()> release) {
    if (event->spontaneous()) return;  // minimised: the window stays
    QTimer::singleShot(0, window, [window, release = std::move(release)] {
        if (!window->isHidden()) return;
        release();
#if defined(__GLIBC__)
        malloc_trim(0);  // the freed pictures back to the system, not kept in the heap
#endif
    });
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    PlaceWithFrame(window, [area](QSize size, const QMargins& frame) {
        return OnScreen(CentredCorner(area, size.grownBy(frame)), size, frame, area);
    });
}

void PlaceBeside(QWidget* window, const QWidget* caller) {
    if (!caller || !caller->isVisible()) {
        CentreOnScreen(window);
        return;
    }
    QScreen* screen = caller->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry(), by = caller->frameGeometry();
    PlaceWithFrame(window, [area, by](QSize size, const QMargins& frame) {
        const QSize outer = size.grownBy(frame);
        const int top = by.top();
        if (by.right() + 1 + outer.width() <= area.right() + 1)  // to its right
            return OnScreen({by.right() + 1, top}, size, frame, area);
        if (by.left() - outer.width() >= area.left())  // to its left
            return OnScreen({by.left() - outer.width(), top}, size, frame, area);
        return OnScreen(CentredCorner(by, outer), size, frame, area);  // over its middle
    });
}

}  // namespace zenoval
