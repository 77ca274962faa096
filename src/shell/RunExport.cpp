#include "RunExport.h"
#include <QCoreApplication>

#include <QFile>
#include <QScrollBar>
#include <QString>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialModel.h"
#include "distributions/BinomialNormalDraw.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalModel.h"
#include "distributions/NormalU.h"
#include "export/FileWriter.h"
#include "export/PictureExport.h"
#include "simulations/GluecksradU.h"
#include "simulations/NagelbrettU.h"
#include "toolkit/Canvas.h"
#include "toolkit/Random.h"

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

// The graph box of a module's window, by its name.
const char* GraphBoxName(StartModule module, FigurePart part) {
    switch (module) {
        case StartModule::Gluecksrad: return part == FigurePart::Table ? "pntTab" : "pntGraf";
        case StartModule::Nagelbrett: return "pntTab";
        case StartModule::Binomial:
        case StartModule::Uebergang:
        case StartModule::Normal: break;
    }
    return "pntGrafik";
}

// A widget drawn onto any painter by its own paint routine.
FigureDraw WidgetDraw(const QWidget* widget) {
    return [widget](QPainter& painter, Medium medium) {
        auto* drawn = const_cast<QWidget*>(widget);
        const RenderMediumScope drawnFor(drawn, medium);
        const PictureScope inPicture(drawn);
        drawn->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
}

double Millimetres(const std::optional<FigureLength>& length, int dpi) {
    return length ? length->Inches(dpi) * 25.4 : 0.0;
}

}  // namespace

std::unique_ptr<ModuleWindow> ExportWindow(const ExportRequest& request) {
    SeedOverride() = request.seed;
    return std::visit([](const auto& values) -> std::unique_ptr<ModuleWindow> { return Window(values); },
                      request.settings);
}

namespace {
// The distributions' graphs laid out at any size by their picture routines.
FigureLayoutDraw LayoutDraw(const ModuleWindow& window, KRange range) {
    const auto paint = [](auto body) {
        return [body](QPainter& painter, Medium medium, QSize size) {
            painter.fillRect(QRect(QPoint(), size), Qt::white);
            Canvas canvas(painter, medium, Qt::white);
            body(canvas, size);
        };
    };
    if (const auto* binomial = dynamic_cast<const TfrmBinomial*>(&window))
        return paint([state = binomial->State(), range](Canvas& canvas, QSize size) {
            PaintBinomialGraph(canvas, state, nullptr, range, BinomialFrameOf(size));
        });
    if (const auto* transition = dynamic_cast<const TfrmBinomialNormal*>(&window))
        return paint([state = transition->State(), view = transition->View(), range](Canvas& canvas, QSize size) {
            PaintTransitionGraph(canvas, state, view, nullptr, range, size);
        });
    if (const auto* normal = dynamic_cast<const TfrmNormal*>(&window))
        return paint([state = normal->State()](Canvas& canvas, QSize size) {
            PaintNormalGraph(canvas, state, nullptr, NormalFrameOf(size));
        });
    return {};
}
}  // namespace

ExportFigure FigureOf(const ModuleWindow& window, const ExportRequest& request) {
    if (!request.figure.graphOnly) return {WidgetDraw(window.Client()), window.Client()->size(), {}};
    KRange range;
    if (const std::optional<KAxisRange> r = request.figure.kRange) range = {r->from, r->to};
    const FigureLayoutDraw drawAt = LayoutDraw(window, range);
    if (!range.Whole() && drawAt) {
        const QSize own = dynamic_cast<const TfrmBinomial*>(&window) ? BinomialGraphSize : TransitionGraphSize;
        return {[drawAt, own](QPainter& painter, Medium medium) { drawAt(painter, medium, own); }, own, drawAt};
    }
    const QWidget* box = window.findChild<QWidget*>(QString::fromLatin1(GraphBoxName(request.module, request.figure.part)));
    if (!box) return {WidgetDraw(window.Client()), window.Client()->size(), {}};
    return {WidgetDraw(box), box->size(), drawAt};
}

ExportFigure FigureLaidOut(const ExportFigure& figure, QSizeF millimetres) {
    if (!figure.drawAt) return figure;
    const QSize size = FigureLayoutSize(figure.logical, millimetres);
    if (size == figure.logical) return figure;
    const FigureLayoutDraw drawAt = figure.drawAt;
    return {[drawAt, size](QPainter& painter, Medium medium) { drawAt(painter, medium, size); }, size, drawAt};
}

FigureGeometry GeometryOf(QSize logical, const FigureOptions& options) {
    FigureGeometry g;
    g.logical = logical;
    g.dpi = options.dpi;
    g.millimetres =
        FigureMillimetres(logical, Millimetres(options.width, options.dpi), Millimetres(options.height, options.dpi));
    return g;
}

int RunExport(const ExportRequest& request) {
    const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
    // The name as the file system has it, whatever its bytes.
    const QString path = PathFromNative(QByteArray::fromStdString(request.path));
    QString error = QCoreApplication::translate("RunExport", "Das Fenster kann nichts speichern.");
    bool written = false;
    if (request.figure.graphOnly) {
        const ExportFigure own = FigureOf(*window, request);
        FigureGeometry g = GeometryOf(own.logical, request.figure);
        const ExportFigure figure = request.figure.width || request.figure.height ? FigureLaidOut(own, g.millimetres) : own;
        g.logical = figure.logical;
        written = WriteFigure(FileKind(request.format), figure.draw, g, window->windowTitle(), path, &error);
    } else if (window->Exporter() && request.format == ExportFormat::Csv) {
        if (const std::optional<CsvTable> table = window->CsvExport())
            written = window->Exporter()->WriteTable(*table, path, &error);
        else
            error = QCoreApplication::translate("RunExport", "Das Fenster zeigt keine Tabelle.");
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
