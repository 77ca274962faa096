// Where the windows appear under a real window manager (openbox on Xvfb):
// each window's and dialog's frame, title bar included, centred on the
// screen and on it, on the first opening in the process as on later ones,
// also while another client keeps the X server busy; the maximised windows
// of a 1024 x 768 screen stay maximised when opened again; the help viewer
// beside or over the window it was called from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "x_server.h"
#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/WindowPlacement.h"
#include "shell/App.h"
#include "shell/StartWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// A window manager under load can take seconds to put its frame round a window.
constexpr int FrameWait = 20000;

QRect Area(const QWidget& w) { return w.screen()->availableGeometry(); }

// The frame on the server (what is seen), or an empty one before it is framed.
QRect Frame(const QWidget& w) { return w.isVisible() ? ServerFrame(w.winId()).value_or(QRect()) : QRect(); }
bool Framed(const QWidget& w) { return !Frame(w).isEmpty(); }

// Where the frame belongs: centred on the work area (an odd remainder puts
// it half a pixel right or down), or where it is larger than the area, at
// its top or left edge.
QRect Expected(const QWidget& w, const QRect& frame) {
    const QRect area = Area(w);
    QPoint corner = area.center() + QPoint(1, 1) - QPoint(frame.width() / 2, frame.height() / 2);
    if (frame.width() > area.width()) corner.setX(area.left());
    if (frame.height() > area.height()) corner.setY(area.top());
    return {corner, frame.size()};
}

std::string Describe(const QWidget& w) {
    const QRect f = Frame(w), e = Expected(w, f), a = Area(w);
    char text[200];
    std::snprintf(text, sizeof text, "%s: frame %d,%d %dx%d, expected at %d,%d on %dx%d",
                  qPrintable(w.objectName()), f.x(), f.y(), f.width(), f.height(), e.x(), e.y(), a.width(),
                  a.height());
    return text;
}

// Centred as above (within a pixel) and, where it fits, wholly on the screen.
bool PlacedRight(const QWidget& w, const QRect& f) {
    const QRect e = Expected(w, f), a = Area(w);
    const bool fits = f.width() <= a.width() && f.height() <= a.height();
    return !f.isEmpty() && std::abs(f.x() - e.x()) <= 1 && std::abs(f.y() - e.y()) <= 1 && (!fits || a.contains(f));
}

// Shows a window, waits for its frame, and checks where it is framed and
// that it stays there.
void ExpectPlacedOnShowing(QWidget& w, int opening) {
    SCOPED_TRACE(w.objectName().toStdString() + " opening " + std::to_string(opening));
    w.show();
    // Looked at on the server as soon as the window manager has framed it: a
    // window placed again after that would be seen jumping.
    QRect framedAt;
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !(framedAt = Frame(w)).isEmpty(); }, FrameWait)) << Describe(w);
    EXPECT_TRUE(PlacedRight(w, framedAt)) << Describe(w) << ", first framed at " << framedAt.x() << "," << framedAt.y() << " "
                                << framedAt.width() << "x" << framedAt.height();
    // Every later look finds it there (a look that finds no frame, while the
    // window manager redecorates, is no move).
    for (const QDeadlineTimer settle(200); !settle.hasExpired();) {
        const QRect now = Frame(w);
        if (!now.isEmpty() && now != framedAt) {
            ADD_FAILURE() << "moved after framing: " << Describe(w) << ", first framed at " << framedAt.x() << ","
                          << framedAt.y();
            break;
        }
        QTest::qWait(10);
    }
    EXPECT_TRUE(testing_ui::WaitFor([&] { return PlacedRight(w, Frame(w)); }, FrameWait)) << Describe(w);
}

struct Kind {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <class T>
Kind Of(const char* name) {
    return {name, [] { return std::unique_ptr<QWidget>(std::make_unique<T>()); }};
}

// Every module window and dialog, each opened three times in turn; the
// dialogs over a module window, as the program shows them.
void ExpectEveryKindPlaced() {
    const Kind windows[] = {Of<WheelWindow>("Glücksrad"), Of<GaltonWindow>("Nagelbrett"),
                            Of<BinomialWindow>("Binomial"), Of<TransitionWindow>("Übergang"),
                            Of<NormalWindow>("Normal")};
    const Kind dialogs[] = {Of<WheelStartDialog>("Glücksrad-Dialog"), Of<GaltonStartDialog>("Nagelbrett-Dialog"),
                            Of<BinomialDialog>("Binomial-Dialog"), Of<NormalDialog>("Normal-Dialog"),
                            Of<KeyFiguresDialog>("Kennzahlen")};
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const std::unique_ptr<QWidget> window = windows[i].make();
        const std::unique_ptr<QWidget> dialog = dialogs[i].make();
        for (int opening = 1; opening <= 3; ++opening) {
            static_cast<ModuleWindow*>(window.get())->onActivated();
            ExpectPlacedOnShowing(*window, opening);
            // The dialog follows, before or after its window has settled.
            dialog->setParent(window.get(), dialog->windowFlags());
            ExpectPlacedOnShowing(*dialog, opening);
            dialog->hide();
            dialog->setParent(nullptr, dialog->windowFlags());
            window->hide();
            window->move(3, 5);  // moved away meanwhile: placed again on the next opening
        }
    }
}

bool SmallScreen() {
    const QSize s = QGuiApplication::primaryScreen()->size();
    return s.width() <= 1024 && s.height() <= 768;
}

}  // namespace

TEST(Placement, EveryWindowAndDialogIsCentredOnItsFirstAndLaterOpenings) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ExpectEveryKindPlaced();
}

TEST(Placement, EveryWindowAndDialogIsCentredWhileTheServerIsBusy) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BusyServer busy;
    ExpectEveryKindPlaced();
    EXPECT_GT(busy.Reads(), 0);
}

TEST(Placement, TheHelpViewerOpensBesideOrOverItsWindowOnTheScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BinomialWindow window;
    window.onActivated();
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return Framed(window); }, FrameWait));
    window.activateWindow();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeWindow() == &window; }, FrameWait));
    window.onHelp();
    QWidget* viewer = HelpBrowser() ? HelpBrowser()->window() : nullptr;
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(testing_ui::WaitFor([&] { return Framed(*viewer); }, FrameWait));
    QTest::qWait(200);
    const QRect help = Frame(*viewer), by = Frame(window), area = Area(window);
    EXPECT_TRUE(area.contains(help)) << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
    const bool beside = help.left() == by.right() + 1 || help.right() + 1 == by.left();
    const QPoint offCentre = help.center() - by.center();
    EXPECT_TRUE(beside || (std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1))
        << "help at " << help.x() << "," << help.y() << ", window at " << by.x() << "," << by.y();
    HelpQuit();
    window.hide();
}

// On a 1024 x 768 screen the start window has the module windows maximised:
// opened again after another window, they are maximised again and their
// frame stays on the screen.
TEST(SmallScreen, AMaximisedWindowIsMaximisedAgainOnEveryOpening) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (!SmallScreen()) GTEST_SKIP() << "for a 1024 x 768 screen";
    BinomialWindow binomial;
    TransitionWindow transition;
    for (ModuleWindow* w : {static_cast<ModuleWindow*>(&binomial), static_cast<ModuleWindow*>(&transition)})
        w->SetMaximise(true);
    int checked = 0;
    for (ModuleWindow* w : {static_cast<ModuleWindow*>(&binomial), static_cast<ModuleWindow*>(&transition),
                            static_cast<ModuleWindow*>(&binomial), static_cast<ModuleWindow*>(&transition)}) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(checked));
        // Opened as the start window opens it; looked at once the window manager has maximised it.
        QTimer::singleShot(0, w, [w, &checked] {
            const QRect area = Area(*w);
            const bool maximised =
                testing_ui::WaitFor([&] { return Frame(*w).width() >= area.width(); }, FrameWait);
            QTest::qWait(200);
            EXPECT_TRUE(maximised);
            EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
            const QRect f = Frame(*w);
            EXPECT_TRUE(area.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
            EXPECT_EQ(f.width(), area.width());
            ++checked;
            w->close();
        });
        w->ShowModal();
    }
    EXPECT_EQ(checked, 4);
}

namespace {

std::string MappingText(const Mapping& m) {
    std::string text = "mapped " + std::string(m.maximised ? "maximised" : "not maximised") + " at " +
                       std::to_string(m.client.x()) + "," + std::to_string(m.client.y()) + " " +
                       std::to_string(m.client.width()) + "x" + std::to_string(m.client.height()) + "; frames";
    for (const QRect& f : m.frames)
        text += " " + std::to_string(f.x()) + "," + std::to_string(f.y()) + " " + std::to_string(f.width()) + "x" +
                std::to_string(f.height());
    return text;
}

// A window mapped maximised and never moved or resized after: its client
// fills the work area below its title bar, and every frame it was given is
// the same one, on the screen.
void ExpectMappedMaximised(const Mapping& m, const QRect& area) {
    EXPECT_TRUE(m.maximised) << MappingText(m);
    EXPECT_EQ(m.client.width(), area.width()) << MappingText(m);
    EXPECT_TRUE(area.contains(m.client)) << MappingText(m);
    ASSERT_FALSE(m.frames.empty()) << MappingText(m);
    for (const QRect& f : m.frames) {
        EXPECT_TRUE(area.contains(f)) << MappingText(m);
        EXPECT_EQ(f, m.frames.front()) << MappingText(m);
    }
}

}  // namespace

// On a 1024 x 768 screen the start window is mapped maximised, as the
// program shows it: it never appears at its own size first and jumps, nor
// is its frame ever larger than the screen.
TEST(SmallScreen, TheStartWindowIsMaximisedWhenFirstMapped) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (!SmallScreen()) GTEST_SKIP() << "for a 1024 x 768 screen";
    MappingWatch watch;
    Zenoval app;
    StartWindow& start = *app.startWindow;
    CentreOnScreen(&start);  // as the program starts
    start.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !watch.Of(start.winId()).empty(); }, FrameWait));
    // Its activation, which asks for the maximised state once more, changes nothing.
    ASSERT_TRUE(testing_ui::WaitFor([&] { return start.ActivationCount() == 1; }, FrameWait));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !watch.Of(start.winId()).front().frames.empty(); }, FrameWait));
    QTest::qWait(300);
    const std::vector<Mapping> mappings = watch.Of(start.winId());
    EXPECT_EQ(mappings.size(), 1u);
    ExpectMappedMaximised(mappings.front(), Area(start));
    EXPECT_TRUE(start.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(start.MaximisesWindows());
    start.hide();
}

// The module windows opened from the start window's menu, in an order that
// opens some of them for the first time after the transition window: each
// is mapped in the state it opens in, and keeps it. The transition window
// clears the start window's request as it maximises itself, so a window
// first opened after it keeps its own size, while the windows maximised
// before stay maximised on every later opening.
TEST(SmallScreen, ModuleWindowsAreMappedInTheStateTheyOpenIn) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (!SmallScreen()) GTEST_SKIP() << "for a 1024 x 768 screen";
    MappingWatch watch;
    Zenoval app;
    StartWindow& start = *app.startWindow;
    CentreOnScreen(&start);
    start.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return start.ActivationCount() == 1; }, FrameWait));
    const struct {
        StartModule module;
        bool maximised;
    } openings[] = {{StartModule::Binomial, true}, {StartModule::Galton, true},   {StartModule::Transition, true},
                    {StartModule::Normal, false},  {StartModule::Wheel, false},   {StartModule::Binomial, true},
                    {StartModule::Galton, true},   {StartModule::Transition, true}, {StartModule::Normal, false}};
    std::size_t startMappings = 1;
    for (const auto& opening : openings) {
        SCOPED_TRACE("module " + std::to_string(static_cast<int>(opening.module)));
        unsigned long id = 0;
        QWidget* opened = nullptr;
        bool settled = false;
        // Leaves the start-values dialog of a simulation, waits until the
        // window has been mapped and framed and a moment more, then closes it.
        const auto closer = std::make_unique<QTimer>();
        auto since = std::make_shared<QDeadlineTimer>(QDeadlineTimer::Forever);
        const QDeadlineTimer giveUp(3 * FrameWait);
        QObject::connect(closer.get(), &QTimer::timeout, [&, since, giveUp] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
                return;
            }
            ModuleWindow* w = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<ModuleWindow*>(top); m && m->isVisible()) w = m;
            if (!w) return;
            opened = w;
            id = w->winId();
            const std::vector<Mapping> m = watch.Of(id);
            if (since->isForever() && !m.empty() && !m.back().frames.empty()) *since = QDeadlineTimer(300);
            settled = since->hasExpired();
            if (settled || giveUp.hasExpired()) {
                closer->stop();
                w->close();
            }
        });
        closer->start(10);
        OpenModule(start, opening.module);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(settled);
        // The start window is back, as a person sees it before choosing the next module.
        ++startMappings;
        ASSERT_TRUE(testing_ui::WaitFor(
            [&] {
                const std::vector<Mapping> m = watch.Of(start.winId());
                return m.size() == startMappings && !m.back().frames.empty();
            },
            FrameWait));
        const std::vector<Mapping> mappings = watch.Of(id);
        ASSERT_FALSE(mappings.empty());
        const Mapping& m = mappings.back();
        if (opening.maximised) {
            ExpectMappedMaximised(m, Area(*opened));
        } else {
            EXPECT_FALSE(m.maximised) << MappingText(m);
            for (const QRect& f : m.frames) EXPECT_EQ(f.size(), m.frames.front().size()) << MappingText(m);
        }
    }
    // The start window, shown again after each of them, is mapped maximised every time.
    const std::vector<Mapping> starts = watch.Of(start.winId());
    EXPECT_EQ(starts.size(), startMappings);
    for (const Mapping& m : starts) ExpectMappedMaximised(m, Area(start));
    start.hide();
}
