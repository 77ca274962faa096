#include "RunExport.h"

#include <QFile>
#include <QScrollBar>
#include <QString>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "distributions/BinomialModel.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalModel.h"
#include "distributions/NormalU.h"
#include "export/FileWriter.h"
#include "export/PictureExport.h"
#include "simulations/GluecksradU.h"
#include "simulations/NagelbrettU.h"

namespace zenoval {
namespace {

// p as the windows' scroll bars and dialogs store it.
float Probability(std::int32_t hundredths) { return static_cast<float>(hundredths / 100.0L); }

// Each window is opened as its menu command opens it, then given the values
// the way a person would: the scroll bars, the menu's switches and what the
// dialogs hand back on OK.
template <class Window, class Values>
std::unique_ptr<Window> WithParameters(const Values& e) {
    auto w = std::make_unique<Window>();
    w->FormActivate();
    w->scrN->setValue(e.n);
    w->scrP->setValue(e.pPercent);
    return w;
}

std::unique_ptr<ModuleWindow> Window(const BinomialExport& e) {
    auto w = WithParameters<TfrmBinomial>(e);
    if (e.curve) w->VerteilungskurveClick();
    if (e.event) w->TakeEvent(WithAcceptedEvent(w->State(), e.event->choice, e.event->lower, e.event->upper));
    return w;
}

std::unique_ptr<ModuleWindow> Window(const NormalExport& e) {
    auto w = WithParameters<TfrmNormal>(e);
    if (e.event) w->TakeEvent(WithAcceptedEvent(w->State(), e.event->choice, e.event->lower, e.event->upper));
    return w;
}

std::unique_ptr<ModuleWindow> Window(const TransitionExport& e) {
    auto w = WithParameters<TfrmBinomialNormal>(e);
    w->pntVClick(e.view - 1);
    if (e.curve) w->VerteilungskurveClick();
    return w;
}

std::unique_ptr<ModuleWindow> Window(const WheelExport& e) {
    auto w = std::make_unique<TfrmGluecksrad>();
    w->FormActivate();
    WheelSettings settings = w->Settings();
    settings.SectorAngle = e.angle;
    settings.WheelSpins = static_cast<std::uint8_t>(e.spins);
    settings.ShowDistribution = e.curve;
    w->AnswerStartValues({settings, e.repetitions});
    w->RunWhole();
    return w;
}

std::unique_ptr<ModuleWindow> Window(const GaltonExport& e) {
    auto w = std::make_unique<TfrmNagelbrett>();
    w->FormActivate();
    GaltonValues values = w->Values();
    values.PinRows = e.rows;
    values.RightProbability = Probability(e.pPercent);
    values.ShowCoefficients = e.coefficients;
    w->TakeStartValues({values, e.repetitions});
    w->RunWhole();
    return w;
}

FormFile FileKind(ExportFormat format) {
    switch (format) {
        case ExportFormat::Pdf: return FormFile::Pdf;
        case ExportFormat::Svg: return FormFile::Svg;
        case ExportFormat::Png: return FormFile::Png;
        case ExportFormat::Jpeg:
        case ExportFormat::Csv: break;
    }
    return FormFile::Jpeg;
}

}  // namespace

int RunExport(const ExportRequest& request) {
    const std::unique_ptr<ModuleWindow> window =
        std::visit([](const auto& values) { return Window(values); }, request.settings);
    // The name as the file system has it, whatever its bytes.
    const QString path = PathFromNative(QByteArray::fromStdString(request.path));
    QString error = QStringLiteral("Das Fenster kann nichts speichern.");
    bool written = false;
    if (window->Exporter() && request.format == ExportFormat::Csv) {
        if (const std::optional<CsvTable> table = window->CsvExport())
            written = window->Exporter()->WriteTable(*table, path, &error);
        else
            error = QStringLiteral("Das Fenster zeigt keine Tabelle.");
    } else if (window->Exporter()) {
        written = window->Exporter()->WriteForm(FileKind(request.format), path, &error);
    }
    if (written) return 0;
    // One line: the reason's own line break becomes a space.
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", TerminalLine(reason).c_str());
    return 1;
}

}  // namespace zenoval
