// The time a step of a run takes with a delay: the wheel's repetition and the
// Galton ball's move at delays 1, 5 and 20 ms, in a shown window on the
// platform of QT_QPA_PLATFORM (run it under Xvfb for the x11 figures). Each
// run is started the way its menu item starts it and timed until it has
// ended; the figure is the run's time divided by its steps.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>

#include "bench_run.h"
#include "frame/RunController.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonWindow.h"
#include "simulations/Repetitions.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

void ShowOnScreen(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(3000);
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

template <class Window>
double TimedRun(Window& window) {
    QElapsedTimer clock;
    clock.start();
    RunToEnd(window);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EngineRandom random(1);
    SetRandomSource(&random);
    {
        WheelWindow wheel;
        ShowOnScreen(wheel);
        for (const int delay : {1, 5, 20}) {
            const int N = delay == 20 ? 100 : 400;
            wheel.TakeStartValues({WheelSettings{180, 20, false, static_cast<std::uint8_t>(delay)}, N});
            const double ms = TimedRun(wheel);
            std::printf("wheel delay %2d ms: %.3f ms per repetition (%d repetitions)\n", delay, ms / N, N);
        }
    }
    {
        GaltonWindow galton;
        ShowOnScreen(galton);
        for (const int delay : {1, 5, 20}) {
            const int balls = MinRepetitions, rows = 1;
            galton.TakeStartValues({GaltonValues{rows, 0.5f, false, static_cast<std::uint8_t>(delay)}, balls});
            const double ms = TimedRun(galton);
            const int moves = balls * (EntrySteps + rows * static_cast<int>(StepDX.size()));
            std::printf("galton delay %2d ms: %.3f ms per step (%d steps)\n", delay, ms / moves, moves);
        }
    }
    SetRandomSource(nullptr);
    return 0;
}
