// The Galton board's animation: one step of the ball (composed over the board
// and copied into the window's picture), the same step shown on the screen at
// once (as with a delay), and a whole run of 1000 balls through 10 rows
// without delay, every step drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QWindow>

#include "bench_run.h"
#include "frame/RunController.h"
#include "bench_fill.h"
#include "frame/Widgets.h"
#include "simulations/GaltonDraw.h"
#include "simulations/GaltonModel.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

// A shown window with start values R = 10, p = 0.5, N balls.
void Prepare(GaltonWindow& window, std::int32_t balls) {
    window.onActivated();
    window.show();
    // The window on the screen (its activation has asked for start values).
    const QDeadlineTimer deadline(5000);
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QApplication::processEvents();
    QApplication::processEvents();
    window.TakeStartValues({GaltonValues{10, 0.5f, true, 0}, balls});
    QApplication::processEvents();
}

}  // namespace

// Compose the 25 x 25 square and copy it into the picture (shown at the next
// pass of the event loop).
static void GaltonAnimationStep(benchmark::State& state) {
    GaltonWindow window;
    Prepare(window, 100);
    int s = 0;
    for (auto _ : state) {
        window.DrawBall();
        // Back and forth across the board, as a run moves it.
        ++s;
        const_cast<GaltonBoard&>(window.Board()).BallX += (s / 100) % 2 ? -1 : 1;
    }
    QApplication::processEvents();
}
BENCHMARK(GaltonAnimationStep)->Unit(benchmark::kMicrosecond);

// The same step brought to the screen at once, as a run with a delay does.
static void GaltonAnimationStepShown(benchmark::State& state) {
    GaltonWindow window;
    Prepare(window, 100);
    int s = 0;
    for (auto _ : state) {
        window.DrawBall();
        window.boardBox->repaint(BallSquareRect(window.Board()));
        ++s;
        const_cast<GaltonBoard&>(window.Board()).BallX += (s / 100) % 2 ? -1 : 1;
    }
}
BENCHMARK(GaltonAnimationStepShown)->Unit(benchmark::kMicrosecond);

// 1000 balls, R = 10, delay 0: 208 drawn steps and a table repaint per ball.
static void GaltonRun1000Balls(benchmark::State& state) {
    EngineRandom random(7);
    SetRandomSource(&random);
    GaltonWindow window;
    Prepare(window, 1000);
    for (auto _ : state) RunToEnd(window);
    state.counters["balls"] = benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    window.onDeactivated();
    SetRandomSource(nullptr);
}
BENCHMARK(GaltonRun1000Balls)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A full repaint of the board's paint box after a run of 200 balls (R = 10,
// coefficients shown), beside a fill of the same area; argument 0 from the
// still parts kept as the window keeps them (board, coefficients, table
// frame), 1 with all of it drawn on every repaint but the pins.
static void GaltonBoardRepaint(benchmark::State& state) {
    GaltonBoard b;
    b.PinRows = 10;
    b.RightProbability = 0.5f;
    b.ShowCoefficients = true;
    b.Balls = 200;
    ResetBall(b);
    EngineRandom random(3);
    RunGaltonBoard(b, random, GaltonRunSteps{[] {}, [] {}, [] {}, [](std::int32_t) { return true; }});
    const QColor grey(239, 239, 239);
    const QImage snapshot = MakeBoardSnapshot(b, grey, 1);
    const BallSprite sprite = SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), 1);
    const QImage kept = MakeGaltonStill(GaltonStillKeyOf(b, grey, 1));
    const bool fromKept = state.range(0) == 0;
    QImage image(GaltonBoxWidth, GaltonBoxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), grey);
        if (fromKept)
            DrawGaltonPicture(p, b, snapshot, kept, sprite);
        else
            DrawGaltonPicture(p, b, snapshot, sprite);
    }
}
BENCHMARK(GaltonBoardRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, galton/1005x609, QSize(GaltonBoxWidth, GaltonBoxHeight))->Unit(benchmark::kMicrosecond);
