#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "distributions/NormalDraw.h"
#include "bench_fill.h"
#include "toolkit/Canvas.h"
#include "toolkit/FloodFill.h"
#include "toolkit/FormulaText.h"

using namespace zenoval;

namespace {

NormalState ShadedChoiceSix() {
    NormalState s;
    s.NormalN = 500;
    s.NormalP = 0.5f;
    NormalRecomputeMuSigma(s);
    s.NormalChoice = 6;
    s.NormalZ1 = -1;
    s.NormalZ2 = 1;
    s.NormalResultValid = true;
    return s;
}

}  // namespace

// One full repaint of the normal graph with the shaded result of choice 6,
// with the window's cache of still layer and shading.
static void NormalGraphRepaint(benchmark::State& state) {
    const NormalState s = ShadedChoiceSix();
    QImage image(NormalGraphSize, QImage::Format_RGB32);
    LayerCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter);
        PaintNormalGraph(canvas, s, &cache);
    }
}
BENCHMARK(NormalGraphRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, normal/1005x560, NormalGraphSize)->Unit(benchmark::kMicrosecond);

// The same picture drawn afresh every time, as a document gets it.
static void NormalGraphDrawnAfresh(benchmark::State& state) {
    const NormalState s = ShadedChoiceSix();
    QImage image(NormalGraphSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Canvas canvas(painter, Medium::Document);
        PaintNormalGraph(canvas, s);
    }
}
BENCHMARK(NormalGraphDrawnAfresh)->Unit(benchmark::kMicrosecond);

// The flood fill alone: the area of choice 6 in the drawn picture.
static void NormalFloodFill(benchmark::State& state) {
    NormalState s = ShadedChoiceSix();
    s.NormalResultValid = false;
    QImage picture(NormalGraphSize, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        Canvas canvas(painter, Qt::white);
        PaintNormalGraph(canvas, s);
        s.NormalResultValid = true;
        DrawNormalBoundLines(canvas, s, 50, 5, 510, 930);
    }
    const QRgb apricot = Rgb::Apricot.rgb();
    std::size_t spans = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = picture.copy();
        state.ResumeTiming();
        spans = FloodFill(image, QPoint(633, 513), qRgb(255, 255, 255), apricot).size();
        benchmark::DoNotOptimize(spans);
    }
    state.counters["spans"] = static_cast<double>(spans);
}
BENCHMARK(NormalFloodFill)->Unit(benchmark::kMicrosecond);
