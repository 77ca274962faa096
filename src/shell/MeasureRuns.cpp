#include "MeasureRuns.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "App.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalU.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "simulations/GluecksradU.h"
#include "simulations/NagelbrettModel.h"
#include "simulations/NagelbrettU.h"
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

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void ShowOnScreen(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(3000);
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
}

// Closed as its menu item closes it.
void Close(ModuleWindow& window) {
    window.close();
    window.FormDeactivate();
    Settle();
}

// Opens the window, gives it start values as its dialog would, runs its
// simulation to its end and closes it; the seconds from the start of the run
// until its last picture is on the screen.
template <class Window, class Settings>
double TimedRun(Window& window, const Settings& settings, std::int32_t repetitions) {
    ShowOnScreen(window);
    SeedForActivation();
    window.TakeStartValues({settings, repetitions});
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QObject::connect(window.Run(), &RunController::Ended, &loop, &QEventLoop::quit);
    window.SimulationClick();
    if (window.Run()->Active()) loop.exec();
    Settle();
    QGuiApplication::sync();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    Close(window);
    return seconds;
}

double WheelRun(TfrmGluecksrad& window, std::int32_t repetitions) {
    return TimedRun(window, WheelSettings{180, 20, false, 0}, repetitions);
}

double GaltonRun(TfrmNagelbrett& window, std::int32_t balls) {
    return TimedRun(window, GaltonValues{10, 0.5f, false, 0}, balls);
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

void VisitOthers(Zenoval& w) {
    for (ModuleWindow* window : {static_cast<ModuleWindow*>(w.frmBinomial.get()),
                                 static_cast<ModuleWindow*>(w.frmBinomialNormal.get()),
                                 static_cast<ModuleWindow*>(w.frmNormal.get())}) {
        ShowOnScreen(*window);
        Close(*window);
    }
}

}  // namespace

RunFigures MeasureRuns(Zenoval& w) {
    RunFigures f;
    Settle();
    f.rssStartKb = ResidentKb();
    f.wheelRepetitions = 10000;
    f.galtonBalls = 10000;
    f.wheelSeconds = WheelRun(*w.frmGluecksrad, f.wheelRepetitions);
    f.galtonSeconds = GaltonRun(*w.frmNagelbrett, f.galtonBalls);
    f.wheelModelSeconds = WheelModelSeconds(f.wheelRepetitions);
    f.galtonModelSeconds = GaltonModel(f.galtonBalls);
    VisitOthers(w);
    f.rssWindowsKb = ResidentKb();
    for (int cycle = 1; cycle <= 100; ++cycle) {
        WheelRun(*w.frmGluecksrad, 100);
        GaltonRun(*w.frmNagelbrett, 10);
        VisitOthers(w);
        if (cycle == 50) f.rssCycles50Kb = ResidentKb();
    }
    f.rssCycles100Kb = ResidentKb();
    return f;
}

std::string FiguresLine(const RunFigures& f) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "wheel_s=%.5f galton_s=%.5f wheel_model_s=%.6f galton_model_s=%.6f wheel_n=%d galton_n=%d "
                  "rss_start_kb=%ld rss_windows_kb=%ld rss_cycles50_kb=%ld rss_cycles100_kb=%ld\n",
                  f.wheelSeconds, f.galtonSeconds, f.wheelModelSeconds, f.galtonModelSeconds, f.wheelRepetitions,
                  f.galtonBalls, f.rssStartKb, f.rssWindowsKb, f.rssCycles50Kb, f.rssCycles100Kb);
    return line;
}

}  // namespace zenoval
