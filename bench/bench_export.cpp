// Saving a window as a PDF document: the picture drawn afresh onto a PDF in
// memory and written through the safe file routine. The file's size is shown
// as a counter. With ZENOVAL_BENCH_OUT set to a folder the files stay there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include "bench_run.h"
#include "frame/RunController.h"
#include "distributions/BinomialModel.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalModel.h"
#include "distributions/NormalWindow.h"
#include "export/FileWriter.h"
#include "export/PictureExport.h"
#include "simulations/GaltonModel.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

void WritePdfs(benchmark::State& state, const PictureExporter& exporter, const QString& name) {
    QTemporaryDir temporary;
    const QString out = qEnvironmentVariable("ZENOVAL_BENCH_OUT");
    const QString path = (out.isEmpty() ? temporary.path() : out) + QLatin1Char('/') + name;
    QString error;
    for (auto _ : state) {
        const QByteArray bytes = exporter.FormPdf();
        if (bytes.isEmpty() || !WriteFileBytes(bytes, path, &error)) {
            state.SkipWithError(error.isEmpty() ? "no PDF" : error.toLocal8Bit().constData());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

}  // namespace

// The binomial window with n = 100, the curve and a highlighted event shown.
static void PdfBinomialWindow(benchmark::State& state) {
    BinomialWindow window;
    window.onActivated();
    window.show();
    QApplication::processEvents();
    window.nBar->setValue(100);
    window.onCurveToggled();
    BinomialState s = window.State();
    s.BinomialChoice = 6;
    WriteDerivedBounds(6, s);
    s.BinomialResultValid = true;
    window.TakeEvent(s);
    WritePdfs(state, *window.Exporter(), QStringLiteral("Binomialverteilung.pdf"));
}
BENCHMARK(PdfBinomialWindow)->Unit(benchmark::kMillisecond);

// The Galton board after 1000 balls through 10 rows, coefficients shown.
static void PdfGaltonBoard(benchmark::State& state) {
    EngineRandom random(7);
    SetRandomSource(&random);
    GaltonWindow window;
    window.onActivated();
    window.show();
    const QDeadlineTimer deadline(5000);
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && !deadline.hasExpired())
        QApplication::processEvents();
    QApplication::processEvents();
    window.TakeStartValues({GaltonValues{10, 0.5f, true, 0}, 1000});
    RunToEnd(window);
    QApplication::processEvents();
    WritePdfs(state, *window.Exporter(), QStringLiteral("Galtonbrett.pdf"));
    window.onDeactivated();
    SetRandomSource(nullptr);
}
BENCHMARK(PdfGaltonBoard)->Unit(benchmark::kMillisecond);

// The normal distribution window with the area of choice 6 shaded: the shading
// is a clip region of one run per pixel row.
static void PdfNormalWindowShaded(benchmark::State& state) {
    NormalWindow window;
    window.onActivated();
    window.show();
    QApplication::processEvents();
    NormalState s = window.State();
    s.NormalChoice = 6;
    s.NormalZ1 = FixedZ1(6);
    s.NormalZ2 = FixedZ2(6);
    s.NormalResultValid = true;
    window.TakeEvent(s);
    WritePdfs(state, *window.Exporter(), QStringLiteral("Normalverteilung.pdf"));
}
BENCHMARK(PdfNormalWindowShaded)->Unit(benchmark::kMillisecond);
