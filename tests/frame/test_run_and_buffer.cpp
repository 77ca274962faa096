// The run controller and the buffered paint box that both simulations stand on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/AxisScale.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct RunWindow : ::testing::Test {
    ModuleWindow window{QStringLiteral("frmTest"), QStringLiteral("Test"), {300, 200}, 100, 100};
    QAction* close = nullptr;
    QAction* start = nullptr;
    QAction* pause = nullptr;
    std::unique_ptr<RunController> run;
    void SetUp() override {
        close = window.Action(QStringLiteral("menSchliessen"));
        start = window.menuBar()->addAction(QStringLiteral("S&imulation"));
        pause = window.menuBar()->addAction(QStringLiteral("Berechnung anhalten"));
        pause->setVisible(false);
        run = std::make_unique<RunController>(&window, pause, QList<QAction*>{close});
        window.SetRunController(run.get());
    }
    void TearDown() override { window.SetRunController(nullptr); }
    void PressEscape() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(&window, &press);
    }
};

}  // namespace

TEST_F(RunWindow, MenuDuringARunShowsOnlyCloseAndPause) {
    run->Begin();
    EXPECT_TRUE(close->isVisible());
    EXPECT_TRUE(pause->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(pause->text(), QStringLiteral("Berechnung anhalten (Abbruch mit ESC)"));
    EXPECT_FALSE(run->End());
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(pause->isVisible());
}

namespace {

// A run of `steps` steps whose points repeat `pattern`; it records what the
// controller asked of it.
struct ScriptedRun : SimulationRun {
    struct Log {
        int advanced = 0, finished = 0;
        std::vector<int> presentedAt;  // the steps done at each Present
        std::vector<bool> presentedNow;
    };
    ScriptedRun(Log& log, int steps, int delay = 0, std::vector<Point> pattern = {Point::Repetition})
        : log_(log), steps_(steps), delay_(delay), pattern_(std::move(pattern)) {}
    bool Advance() override { return ++log_.advanced < steps_; }
    Point Reached() const override { return pattern_[std::size_t(log_.advanced - 1) % pattern_.size()]; }
    int Delay() const override { return delay_; }
    void Present(bool now) override {
        log_.presentedAt.push_back(log_.advanced);
        log_.presentedNow.push_back(now);
    }
    void Finish() override { ++log_.finished; }
    Log& log_;
    int steps_, delay_;
    std::vector<Point> pattern_;
};

}  // namespace

// Starts a scripted run and waits for its end; false when it did not end.
static bool RunToEnd(RunController& run, ScriptedRun::Log& log, int steps, int delay = 0,
                     std::vector<SimulationRun::Point> pattern = {SimulationRun::Point::Repetition}) {
    bool ended = false;
    const QMetaObject::Connection c = QObject::connect(&run, &RunController::Ended, [&] { ended = true; });
    run.Start(std::make_unique<ScriptedRun>(log, steps, delay, std::move(pattern)));
    const bool done = testing_ui::WaitFor([&] { return ended; }, 60000);
    QObject::disconnect(c);
    return done;
}

TEST_F(RunWindow, TheStartReturnsAndTheEventLoopDrivesTheRunToItsEnd) {
    ScriptedRun::Log log;
    run->Start(std::make_unique<ScriptedRun>(log, 50));
    EXPECT_TRUE(run->Active());
    EXPECT_EQ(log.advanced, 0);  // nothing computed before the loop's turn
    EXPECT_FALSE(start->isVisible());
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !run->Active(); }));
    EXPECT_EQ(log.advanced, 50);
    EXPECT_EQ(log.finished, 1);
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(pause->isVisible());
    EXPECT_FALSE(run->EscapePressed());
    // The last picture shown is the final state.
    ASSERT_FALSE(log.presentedAt.empty());
    EXPECT_EQ(log.presentedAt.back(), 50);
}

TEST_F(RunWindow, EscapeIsPolledOnceAndStopsTheRun) {
    int steps = 0;
    run->onStep = [&] {
        if (++steps == 3) PressEscape();
    };
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 1000));
    EXPECT_EQ(log.advanced, 3);
    EXPECT_EQ(log.finished, 1);
    EXPECT_EQ(log.presentedAt.back(), 3);
    EXPECT_TRUE(run->EscapePressed());
    EXPECT_FALSE(run->PollEscape());  // polled once: pressed since the last poll
}

TEST_F(RunWindow, EscapeInAnyOfTheProgramsWindowsEndsTheRun) {
    QWidget other;
    other.resize(100, 100);
    other.show();
    run->onStep = [&] { QTest::keyClick(&other, Qt::Key_Escape); };
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 1000));
    EXPECT_EQ(log.advanced, 1);
    EXPECT_TRUE(run->EscapePressed());
}

TEST_F(RunWindow, PauseWaitsForEventsAndEscapeEndsIt) {
    int steps = 0;
    run->onStep = [&] {
        ++steps;
        if (steps == 2) {
            run->TogglePause();
            EXPECT_EQ(pause->text(), QStringLiteral("Berechnung fortsetzen (Abbruch mit ESC)"));
            EXPECT_FALSE(run->NotPaused());
            // Nothing else happens while paused; a key arrives a little later.
            QTimer::singleShot(50, &window, [this] { PressEscape(); });
        }
    };
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 1000));
    EXPECT_EQ(log.advanced, 2);
    EXPECT_EQ(steps, 2);  // the paused run waited instead of turning over
    EXPECT_TRUE(run->EscapePressed());
    EXPECT_TRUE(run->NotPaused());
}

TEST_F(RunWindow, PauseThenResumeGoesOn) {
    int steps = 0;
    bool heldWhilePaused = false;
    run->onStep = [&] {
        ++steps;
        if (steps == 2) {
            run->TogglePause();
            QTimer::singleShot(20, &window, [&] {
                heldWhilePaused = steps == 2;
                run->TogglePause();
            });
        }
    };
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 10));
    EXPECT_TRUE(heldWhilePaused);
    EXPECT_EQ(log.advanced, 10);
    EXPECT_TRUE(run->NotPaused());
    EXPECT_FALSE(run->EscapePressed());
}

TEST_F(RunWindow, PauseAndEscapeTakeEffectWhereARepetitionIsDone) {
    using P = SimulationRun::Point;
    // Two moves, a stage, two moves, the repetition's end.
    const std::vector<P> pattern{P::Inside, P::Inside, P::Stage, P::Inside, P::Inside, P::Repetition};
    std::vector<int> hooks;
    ScriptedRun::Log log;
    bool heldAtTheEnd = false;
    run->onStep = [&] {
        hooks.push_back(log.advanced);
        if (log.advanced == 3) run->TogglePause();
        if (log.advanced == 6) {
            heldAtTheEnd = !run->NotPaused();
            QTimer::singleShot(20, &window, [&] { run->TogglePause(); });
        }
        if (log.advanced == 9) run->EscapeSeen();
    };
    ASSERT_TRUE(RunToEnd(*run, log, 60, 0, pattern));
    EXPECT_TRUE(heldAtTheEnd);
    // The hook sees stages and repetitions only; the pause waited for the
    // repetition's end, Escape for the next one.
    EXPECT_EQ(hooks, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(log.advanced, 12);
    EXPECT_TRUE(run->EscapePressed());
}

TEST_F(RunWindow, WithADelayEveryStepIsShownAtOnce) {
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 6, 1));
    // Steps 1 to 5 each on the screen for their pause, the last as the final state.
    EXPECT_EQ(log.presentedAt, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(log.presentedNow, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(RunWindow, WithoutADelayTheScreenFollowsOncePerFrame) {
    ScriptedRun::Log log;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunToEnd(*run, log, 200000));
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(log.advanced, 200000);
    // Never more often than one frame allows, and never a step left unshown at the end.
    EXPECT_LE(static_cast<qint64>(log.presentedAt.size()), elapsed / run->FrameInterval() + 2);
    EXPECT_EQ(log.presentedAt.back(), 200000);
    EXPECT_EQ(std::count(log.presentedNow.begin(), log.presentedNow.end(), true), 0);
}

TEST_F(RunWindow, WithoutADelayEachFrameIsPresentedOnceWithTheEventLoopBetween) {
    // The controller reads a clock of the test's own: every step takes 3 ms of it.
    std::int64_t now = 0;
    run->clock = [&] { return now; };
    run->onStep = [&] { now += 3; };
    // A zero timer counts the event loop's turns.
    int turns = 0;
    QTimer turning;
    turning.setInterval(0);
    QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
    turning.start();
    std::vector<int> turnsAtPresent;
    run->onShown = [&] { turnsAtPresent.push_back(turns); };
    ScriptedRun::Log log;
    ASSERT_TRUE(RunToEnd(*run, log, 120));
    // Once per frame: after as many steps as fill a frame, and the last step.
    const int frame = run->FrameInterval(), stepsPerFrame = (frame + 2) / 3;
    std::vector<int> expected;
    for (int step = stepsPerFrame; step < 120; step += stepsPerFrame) expected.push_back(step);
    expected.push_back(120);
    EXPECT_EQ(log.presentedAt, expected) << "frame " << frame << " ms";
    EXPECT_EQ(std::count(log.presentedNow.begin(), log.presentedNow.end(), true), 0);
    // Each presentation is followed by a turn of the event loop before the next.
    ASSERT_EQ(turnsAtPresent.size(), expected.size());
    for (std::size_t i = 1; i < turnsAtPresent.size(); ++i)
        EXPECT_GT(turnsAtPresent[i], turnsAtPresent[i - 1]) << "presentation " << i;
}

TEST_F(RunWindow, CloseDuringARunWaitsForItsEnd) {
    window.show();
    run->Begin();
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(run->CloseRequested());
    EXPECT_TRUE(run->End());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RunWindow, AHiddenWindowGivesBackItsNativeWindowAndPicturesAndShowsThemAgain) {
    PaintBox box(window.Client(), QStringLiteral("pntBox"), QRect(0, 0, 40, 40), QColor(Qt::white), PaintBox::Keeping::Picture);
    int fullDraws = 0;
    box.onPaint = [&](Canvas& c) {
        ++fullDraws;
        c.Painter().fillRect(0, 0, 20, 20, Qt::black);
    };
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.windowHandle() != nullptr; }));
    EXPECT_EQ(box.Picture().pixel(5, 5), QColor(Qt::black).rgb());
    const int drawsWhileShown = fullDraws;
    window.hide();
    EXPECT_TRUE(testing_ui::WaitFor([&] { return window.windowHandle() == nullptr; }));
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.windowHandle() != nullptr; }));
    // Drawn afresh from the state, once: the same picture.
    EXPECT_EQ(box.grab().toImage().pixel(5, 5), QColor(Qt::black).rgb());
    EXPECT_EQ(fullDraws, drawsWhileShown + 1);
    window.hide();
}

TEST(BufferedBox, KeepsWhatARunDrewAcrossRepaintsUntilInvalidated) {
    QWidget parent;
    parent.resize(100, 100);
    PaintBox box(&parent, QStringLiteral("chartBox"), QRect(0, 0, 60, 40), QColor(Qt::white), PaintBox::Keeping::Picture);
    int fullDraws = 0;
    box.onPaint = [&](Canvas& c) {
        ++fullDraws;
        c.Painter().fillRect(0, 30, 60, 10, Qt::black);  // the state's picture: an axis band
    };
    box.Draw([](QPainter& p) { p.fillRect(10, 0, 5, 30, Qt::blue); });  // one bar of a run
    EXPECT_EQ(fullDraws, 1);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(12, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(shown.pixel(30, 35), QColor(Qt::black).rgb());
    box.repaint();  // an exposure shows the kept picture
    EXPECT_EQ(box.grab().toImage().pixel(12, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(fullDraws, 1);
    box.Invalidate();  // drawn afresh from the state: the run's bar is gone
    EXPECT_EQ(box.Picture().pixel(12, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(fullDraws, 2);
    QImage fresh(60, 40, QImage::Format_RGB32);
    fresh.fill(Qt::red);
    QPainter p(&fresh);
    box.Render(p, Medium::Document);
    EXPECT_EQ(fresh.pixel(30, 35), QColor(Qt::black).rgb());
    EXPECT_EQ(fresh.pixel(12, 10), QColor(Qt::white).rgb());
}

TEST(BufferedBox, ShowsWhatWasPaintedAsOneRectangle) {
    QWidget parent;
    parent.resize(200, 200);
    PaintBox box(&parent, QStringLiteral("tableBox"), QRect(0, 0, 200, 200), QColor(Qt::white), PaintBox::Keeping::Picture);
    parent.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return box.isVisible(); }));
    QApplication::processEvents();
    struct PaintRects : QObject {
        std::vector<QRegion> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen.push_back(static_cast<QPaintEvent*>(e)->region());
            return false;
        }
    } paints;
    box.installEventFilter(&paints);
    box.Paint([](QPainter& p) { p.fillRect(10, 10, 5, 5, Qt::red); }, QRect(10, 10, 5, 5));
    box.Paint([](QPainter& p) { p.fillRect(100, 50, 5, 5, Qt::blue); }, QRect(100, 50, 5, 5));
    QApplication::processEvents();
    EXPECT_TRUE(paints.seen.empty());  // painted, not yet shown
    box.Show(true);
    ASSERT_EQ(paints.seen.size(), 1u);
    EXPECT_EQ(paints.seen[0], QRegion(QRect(10, 10, 95, 45)));  // the rectangle around both
    box.Show(true);  // nothing new: no paint
    EXPECT_EQ(paints.seen.size(), 1u);
    box.removeEventFilter(&paints);
    EXPECT_EQ(box.grab().toImage().pixel(102, 52), QColor(Qt::blue).rgb());
}
