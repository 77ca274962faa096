/*
 * Writes one module's picture or table to a file, as a command-line request describes it.
 * RunExport takes one of two ways: a graph alone or a CSV table comes from ExportFigures, which
 * computes a state from the request without a window, while a whole window's picture comes from
 * ExportWindow, which builds the real window and sets it up. Both ways choose their code by the
 * type held in request.settings, so each module appears once in FiguresMaker and once among the
 * Window overloads. The two must set the same values, or the graph alone and the window would
 * differ.
 */
#include "RunExport.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QString>
#include <cstdio>
#include <memory>

#include "distributions/BinomialFigure.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalFigure.h"
#include "distributions/NormalWindow.h"
#include "distributions/TransitionFigure.h"
#include "export/FileWriter.h"
#include "export/PictureExport.h"
#include "simulations/GaltonFigure.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonWindow.h"
#include "simulations/WheelFigure.h"
#include "toolkit/Canvas.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/Language.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

// p as the windows' scroll bars and dialogs store it.
float Probability(std::int32_t hundredths) { return static_cast<float>(hundredths / 100.0L); }

// Without a range in the request the default KRange is returned.
KRange RangeOf(const ExportRequest& request) {
    if (const std::optional<KAxisRange> r = request.figure.kRange) return {r->from, r->to};
    return {};
}

// ---- The states, as each window takes the values ----------------------
// Each window starts from its activation's values, then its scroll bars move
// to n and p (each move computing afresh), its menu's switches are turned
// and its dialogs' answers taken.

BinomialState StateOf(const BinomialExport& e) {
    BinomialState s;
    s.BinomialN = 40;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    // n moves before p, in the same order as WithParameters moves the bars.
    s.BinomialN = e.n;
    BinomialRefresh(s);
    // An exact p takes precedence over the hundredths, but the state holds it only as a float;
    // BinomialOptionsOf passes the unrounded value on beside it.
    s.BinomialP = e.exactP ? static_cast<float>(e.exactP->Value()) : Probability(e.pPercent);
    BinomialRefresh(s);
    s.CurveVisible = e.curve;
    // Last, because the event is accepted against the state with its final n and p.
    if (e.event) s = WithAcceptedEvent(s, e.event->choice, e.event->lower, e.event->upper);
    return s;
}

NormalState StateOf(const NormalExport& e) {
    NormalState s;
    s.NormalN = e.n;
    s.NormalP = e.exactP ? static_cast<float>(e.exactP->Value()) : Probability(e.pPercent);
    // Needs n and p set, and has to run before the event is taken over, which gets the whole
    // state.
    NormalRecomputeMuSigma(s);
    if (e.event) s = WithAcceptedEvent(s, e.event->choice, e.event->lower, e.event->upper);
    return s;
}

TransitionState StateOf(const TransitionExport& e) {
    TransitionState s;
    if (e.exactP) {
        // Laid out to its numbers: n up to 1000, whose table the figure
        // computes itself.
        s.TransitionN = e.n;
        // This branch does not call TransitionRefresh; it only recomputes mu and sigma after n and
        // p are set.
        s.TransitionP = static_cast<float>(e.exactP->Value());
        s.TransitionCentreX = TransitionCentreColumn;
        TransitionRecomputeMuSigma(s);
        s.TransitionCurveVisible = e.curve;
        return s;
    }
    s.TransitionN = 50;
    s.TransitionP = 0.5f;
    s.TransitionCentreX = TransitionCentreColumn;
    TransitionRefresh(s);
    s.TransitionN = e.n;
    TransitionRefresh(s);
    s.TransitionP = Probability(e.pPercent);
    TransitionRefresh(s);
    s.TransitionCurveVisible = e.curve;
    return s;
}

// The start-values dialogs' answers: the settings they begin with, changed.
WheelSettings SettingsOf(const WheelExport& e) {
    WheelSettings settings;
    settings.SectorAngle = e.angle;
    // The spins are stored in a single byte, so the request has to keep them at 255 or below.
    settings.WheelSpins = static_cast<std::uint8_t>(e.spins);
    settings.ShowDistribution = e.curve;
    return settings;
}

GaltonValues ValuesOf(const GaltonExport& e) {
    GaltonValues values;
    // The one value set here that does not come from the request.
    values.StepDelay = 1;
    values.PinRows = e.rows;
    values.RightProbability = Probability(e.pPercent);
    values.ShowCoefficients = e.coefficients;
    return values;
}

// p as a caption writes it: a fraction as given, a decimal as the language writes it.
QString PText(const std::optional<ExactProbability>& p) {
    // An empty text means that no exact p was given.
    if (!p) return {};
    if (p->fraction) return QStringLiteral("%1/%2").arg(p->numerator).arg(p->denominator);
    // Six decimals, then the trailing zeros go: 0.25 becomes "0.250000" and then "0.25".
    QString text = QString::number(static_cast<double>(p->Value()), 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    // A whole number loses its point as well: 1 becomes "1.000000", "1." and then "1". The
    // language's separator is put in only afterwards, because this test looks for a point.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

// The visitor for ExportFigures, with one overload per kind of settings. It holds the request by
// reference and so must not outlive it.
struct FiguresMaker {
    const ExportRequest& request;
    std::unique_ptr<ModuleFigures> operator()(const BinomialExport& e) const {
        // A comparison replaces the single figure: only the n and p of each series are used, not
        // the event, the curve or the figure options.
        if (!e.compare.empty()) {
            std::vector<ComparedSeries> series;
            for (const ComparedBinomial& one : e.compare)
                series.push_back(ComparedSeriesOf(
                    one.n, one.p.Value(), QCoreApplication::translate("RunExport", "n = %1, p = %2").arg(one.n).arg(PText(one.p))));
            return std::make_unique<BinomialComparisonFigure>(std::move(series));
        }
        return std::make_unique<BinomialFigure>(StateOf(e), BinomialOptionsOf(request));
    }
    std::unique_ptr<ModuleFigures> operator()(const NormalExport& e) const {
        return std::make_unique<NormalFigure>(StateOf(e), NormalFigureOptions{request.figure.fitAxes, request.figure.hideResult, PText(e.exactP)});
    }
    std::unique_ptr<ModuleFigures> operator()(const TransitionExport& e) const {
        TransitionFigureOptions o;
        o.range = RangeOf(request);
        o.fit = request.figure.fitAxes;
        if (e.exactP) {
            // The state rounds p to a float, so the figure gets the value itself and its caption
            // text through the options.
            o.p = e.exactP->Value();
            o.pText = PText(e.exactP);
        }
        // The view is counted from 1, as the window's overload shows by subtracting 1 for its box.
        return std::make_unique<TransitionFigure>(StateOf(e), static_cast<TransitionView>(e.view), o);
    }
    std::unique_ptr<ModuleFigures> operator()(const WheelExport& e) const {
        // The seed is handed over as an argument here, whereas ExportWindow sets it through
        // SeedOverride().
        return std::make_unique<WheelFigure>(WheelRunOf(SettingsOf(e), e.repetitions, request.seed));
    }
    std::unique_ptr<ModuleFigures> operator()(const GaltonExport& e) const {
        return std::make_unique<GaltonFigure>(GaltonRunOf(ValuesOf(e), e.repetitions, request.seed));
    }
};

}  // namespace

// Stands between two unnamed namespaces because it is visible to other files, while FiguresMaker
// above uses it too.
BinomialFigureOptions BinomialOptionsOf(const ExportRequest& request) {
    BinomialFigureOptions o;
    o.range = RangeOf(request);
    o.fit = request.figure.fitAxes;
    o.cumulative = request.figure.part == FigurePart::Cumulative;
    o.hideResult = request.figure.hideResult;
    // For another module's settings get_if gives null, and for hundredths exactP is empty; p and
    // its text then keep their defaults.
    if (const auto* e = std::get_if<BinomialExport>(&request.settings); e && e->exactP) {
        o.p = e->exactP->Value();
        o.pText = PText(e->exactP);
    }
    return o;
}

namespace {

// ---- The windows, for the whole window's picture ------------------------

// Each window is opened as its menu command opens it, then given the values
// the way a person would: the scroll bars, the menu's switches and what the
// dialogs hand back on OK.
template <class Window, class Values>
std::unique_ptr<Window> WithParameters(const Values& e) {
    // For windows with an n bar and a p bar. The bar takes whole hundredths, so only pPercent is
    // read here and not an exact p.
    auto w = std::make_unique<Window>();
    w->onActivated();
    w->nBar->setValue(e.n);
    w->pBar->setValue(e.pPercent);
    return w;
}

std::unique_ptr<ModuleWindow> Window(const BinomialExport& e) {
    auto w = WithParameters<BinomialWindow>(e);
    // This toggles rather than sets, so it relies on the curve being off after activation.
    if (e.curve) w->onCurveToggled();
    // Reads the window's state after the bars and the curve have changed it, so the event is taken
    // with the n and p asked for.
    if (e.event) w->TakeEvent(WithAcceptedEvent(w->State(), e.event->choice, e.event->lower, e.event->upper));
    return w;
}

std::unique_ptr<ModuleWindow> Window(const NormalExport& e) {
    auto w = WithParameters<NormalWindow>(e);
    if (e.event) w->TakeEvent(WithAcceptedEvent(w->State(), e.event->choice, e.event->lower, e.event->upper));
    return w;
}

std::unique_ptr<ModuleWindow> Window(const TransitionExport& e) {
    auto w = WithParameters<TransitionWindow>(e);
    // The boxes count from 0 and the request's views from 1, so view 1 clicks box 0.
    w->onViewBoxClicked(e.view - 1);
    if (e.curve) w->onCurveToggled();
    return w;
}

std::unique_ptr<ModuleWindow> Window(const WheelExport& e) {
    auto w = std::make_unique<WheelWindow>();
    w->onActivated();
    // Starts from the window's own settings, so whatever the request does not name stays as
    // activation left it.
    WheelSettings settings = w->Settings();
    settings.SectorAngle = e.angle;
    settings.WheelSpins = static_cast<std::uint8_t>(e.spins);
    settings.ShowDistribution = e.curve;
    w->AnswerStartValues({settings, e.repetitions});
    // The start values must be in place first, since the run uses them.
    w->RunWhole();
    return w;
}

std::unique_ptr<ModuleWindow> Window(const GaltonExport& e) {
    auto w = std::make_unique<GaltonWindow>();
    w->onActivated();
    GaltonValues values = w->Values();
    values.PinRows = e.rows;
    values.RightProbability = Probability(e.pPercent);
    values.ShowCoefficients = e.coefficients;
    // Handed over before RunWhole, as for the wheel.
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
        // CSV does not get this far, because WriteFromFigures returns before it asks for a kind.
        // It is listed so that the switch names each format without a default.
        case ExportFormat::Csv: break;
    }
    return FormFile::Jpeg;
}

// A widget drawn onto any painter by its own paint routine.
FigureDraw WidgetDraw(const QWidget* widget, DocumentScheme scheme) {
    // Holds the widget by plain pointer, so the widget must still exist whenever the picture is
    // drawn.
    return [widget, scheme](QPainter& painter, Medium medium) {
        // QWidget::render is not const, though the callers hold the widget as const.
        auto* drawn = const_cast<QWidget*>(widget);
        // Both scopes last until the lambda returns, so the rendering below happens inside them.
        const RenderMediumScope drawnFor(drawn, medium, scheme);
        const PictureScope inPicture(drawn);
        drawn->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
}

double Millimetres(const std::optional<FigureLength>& length, int dpi) {
    // 0 stands for a side that was not given. Two inches give 50.8 mm.
    return length ? length->Inches(dpi) * 25.4 : 0.0;
}

std::string OneLine(QString error) {
    // One line: the reason's own line break becomes a space.
    return error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
}

}  // namespace

std::unique_ptr<ModuleFigures> ExportFigures(const ExportRequest& request) {
    return std::visit(FiguresMaker{request}, request.settings);
}

ModulePart PartOf(const ExportRequest& request) {
    // The table can be drawn as a part for the wheel only; a request for it from another module
    // gives the graph.
    return request.module == StartModule::Wheel && request.figure.part == FigurePart::Table ? ModulePart::Table
                                                                                                 : ModulePart::Graph;
}

std::unique_ptr<ModuleWindow> ExportWindow(const ExportRequest& request) {
    // Set before the window is built, because the simulation windows run to their end inside
    // Window(). It stays set after this function returns.
    SeedOverride() = request.seed;
    // The overload is chosen at compile time for each kind of settings, so a new kind without its
    // own Window function does not compile.
    return std::visit([](const auto& values) -> std::unique_ptr<ModuleWindow> { return Window(values); },
                      request.settings);
}

ExportFigure FigureOf(std::shared_ptr<const ModuleFigures> figures, const ExportRequest& request) {
    const ModulePart part = PartOf(request);
    const DocumentScheme scheme = request.figure.scheme;
    FigureLayoutDraw drawAt;
    // drawAt stays empty for a part that has only its own fixed size, and FigureLaidOut takes that
    // as the sign to leave the figure alone.
    if (figures->CanLayOut(part))
        drawAt = [figures, part, scheme](QPainter& painter, Medium medium, QSize size) {
            figures->Draw(painter, medium, part, size, scheme);
        };
    // Both lambdas copy the shared pointer, so the returned figure keeps its module figures alive
    // by itself.
    return {[figures, part, scheme](QPainter& painter, Medium medium) { figures->Draw(painter, medium, part, scheme); },
            figures->OwnSize(part), drawAt};
}

ExportFigure FigureOf(const ModuleWindow& window, const ExportRequest& request) {
    // This figure draws the live widget, so the window has to outlive it. Its empty drawAt means
    // that it can be scaled but not laid out anew.
    if (!request.figure.graphOnly)
        return {WidgetDraw(window.Client(), request.figure.scheme), window.Client()->size(), {}};
    // The graph alone is computed from the request again; the window passed in is not read.
    return FigureOf(ExportFigures(request), request);
}

ExportFigure FigureLaidOut(const ExportFigure& figure, QSizeF millimetres) {
    if (!figure.drawAt) return figure;
    const QSize size = FigureLayoutSize(figure.logical, millimetres);
    if (size == figure.logical) return figure;
    // Copied out so that the lambda does not depend on the figure passed by reference, which may
    // be gone when the drawing happens.
    const FigureLayoutDraw drawAt = figure.drawAt;
    return {[drawAt, size](QPainter& painter, Medium medium) { drawAt(painter, medium, size); }, size, drawAt};
}

FigureGeometry GeometryOf(QSize logical, const FigureOptions& options) {
    FigureGeometry g;
    g.logical = logical;
    g.dpi = options.dpi;
    // The dpi is needed for the lengths as well, since Inches() converts by it.
    g.millimetres =
        FigureMillimetres(logical, Millimetres(options.width, options.dpi), Millimetres(options.height, options.dpi));
    return g;
}

namespace {

// A figure alone, or the module's table: no window is built.
bool WriteFromFigures(const ExportRequest& request, const QString& path, QString* error) {
    const std::shared_ptr<const ModuleFigures> figures = ExportFigures(request);
    if (request.format == ExportFormat::Csv) {
        // A module without a table is an ordinary failure with its own message, and no file is
        // touched.
        const std::optional<CsvTable> table = figures->Table();
        if (!table) {
            *error = QCoreApplication::translate("RunExport", "Das Fenster zeigt keine Tabelle.");
            return false;
        }
        const std::string text = CsvText(*table);
        // The length is passed along, so the bytes are written in full whatever they contain.
        return WriteFileBytes(QByteArray(text.data(), static_cast<qsizetype>(text.size())), path, error);
    }
    const ExportFigure own = FigureOf(figures, request);
    // The size on paper comes from the figure's own proportions first. Only then is the figure
    // laid out for that size, and g.logical has to follow, or the drawing would be scaled by the
    // old size.
    FigureGeometry g = GeometryOf(own.logical, request.figure);
    // With neither width nor height given, the figure keeps its own layout.
    const ExportFigure figure = request.figure.width || request.figure.height ? FigureLaidOut(own, g.millimetres) : own;
    g.logical = figure.logical;
    return WriteFigure(FileKind(request.format), figure.draw, g, figures->Title(), path, error);
}

// The whole window's picture, from the window built offscreen.
bool WriteFromWindow(const ExportRequest& request, const QString& path, QString* error) {
    const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
    // Leaves the error text as it was, so RunExport prints the message it set beforehand.
    if (!window->Exporter()) return false;
    // Has to precede WriteForm, which draws the picture with the scheme set.
    window->Exporter()->SetDocumentScheme(request.figure.scheme);
    return window->Exporter()->WriteForm(FileKind(request.format), path, error);
}

}  // namespace

int RunExport(const ExportRequest& request) {
    // The name as the file system has it, whatever its bytes.
    const QString path = PathFromNative(QByteArray::fromStdString(request.path));
    // Preset for the failure that gives no reason of its own; the writers replace it when they
    // have one.
    QString error = QCoreApplication::translate("RunExport", "Das Fenster kann nichts speichern.");
    // CSV takes the first way even when the whole window was asked for, because the table comes
    // from the figures.
    const bool written = request.figure.graphOnly || request.format == ExportFormat::Csv
                             ? WriteFromFigures(request, path, &error)
                             : WriteFromWindow(request, path, &error);
    if (written) return 0;
    std::fprintf(stderr, "zenoval: %s\n", TerminalLine(OneLine(error)).c_str());
    return 1;
}

}  // namespace zenoval
