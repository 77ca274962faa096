/*
 * Times drawing work without a window on the screen: the start window's paint, six text routines
 * one by one, and the making of the start picture. The paints go into a QImage held in memory, so
 * no event loop takes part. The start window's paint is registered beside a fill of the same size,
 * to be read against it. The last benchmark ends in a QPixmap, which needs the application that
 * main creates before the benchmarks run.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QPainter>

#include "bench_fill.h"
#include "export/JpegWriter.h"
#include "shell/StartPaint.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisMapping.h"
#include "toolkit/KeyFigureWriting.h"

using namespace zenoval;

static void StartWindowPaint(benchmark::State& state) {
    QImage image(StartClientSize, QImage::Format_RGB32);
    QImage picture(StartPictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        // Made anew in each pass, so the painter's start and end are timed too, as they are in
        // Fill.
        QPainter painter(&image);
        PaintStartWindow(painter, 1024, 760);
        painter.drawImage(125, 192, picture);  // the picture control paints itself over it
    }
}
BENCHMARK(StartWindowPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, 1016x714, StartClientSize)->Unit(benchmark::kMicrosecond);

// `which` must match the number in the registrations below; any number outside 0 to 4 lands in the
// last case. Painter and canvas stay open across the passes, so only the text call and the switch
// are timed.
static void Renderer(benchmark::State& state, int which) {
    QImage image(600, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter);
    const AxisMapping mapping = MakeAxisMapping(-20, 20, -10, 10, 0, 600, 0, 80);
    const QString formula = QStringLiteral("P(~m – 2·~s ~£ H ~£ ~m + 2·~s)");
    for (auto _ : state) {
        switch (which) {
            case 0: DrawFormula(canvas, QStringLiteral("z!1 = –1,00 f^2 k!2"), 5, 30, Qt::black, 12, true); break;
            case 1: DrawSymbolFormula(canvas, formula, 5, 30, Qt::black, 12, true); break;
            // Only measures and draws nothing, so its result is kept from being optimised away.
            case 2: benchmark::DoNotOptimize(FormulaWidth(canvas, formula, 12, true)); break;
            case 3: DrawFormulaAt(canvas, mapping, QStringLiteral("Binomial– und Normalverteilung"), Qt::white, 0, 7, 24, true); break;
            case 4: DrawKeyFigureLabel(canvas, QStringLiteral("Varianz ( !s^2 )"), 5, 30, Qt::black, 12, true); break;
            default: DrawKeyFigureFormula(canvas, 5, 40, Qt::black, QStringLiteral("#m = 12.34*#Ö2-1"), 12); break;
        }
    }
}
BENCHMARK_CAPTURE(Renderer, DrawFormula, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer, DrawSymbolFormula, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer, FormulaWidth, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer, DrawFormulaAt, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer, DrawKeyFigureLabel, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer, DrawKeyFigureFormula, 5)->Unit(benchmark::kMicrosecond);

// The start window's picture as the window makes it: drawn at the screen's
// pixel ratio (argument: twice the ratio). Argument 0 decodes a 1x JPEG of
// the picture instead, the way the window got it when it shipped one.
static void StartPictureMade(benchmark::State& state) {
    // Argument 2 gives ratio 1 and 4 gives 2.
    const qreal ratio = state.range(0) / 2.0;
    QByteArray stored;
    if (ratio == 0) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("start.jpg"));
        QString error;
        QFile file(path);
        if (!WriteJpeg(DrawAtPixelRatio(StartPictureSize, 1, DrawStartPicture), path, &error, 200) ||
            !file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot write the JPEG");
            return;
        }
        // Held in memory, so the timed loop reads no file and the folder can go at the end of this
        // block.
        stored = file.readAll();
    }
    for (auto _ : state) {
        const QImage image = ratio == 0 ? ReadJpeg(stored) : DrawAtPixelRatio(StartPictureSize, ratio, DrawStartPicture);
        benchmark::DoNotOptimize(QPixmap::fromImage(image));
    }
}
BENCHMARK(StartPictureMade)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
