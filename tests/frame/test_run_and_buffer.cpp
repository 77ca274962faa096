// The run controller and the buffered paint box that both simulations stand on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/GlobalU.h"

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

TEST_F(RunWindow, EscapeIsPolledOnceAndStopsTheRun) {
    run->Begin();
    int steps = 0;
    run->onStep = [&] {
        if (++steps == 3) PressEscape();
    };
    int done = 0;
    while (done < 1000) {
        ++done;
        if (!run->Step(0)) break;
        if (run->PollEscape()) break;
    }
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(run->EscapePressed());
    EXPECT_FALSE(run->PollEscape());  // polled once: pressed since the last poll
    run->End();
}

TEST_F(RunWindow, PauseWaitsForEventsAndEscapeEndsIt) {
    run->Begin();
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
    int done = 0;
    while (done < 1000) {
        ++done;
        if (!run->Step(0)) break;
    }
    EXPECT_EQ(done, 2);
    EXPECT_LT(steps, 50);  // the paused loop waited instead of turning over and over
    EXPECT_TRUE(run->EscapePressed());
    run->End();
}

TEST_F(RunWindow, PauseThenResumeGoesOn) {
    run->Begin();
    int steps = 0;
    run->onStep = [&] {
        ++steps;
        if (steps == 2) {
            run->TogglePause();
            QTimer::singleShot(20, &window, [this] { run->TogglePause(); });
        }
    };
    int done = 0;
    for (; done < 10; ++done)
        if (!run->Step(0)) break;
    EXPECT_EQ(done, 10);
    EXPECT_TRUE(run->NotPaused());
    run->End();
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

TEST(BufferedBox, KeepsWhatARunDrewAcrossRepaintsUntilInvalidated) {
    QWidget parent;
    parent.resize(100, 100);
    BufferedPaintBox box(&parent, QStringLiteral("pntGraf"), QRect(0, 0, 60, 40));
    int fullDraws = 0;
    box.onDraw = [&](QPainter& p) {
        ++fullDraws;
        p.fillRect(0, 30, 60, 10, Qt::black);  // the state's picture: an axis band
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
    box.Render(p);
    EXPECT_EQ(fresh.pixel(30, 35), QColor(Qt::black).rgb());
    EXPECT_EQ(fresh.pixel(12, 10), QColor(Qt::white).rgb());
}
