#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialU.h"
#include "toolkit/Canvas.h"
#include "toolkit/FontU.h"
#include "frame/Widgets.h"

using namespace zenoval;

// One full repaint of the graph with the curve and a highlighted event.
static void BinomialGraphRepaint(benchmark::State& state) {
    InitPalette();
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
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        PaintBinomialGraph(canvas, s);
    }
}
BENCHMARK(BinomialGraphRepaint)->Unit(benchmark::kMicrosecond);

// Dragging scrN from 20 to 100, with the window repainted after each move.
static void BinomialScrollSweep(benchmark::State& state) {
    TfrmBinomial window;
    window.FormActivate();
    window.show();
    QApplication::processEvents();
    Binomial().CurveVisible = true;
    for (auto _ : state) {
        for (int n = 20; n <= 100; ++n) {
            window.scrN->setValue(n);
            window.pntGrafik->repaint();
        }
    }
    state.counters["moves"] = benchmark::Counter(81 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BinomialScrollSweep)->Unit(benchmark::kMillisecond);
