#include "MeasureRuns.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "App.h"
#include "StartWindow.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalWindow.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonModel.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

// The runs are driven from inside one event of the program's loop, and
// processEvents() there leaves the objects given to deleteLater() for that
// loop, which gets them back only after the last cycle: they are deleted here
// as the loop would delete them between two things a person does.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShowOnScreen(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(3000);
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
}

// Runs `open`, which shows a modal dialog, and closes that dialog as its
// cancel button would once it is on the screen.
// (Counts the dialogs closed, so that the figures show that each was open.)
int dialogsClosed = 0;

template <class Open>
void OpenAndCancel(Open open) {
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
        Settle();
        dialog->reject();
        ++dialogsClosed;
    });
    closer.start();
    open();
    closer.stop();
    Settle();
}

// Closed as its menu item closes it.
void Close(ModuleWindow& window) {
    window.close();
    window.onDeactivated();
    Settle();
}

// Opens the window, gives it start values as its dialog would, runs its
// simulation to its end and closes it; the seconds from the start of the run
// until its last picture is on the screen.
// With `withDialogs` the finished run's key figures and then the start-values
// dialog are opened and cancelled before the window closes.
template <class Window, class Settings>
double TimedRun(Window& window, const Settings& settings, std::int32_t repetitions, bool withDialogs) {
    ShowOnScreen(window);
    SeedForActivation();
    window.TakeStartValues({settings, repetitions});
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QObject::connect(window.Run(), &RunController::Ended, &loop, &QEventLoop::quit);
    window.onSimulation();
    if (window.Run()->Active()) loop.exec();
    Settle();
    QGuiApplication::sync();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (withDialogs) {
        OpenAndCancel([&window] { window.onKeyFigures(); });
        OpenAndCancel([&window] { window.onStartValues(); });
    }
    Close(window);
    return seconds;
}

double WheelRun(WheelWindow& window, std::int32_t repetitions, bool withDialogs = false) {
    return TimedRun(window, WheelSettings{180, 20, false, 0}, repetitions, withDialogs);
}

double GaltonRun(GaltonWindow& window, std::int32_t balls, bool withDialogs = false) {
    return TimedRun(window, GaltonValues{10, 0.5f, false, 0}, balls, withDialogs);
}

// The Galton board's balls alone, step by step as its run computes them.
double GaltonModel(std::int32_t balls) {
    return MedianSeconds([balls] {
        GaltonBoard b;
        b.PinRows = 10;
        b.RightProbability = 0.5f;
        b.Balls = balls;
        ResetBall(b);
        EngineRandom random(1);
        GaltonStepper steps(b, random);
        while (steps.Next() != GaltonStepper::Event::Finished) {
        }
        KeepResult(b.RightCounts[5]);
    });
}

// The board's ball stream at its first rate (60 balls per second) from the
// start of the run until its last picture is on the screen; the frames and
// the balls in flight are counted as each picture is presented.
void StreamRun(GaltonWindow& window, std::int32_t balls, RunFigures& f) {
    ShowOnScreen(window);
    SeedForActivation();
    const bool before = window.StreamMode();
    window.SetStreamMode(true, false);
    window.TakeStartValues({GaltonValues{10, 0.5f, false, 0}, balls});
    QElapsedTimer clock;
    long frames = 0;
    double inFlight = 0;
    std::int64_t previous = 0, longest = 0;
    window.Run()->onShown = [&] {
        const std::int64_t now = clock.nsecsElapsed();
        if (frames > 0) longest = std::max(longest, now - previous);
        previous = now;
        ++frames;
        const std::int32_t flying = window.BallsInFlight();
        inFlight += flying;
        f.streamFlightMax = std::max(f.streamFlightMax, flying);
    };
    clock.start();
    QEventLoop loop;
    QObject::connect(window.Run(), &RunController::Ended, &loop, &QEventLoop::quit);
    window.onSimulation();
    if (window.Run()->Active()) loop.exec();
    Settle();
    QGuiApplication::sync();
    f.streamSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    window.Run()->onShown = nullptr;
    f.streamBalls = balls;
    f.streamFramesPerSecond = f.streamSeconds > 0 ? static_cast<double>(frames) / f.streamSeconds : 0;
    f.streamFlightMean = frames > 0 ? inFlight / static_cast<double>(frames) : 0;
    f.streamLongestFrameMs = static_cast<double>(longest) / 1e6;
    window.SetStreamMode(before, false);
    Close(window);
}

// Shows the three distribution windows; with `withDialogs` each probability
// dialog is opened and cancelled over its window, and the help viewer and
// the About box are opened and closed over the start window.
void VisitOthers(Zenoval& w, bool withDialogs = false) {
    for (ModuleWindow* window : {static_cast<ModuleWindow*>(w.binomial.get()),
                                 static_cast<ModuleWindow*>(w.transition.get()),
                                 static_cast<ModuleWindow*>(w.normal.get())}) {
        ShowOnScreen(*window);
        if (withDialogs) {
            if (auto* binomial = qobject_cast<BinomialWindow*>(window))
                OpenAndCancel([binomial] { binomial->onProbabilities(); });
            if (auto* normal = qobject_cast<NormalWindow*>(window))
                OpenAndCancel([normal] { normal->onProbabilities(); });
        }
        Close(*window);
    }
    if (!withDialogs) return;
    HelpContext(HelpTopic::Start);
    const QDeadlineTimer deadline(3000);
    while (!HelpIsOpen() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
    dialogsClosed += HelpIsOpen();
    HelpQuit();
    Settle();
    OpenAndCancel([&w] { w.startWindow->onAbout(); });
}

// One cycle: both simulations run with their dialogs, every other window
// and every other dialog opened and closed.
// The number of dialogs it opened and closed (7 kinds, 8 in all: both key
// figures, both start values, both probability dialogs, help, About).
int Cycle(Zenoval& w) {
    dialogsClosed = 0;
    WheelRun(*w.wheel, 100, true);
    GaltonRun(*w.galton, 10, true);
    VisitOthers(w, true);
    return dialogsClosed;
}

}  // namespace

RunFigures MeasureRuns(Zenoval& w) {
    RunFigures f;
    Settle();
    f.rssStartKb = ResidentKb();
    f.wheelRepetitions = 10000;
    f.galtonBalls = 10000;
    f.wheelSeconds = WheelRun(*w.wheel, f.wheelRepetitions);
    f.galtonSeconds = GaltonRun(*w.galton, f.galtonBalls);
    f.wheelModelSeconds = WheelModelSeconds(f.wheelRepetitions);
    f.galtonModelSeconds = GaltonModel(f.galtonBalls);
    StreamRun(*w.galton, 1000, f);
    VisitOthers(w);
    f.rssWindowsKb = ResidentKb();
    for (int cycle = 1; cycle <= RunFigures::Cycles; ++cycle) {
        const int dialogs = Cycle(w);
        f.dialogsPerCycle = cycle == 1 ? dialogs : std::min(f.dialogsPerCycle, dialogs);
        if (cycle == 1) f.rssCycle1Kb = ResidentKb();
        if (cycle == 100) f.rssCycles100Kb = ResidentKb();
    }
    f.rssCycles200Kb = ResidentKb();
    return f;
}

std::string FiguresLine(const RunFigures& f) {
    char line[768];
    std::snprintf(line, sizeof line,
                  "wheel_s=%.5f galton_s=%.5f wheel_model_s=%.6f galton_model_s=%.6f wheel_n=%d galton_n=%d "
                  "rss_start_kb=%ld rss_windows_kb=%ld rss_cycle1_kb=%ld rss_cycles100_kb=%ld rss_cycles200_kb=%ld dialogs_per_cycle=%d "
                  "stream_n=%d stream_s=%.4f stream_fps=%.2f stream_flight_mean=%.2f stream_flight_max=%d "
                  "stream_longest_frame_ms=%.2f\n",
                  f.wheelSeconds, f.galtonSeconds, f.wheelModelSeconds, f.galtonModelSeconds, f.wheelRepetitions,
                  f.galtonBalls, f.rssStartKb, f.rssWindowsKb, f.rssCycle1Kb, f.rssCycles100Kb, f.rssCycles200Kb, f.dialogsPerCycle,
                  f.streamBalls, f.streamSeconds, f.streamFramesPerSecond, f.streamFlightMean, f.streamFlightMax,
                  f.streamLongestFrameMs);
    return line;
}

}  // namespace zenoval
