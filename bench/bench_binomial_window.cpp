#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "bench_fill.h"
#include "distributions/BinomialDraw.h"
#include "distributions/BinomialWindow.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/LayerCache.h"
#include "frame/Widgets.h"

using namespace zenoval;

// One full repaint of the graph with the curve and a highlighted event;
// argument 1 without the curve's kept runs.
static void BinomialGraphRepaint(benchmark::State& state) {
    BinomialState s;
    s.BinomialN = 100;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    s.CurveVisible = true;
    s.BinomialResultValid = true;
    s.BinomialChoice = 7;
    s.BinomialLower = 40;
    s.BinomialUpper = 60;
    QImage image(BinomialGraphSize, QImage::Format_RGB32);
    LayerCache still;  // kept by the paint box between repaints, as on the screen
    still.KeepCurves(state.range(0) == 0);
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        PaintBinomialGraph(canvas, s, &still);
    }
}
BENCHMARK(BinomialGraphRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, 1005x560, BinomialGraphSize)->Unit(benchmark::kMicrosecond);

// Dragging scrN from 20 to 100, with the window repainted after each move.
static void BinomialScrollSweep(benchmark::State& state) {
    BinomialWindow window;
    window.onActivated();
    window.show();
    QApplication::processEvents();
    window.onCurveToggled();
    for (auto _ : state) {
        for (int n = 20; n <= 100; ++n) {
            window.nBar->setValue(n);
            window.graphBox->repaint();
        }
    }
    state.counters["moves"] = benchmark::Counter(81 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BinomialScrollSweep)->Unit(benchmark::kMillisecond);

// The sweep's counterpart: 81 repaints of a box of the graph's size on a
// window of the same size that only fills it.
static void FillWidget(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(1016, 714);
    PaintBox box(&window, QStringLiteral("pntFill"), QRect(QPoint(5, 150), BinomialGraphSize), Qt::white);
    box.onPaint = [](Canvas& c) { c.Painter().fillRect(QRect(QPoint(0, 0), BinomialGraphSize), Qt::white); };
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        for (int n = 20; n <= 100; ++n) box.repaint();
    state.counters["moves"] = benchmark::Counter(81 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(FillWidget)->Name("Fill/81x1005x560/widget")->Unit(benchmark::kMillisecond);
