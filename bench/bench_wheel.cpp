#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench_run.h"
#include "bench_fill.h"
#include "frame/RunController.h"
#include "simulations/WheelDraw.h"
#include "simulations/WheelModel.h"
#include "simulations/WheelWindow.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"
#include "toolkit/LayerCache.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

// A wheel of n spins at alpha degrees with its percentages and zero counts.
WheelState StartValues(int n, int alpha) {
    WheelState s;
    s.WheelSpins = static_cast<std::uint8_t>(n);
    s.SectorAngle = alpha;
    s.ShowDistribution = false;
    FillWheelPercent(s);
    ClearCounts(s);
    return s;
}

}  // namespace

// The model alone: repetitions of 20 spins at 180 degrees (the counter gives spins per second).
static void WheelModelSpins(benchmark::State& state) {
    WheelState s;
    s.WheelSpins = 20;
    s.SectorAngle = 180;
    EngineRandom engine(1);
    for (auto _ : state) benchmark::DoNotOptimize(RunRepetition(s, engine));
    state.counters["spins"] = benchmark::Counter(20.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(WheelModelSpins);

// One step of a run: the bar of k into the chart and the four cells into the table.
static void WheelDrawStep(benchmark::State& state) {
    WheelState s = StartValues(20, 180);
    const std::int32_t top = WheelChartMaximum(s, 10000);
    QImage chart(WheelChartSize, QImage::Format_RGB32), table(WheelTableSize, QImage::Format_RGB32);
    chart.fill(Qt::white);
    table.fill(Qt::white);
    std::int32_t i = 0;
    for (auto _ : state) {
        const std::int32_t k = 10;
        ++s.HitCounts[k];
        ++i;
        {
            QPainter p(&chart);
            Canvas canvas(p, Qt::white);
            DrawWheelStepBar(canvas, s, k, top);
        }
        QPainter p(&table);
        Canvas canvas(p, Qt::white);
        DrawWheelStepCells(canvas, s, k, i, 10000);
    }
}
BENCHMARK(WheelDrawStep)->Unit(benchmark::kMicrosecond);

namespace {
// A wheel after 10000 repetitions of 20 spins at 180 degrees, with the curve.
struct WheelAfterRun {
    WheelState s;
    std::int32_t N = 10000, top = 0;
    WheelAfterRun() {
        s.WheelSpins = 20;
        s.SectorAngle = 180;
        s.ShowDistribution = true;
        FillWheelPercent(s);
        ClearCounts(s);
        EngineRandom engine(5);
        for (int i = 0; i < 10000; ++i) RunRepetition(s, engine);
        top = WheelChartMaximum(s, N);
    }
};
}  // namespace

// Full repaints of the table and of the chart, each beside a fill of its
// area; argument 1 repaints the table without its kept layer (all of it
// drawn afresh) and the chart without the curve's kept runs, to show what
// they pay.
static void WheelTableRepaint(benchmark::State& state) {
    const WheelAfterRun run;
    QImage image(WheelTableSize, QImage::Format_RGB32);
    LayerCache still;  // kept by the paint box, as on the screen
    LayerCache* kept = state.range(0) == 0 ? &still : nullptr;
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        Canvas canvas(p, Qt::white);
        PaintWheelTable(canvas, run.s, run.N, run.N, true, kept);
    }
}
BENCHMARK(WheelTableRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, wheel_table/396x586, WheelTableSize)->Unit(benchmark::kMicrosecond);

static void WheelChartRepaint(benchmark::State& state) {
    const WheelAfterRun run;
    QImage image(WheelChartSize, QImage::Format_RGB32);
    LayerCache still;  // kept by the paint box, as on the screen
    still.KeepCurves(state.range(0) == 0);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        Canvas canvas(p, Qt::white);
        PaintWheelChart(canvas, run.s, run.N, run.top, true, &still);
    }
}
BENCHMARK(WheelChartRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, wheel_chart/586x586, WheelChartSize)->Unit(benchmark::kMicrosecond);

// A whole run in the window: N = 10000, n = 20, alpha = 180, no delay, with
// all its drawing and event processing. Target: at most 1 s.
static void WheelWholeRun(benchmark::State& state) {
    WheelWindow window;
    window.show();
    QApplication::processEvents();
    EngineRandom engine(99);
    SetRandomSource(&engine);
    for (auto _ : state) {
        window.TakeStartValues({WheelSettings{180, 20, false, 0}, 10000});
        RunToEnd(window);
        if (window.Run()->CurrentRepetition() != 10000) state.SkipWithError("the run stopped early");
    }
    SetRandomSource(nullptr);
    state.counters["repetitions"] = benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(WheelWholeRun)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
