// The transition window: full repaints of its three views with the curve on,
// and dragging scrN over its whole range with a repaint after each move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "bench_fill.h"
#include "distributions/TransitionDraw.h"
#include "distributions/TransitionWindow.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/LayerCache.h"

using namespace zenoval;

static void TransitionRepaint(benchmark::State& state) {
    TransitionState s;
    s.TransitionN = 100;
    s.TransitionP = 0.5f;
    s.TransitionCentreX = TransitionCentreColumn;
    s.TransitionCurveVisible = true;
    TransitionRefresh(s);
    const auto view = static_cast<TransitionView>(state.range(0));
    QImage image(TransitionGraphSize, QImage::Format_RGB32);
    LayerCache still;  // kept by the paint box between repaints, as on the screen
    still.KeepCurves(state.range(1) == 0);  // 1: without the curve's kept runs
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        PaintTransitionGraph(canvas, s, view, &still);
    }
}
BENCHMARK(TransitionRepaint)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, transition, TransitionGraphSize)->Unit(benchmark::kMicrosecond);

static void TransitionScrollSweep(benchmark::State& state) {
    TransitionWindow window;
    window.onActivated();
    window.show();
    QApplication::processEvents();
    window.onViewBoxClicked(static_cast<int>(state.range(0)) - 1);
    window.onCurveToggled();
    constexpr int moves = 71;
    for (auto _ : state) {
        for (int n = 30; n <= 100; ++n) {
            window.nBar->setValue(n);
            window.graphBox->repaint();
        }
    }
    state.counters["per_move"] =
        benchmark::Counter(moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    window.close();
}
BENCHMARK(TransitionScrollSweep)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
