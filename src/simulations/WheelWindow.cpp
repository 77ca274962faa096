/*
 * Turns accepted start values into a frequency table and a bar chart and fills them either step by
 * step or in one go. TakeStartValues sets the wheel and the number of repetitions, and BeginRun
 * checks them and zeroes the counts. After that onSimulation hands a WheelRun to the controller,
 * while RunWhole computes all repetitions in one call; both paths end in RunEnded, which allows
 * export and key figures. The steps and the paint callbacks share wheel_, repetitions_ and the
 * controller's two counters, so these must agree before a picture is drawn.
 */
#include "WheelWindow.h"
#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "WheelStartDialog.h"
#include "toolkit/Language.h"
#include "WheelDraw.h"
#include "WheelModel.h"
#include "KeyFiguresDialog.h"
#include "SimulationRuns.h"
#include "WheelFigure.h"
#include "export/FigureExport.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {


Panel* WhitePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new Panel(parent, name, geometry);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    // The palette's window colour is only painted when the widget fills its own background.
    panel->setAutoFillBackground(true);
    return panel;
}

// The wheel's table as a reader steps through it: a row per k and the sum,
// with the counts so far during a run.
TableContent WheelTable(const WheelState& s, std::int32_t N, std::int32_t current, bool counted) {
    // The count arrays hold WheelMaxSpins + 1 entries, so the clamp keeps k inside them.
    const std::int32_t n = std::min<std::int32_t>(s.WheelSpins, WheelMaxSpins);
    // The cast avoids an integer division: 7 of 200 gives 3.5, not 0. Without repetitions the
    // share is 0 instead of a division by zero.
    auto share = [N](std::int32_t count) { return PercentText(N > 0 ? static_cast<long double>(count) / N * 100 : 0.0L); };
    TableContent t;
    t.columnHeaders = {QStringLiteral("k"), QCoreApplication::translate("WheelWindow", "H(k)"),
                       QCoreApplication::translate("WheelWindow", "h(k)"), QCoreApplication::translate("WheelWindow", "P(H = k)")};
    // Zero hits is a row too, so 20 spins give 21 rows before the sum.
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.rowHeaders << QStringLiteral("k = %1").arg(k);
        // Without counts the two middle cells stay empty rather than showing 0; the probability is
        // known before any run.
        t.cells.push_back({QString::number(k), counted ? QString::number(s.HitCounts[i]) : QString(),
                           counted ? share(s.HitCounts[i]) : QString(), PercentText(s.HitPercent[i])});
    }
    t.rowHeaders << QCoreApplication::translate("WheelWindow", "Summe");
    // The sum row does not add up the rows: it takes the repetitions done and a fixed 100, so the
    // rounding of single rows never shows here.
    t.cells.push_back({QCoreApplication::translate("WheelWindow", "Summe"), counted ? QString::number(current) : QString(),
                       counted ? share(current) : QString(), PercentText(100)});
    return t;
}

}  // namespace

// The window's run: one repetition of n spins per step; the bars and cells
// of the rows that changed are drawn once per presented frame.
class WheelRun final : public SimulationRun {
public:
    // Dereferences the window's number of repetitions, so a run may only be made after BeginRun
    // returned true. The random source is held by reference and must outlive the run.
    explicit WheelRun(WheelWindow& window)
        : window_(window), random_(window.Numbers()), repetitions_(*window.repetitions_) {}
    // Does one repetition and returns true while more remain: with three repetitions the calls
    // return true, true, false.
    bool Advance() override {
        const std::int32_t i = ++done_;
        // Kept in the controller, not here, so that the table, its description and the closing
        // announcement can read it.
        window_.run_->currentRepetition_ = i;
        const std::int32_t k = RunRepetition(window_.wheel_, random_);
        // Several repetitions may pass before the next Present. Hits of 9, 11 and 9 leave bits 9
        // and 11 set (0xA00), so row 9 is drawn once, with both counts in it.
        changed_ |= 1u << k;
        return i < repetitions_;
    }
    Point Reached() const override { return Point::Repetition; }
    int Delay() const override { return window_.settings_.StepDelay; }
    void Present(bool now) override {
        // After the last repetition the whole pictures are drawn afresh (RunEnded).
        if (changed_ && done_ < repetitions_) window_.DrawSteps(changed_, done_);
        // Cleared even when nothing was drawn, so that the next frame starts with the rows changed
        // after this one.
        changed_ = 0;
        // The chart's update is painted with the table's (one flush).
        window_.chartBox->Show();
        window_.tableBox->Show(now);
    }
    void Finish() override { window_.RunEnded(); }

private:
    // Bits 0 to WheelMaxSpins are used; a shift by 32 would be undefined for a 32-bit value.
    static_assert(WheelMaxSpins < 32, "a row's bit in changed_");
    WheelWindow& window_;
    RandomSource& random_;
    // A copy, so the length of the run is settled when it is made.
    const std::int32_t repetitions_;
    std::int32_t done_ = 0;
    std::uint32_t changed_ = 0;  // bit k: the row of k hits changed since the last Present
};

// Builds the boxes first, then the menus, and the run controller last. The paint, description and
// table callbacks therefore test run_ as well as repetitions_ before they use either.
WheelWindow::WheelWindow()
    : ModuleWindow(QStringLiteral("wheel"), QCoreApplication::translate("WheelWindow", "Glücksrad"), {1016, 714}, HelpTopic::Wheel,
                   HelpTopic::Wheel) {
    QWidget* c = Client();
    headingLabel = MakeHeading(c);

    const InfoBox p = MakeInfoBox(c, QStringLiteral("pGroup"), QCoreApplication::translate("WheelWindow", " Wahrscheinlichkeit für Treffer "),
                                  QRect(5, 60, 400, 50), QStringLiteral("pLabel"), 18);
    pGroup = p.box;
    pLabel = p.label;
    const InfoBox wh = MakeInfoBox(c, QStringLiteral("repetitionsGroup"), QCoreApplication::translate("WheelWindow", " Anzahl der Wiederholungen "),
                                   QRect(760, 60, 250, 50), QStringLiteral("repetitionsLabel"), 18);
    repetitionsGroup = wh.box;
    repetitionsLabel = wh.label;
    SetTextColour(repetitionsLabel, Qt::black);

    auto* tableFrame = WhitePanel(c, QStringLiteral("tableFrame"), QRect(5, 120, 400, 590));
    // The box keeps its picture; DrawSteps relies on this when it paints only the changed cells.
    tableBox = new PaintBox(tableFrame, QStringLiteral("tableBox"), QRect(QPoint(2, 2), WheelTableSize), Qt::white,
                          PaintBox::Keeping::Picture);
    tableBox->onPaint = [this](Canvas& canvas) {
        canvas.SetBrushColor(Qt::white);
        if (repetitions_ && run_) WheelFigure(RunState()).Paint(canvas, ModulePart::Table, &tableBox->Kept());
    };
    auto* chartFrame = WhitePanel(c, QStringLiteral("chartFrame"), QRect(420, 120, 590, 590));
    chartBox = new PaintBox(chartFrame, QStringLiteral("chartBox"), QRect(QPoint(2, 2), WheelChartSize), Qt::white,
                           PaintBox::Keeping::Picture);
    chartBox->onPaint = [this](Canvas& canvas) {
        canvas.SetBrushColor(Qt::white);
        if (repetitions_ && run_) WheelFigure(RunState()).Paint(canvas, ModulePart::Graph, &chartBox->Kept());
    };

    // The table's name is short; a reader reads its content cell by cell.
    tableBox->describe = [this] {
        return repetitions_ && run_ ? QCoreApplication::translate("WheelWindow", "Tabelle für n = %1 Drehungen, Winkel %2°, %3 Wiederholungen")
                                          .arg(std::min<std::int32_t>(wheel_.WheelSpins, WheelMaxSpins))
                                          .arg(wheel_.SectorAngle)
                                          .arg(*repetitions_)
                                    : QCoreApplication::translate("WheelWindow", "Tabelle: noch keine Startwerte");
    };
    // The content is put together from the current state when the callback runs, so a reader in
    // the middle of a run gets the counts reached so far.
    SetAccessibleTable(tableBox, [this] {
        return repetitions_ && run_ ? WheelTable(wheel_, *repetitions_, run_->CurrentRepetition(), Counted())
                                    : TableContent();
    });
    MakeReachable(tableBox);
    MakeReachable(chartBox);
    chartBox->describe = [this] {
        return repetitions_ && run_ ? WheelFigure(RunState()).Summary(ModulePart::Graph)
                                    : QCoreApplication::translate("WheelWindow", "Säulendiagramm: noch keine Startwerte");
    };

    AddFormMenu(QCoreApplication::translate("WheelWindow", "Glücksrad"));
    AddTableItem();
    // The table box alone, beside "nur Grafik" (which saves the chart).
    if (auto* saveMenu = findChild<QMenu*>(QStringLiteral("Speichern"))) {
        QAction* table = AddMenuAction(saveMenu, QStringLiteral("NurTabelle"), QCoreApplication::translate("WheelWindow", "nur T&abelle …"), [this] {
            SaveFigureOf(this, tableBox, QCoreApplication::translate("WheelWindow", "%1 Tabelle.png").arg(windowTitle()),
                         SavedScheme(), Figures(), ModulePart::Table);
        });
        // The list is a snapshot taken with the new entry already in the menu, so its indexes stay
        // valid while the entry is moved. If "nur Grafik" is not found (index -1), or the entry
        // already follows it, nothing is moved.
        const QList<QAction*> items = saveMenu->actions();
        const qsizetype graph = items.indexOf(Action(QStringLiteral("NurGrafik")));
        if (graph >= 0 && graph + 1 < items.size() && items[graph + 1] != table) {
            saveMenu->removeAction(table);
            // Inserting before the entry that followed "nur Grafik" puts the table directly after
            // it.
            saveMenu->insertAction(items[graph + 1], table);
        }
    }
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QCoreApplication::translate("WheelWindow", "&Startwerte"), [this] { onStartValues(); });
    simulation_ =
        AddMenuAction(menuBar(), QStringLiteral("Simulation"), QCoreApplication::translate("WheelWindow", "S&imulation"), [this] { onSimulation(); });
    keyFiguresAction_ =
        AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QCoreApplication::translate("WheelWindow", "&Kennzahlen"), [this] { onKeyFigures(); });
    AddHelpMenu();
    QAction* stopAction = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QCoreApplication::translate("WheelWindow", "Berechnung anhalten"),
                                     [this] { onStop(); });
    stopAction->setVisible(false);
    // Stays disabled until RunEnded: key figures need a finished run.
    keyFiguresAction_->setEnabled(false);

    run_ = new WheelRunController(this, stopAction, {CloseAction()});
    SetRunController(run_);
}

void WheelWindow::ShowTitle() {
    SetHeading(headingLabel, QCoreApplication::translate("WheelWindow", "Glücksrad–Simulationen"), Rgb::Maroon, 32, Qt::AlignHCenter);
}

// Looked up at each call, so a source given by SetRandom serves the next run, while a run already
// made keeps its reference.
RandomSource& WheelWindow::Numbers() const { return random_ ? *random_ : Random(); }

void WheelWindow::onActivated() {
    // A fixed seed makes the runs repeatable. BeginRun does not seed again, so a second run goes
    // on where the first left the generator.
    StartWheelNumbers(Numbers(), SeedOverride() ? *SeedOverride() : ClockSeed());
    ModuleWindow::onActivated();
    settings_.ShowDistribution = false;
    wheel_.ShowDistribution = false;
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    SetExportEnabled(false);
    settings_.StepDelay = 100;
    repetitionsGroup->hide();
    pGroup->hide();
    ShowTitle();
    // TakeStartValues copies the settings to the wheel only once there is an answer; until then
    // both are given the same defaults here.
    settings_.SectorAngle = wheel_.SectorAngle = 180;
    settings_.WheelSpins = wheel_.WheelSpins = 20;
    tableBox->Invalidate();
    chartBox->Invalidate();
    // The dialog opens over the window: at once when the window is on the
    // screen, else as soon as it has been shown.
    if (isVisible()) {
        onStartValues();
    } else {
        // Remembered for showEvent, which opens the dialog.
        startValuesPending_ = true;
    }
}

// A window can be shown many times; the flag ties the dialog to an activation, so merely showing
// the window again does not ask anew.
void WheelWindow::showEvent(QShowEvent* event) {
    ModuleWindow::showEvent(event);
    if (startValuesPending_) {
        // Cleared before the timer is set, so another show event cannot queue a second dialog.
        startValuesPending_ = false;
        // The zero delay lets the show event finish before the dialog opens. With the window as
        // context the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) onStartValues();
        });
    }
}

// Leaves settings_ alone, since the dialog starts from it. With repetitions_ empty, the paint
// callbacks draw no figure.
void WheelWindow::ForgetStartValues() {
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    keyFiguresAction_->setEnabled(false);
    repetitionsGroup->hide();
    pGroup->hide();
}

void WheelWindow::onStartValues() {
    // A running WheelRun writes into wheel_, so new start values must not replace it meanwhile.
    if (run_->Active()) return;
    ForgetStartValues();
    // Without a dialog this acts like a cancel: the settings stay and no repetitions are accepted.
    TakeStartValues(startValues_ ? startValues_->Ask(this, settings_)
                                 : StartAnswer<WheelSettings>{settings_, std::nullopt});
}

void WheelWindow::AnswerStartValues(const StartAnswer<WheelSettings>& answer) {
    if (run_->Active()) return;
    ForgetStartValues();
    TakeStartValues(answer);
}

void WheelWindow::TakeStartValues(const StartAnswer<WheelSettings>& answer) {
    WheelState& s = wheel_;
    // The controls' settings stay also when the dialog was cancelled.
    settings_ = answer.settings;
    repetitions_ = answer.repetitions;
    resultsPresent_ = false;
    keyFiguresAction_->setEnabled(false);
    s.SectorAngle = settings_.SectorAngle;
    s.WheelSpins = settings_.WheelSpins;
    s.ShowDistribution = settings_.ShowDistribution;
    // A number of repetitions that did not pass the check never starts a run.
    if (!repetitions_ || !RepetitionsValid(*repetitions_)) {
        // A number out of range becomes "none", so the callbacks need only ask whether there is a
        // value.
        repetitions_.reset();
        ShowTitle();
        simulation_->setEnabled(false);
    } else {
        const std::int32_t N = *repetitions_;
        // Needs the angle and the spins stored above.
        FillWheelPercent(s);
        ClearCounts(s);
        run_->currentRepetition_ = 0;
        run_->chartMaximum_ = WheelChartMaximum(s, N);
        repetitionsGroup->show();
        pGroup->show();
        repetitionsLabel->setText(QString::number(N));
        pLabel->setText(FixedText(WheelProbability(s.SectorAngle), 3));
        simulation_->setEnabled(true);
        // One arg call fills both places of %1: 20 spins and 100 repetitions read "20 mal
        // gedreht", "0 – 20" and "100 mal".
        SetHeading(headingLabel,
                   QCoreApplication::translate("WheelWindow", "Ein Glücksrad wird %1 mal gedreht. Die Anzahl der erhaltenen Treffer "
                                  "kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt "
                                  "den Vorgang des Drehens des Glücksrades %2 mal durch.")
                       .arg(s.WheelSpins)
                       .arg(N),
                   Rgb::Navy, 16, Qt::AlignLeft);
    }
    // Needed in both branches: either an empty table and chart for the new values, or none at all.
    tableBox->Invalidate();
    chartBox->Invalidate();
    SetExportEnabled(false);
}

// The common gate of onSimulation and RunWhole; on false nothing has been changed.
bool WheelWindow::BeginRun() {
    if (run_->Active() || !repetitions_ || !RepetitionsValid(*repetitions_)) return false;
    // Until RunEnded sets it again, CsvExport and onKeyFigures give nothing.
    resultsPresent_ = false;
    ClearCounts(wheel_);
    run_->currentRepetition_ = 0;
    run_->chartMaximum_ = WheelChartMaximum(wheel_, *repetitions_);
    // The full repaint with zero counts is the base on which DrawSteps then paints single rows.
    tableBox->Invalidate();
    chartBox->Invalidate();
    return true;
}

// False between accepted start values and the first run, which keeps the count columns empty
// instead of full of zeros.
bool WheelWindow::Counted() const { return resultsPresent_ || (run_ && run_->Active()); }

void WheelWindow::AnnounceRunEnd() {
    if (!repetitions_ || !run_) return;
    Announce(tableBox, QCoreApplication::translate("WheelWindow", "Simulation beendet: %1 von %2 Wiederholungen")
                         .arg(run_->CurrentRepetition())
                         .arg(*repetitions_));
}

void WheelWindow::RunEnded() {
    SetExportEnabled(true);
    keyFiguresAction_->setEnabled(true);
    // Must be set before the repaint: once the run is no longer active, only this flag keeps the
    // counts in the table.
    resultsPresent_ = true;
    // The whole picture once more: every bar, the curve, and the table with
    // every row's count.
    chartBox->Invalidate();
    tableBox->Invalidate();
    AnnounceRunEnd();
}

void WheelWindow::onSimulation() {
    if (!BeginRun()) return;
    // The controller takes over the run object, which works back on this window.
    run_->Start(std::make_unique<WheelRun>(*this));
}

// The controller is never started here, so the window does by hand what a WheelRun does: set the
// repetition reached and call RunEnded.
void WheelWindow::RunWhole() {
    if (!BeginRun()) return;
    RunWheelRepetitions(wheel_, *repetitions_, Numbers());
    run_->currentRepetition_ = *repetitions_;
    RunEnded();
}

// Goes over the rows twice: first to join the areas to repaint, then to draw inside them. The
// counts are read now, so a row hit several times since the last frame shows its latest value.
void WheelWindow::DrawSteps(std::uint32_t rows, std::int32_t i) {
    const WheelState& s = wheel_;
    const std::int32_t top = run_->ChartMaximum(), N = *repetitions_;
    // Both start empty, and joining an empty rectangle with another gives the other.
    QRect bars, cells;
    for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
        if (rows & (1u << k)) {
            bars |= WheelStepBarArea(s, k, top);
            cells |= WheelStepCellsArea(s, k);
        }
    // One painter per picture for every row that changed (a bar too low to
    // show changes nothing).
    if (!bars.isEmpty()) {
        // The lambda captures local variables by reference, so it has to run before Paint returns.
        chartBox->Paint(
            [&](QPainter& p) {
                Canvas canvas(p, Qt::white);
                for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
                    if (rows & (1u << k)) DrawWheelStepBar(canvas, s, k, top);
            },
            bars);
    }
    // Painted even when no bar changed visibly, since the counts did change.
    tableBox->Paint(
        [&](QPainter& p) {
            Canvas canvas(p, Qt::white);
            for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
                if (rows & (1u << k)) DrawWheelStepCells(canvas, s, k, i, N);
        },
        cells);
}

// Returns a copy, so a figure made from it does not change while the run goes on. Zero repetitions
// stand for no accepted start values.
WheelRunState WheelWindow::RunState() const {
    WheelRunState state;
    state.wheel = wheel_;
    state.repetitions = repetitions_.value_or(0);
    state.current = run_ ? run_->CurrentRepetition() : 0;
    state.chartMaximum = run_ ? run_->ChartMaximum() : 0;
    state.resultsPresent = resultsPresent_;
    // Only a fixed seed is passed on; one taken from the clock is not recorded here.
    state.seed = SeedOverride();
    return state;
}

// Works before a run too, unlike CsvExport, which needs finished results.
std::shared_ptr<const ModuleFigures> WheelWindow::Figures() const {
    if (!repetitions_ || !run_) return nullptr;
    return std::make_shared<WheelFigure>(RunState());
}

std::optional<CsvTable> WheelWindow::CsvExport() const {
    if (!resultsPresent_ || !repetitions_) return std::nullopt;
    return WheelFigure(RunState()).Table();
}

// Toggles: a second call lets the run continue.
void WheelWindow::onStop() { run_->TogglePause(); }

void WheelWindow::onKeyFigures() {
    if (!resultsPresent_ || !repetitions_ || !RepetitionsValid(*repetitions_)) return;
    // The dialog is missing until SetDialogs has supplied one.
    if (keyFigures_) keyFigures_->Show(this, WheelKeyFigures(wheel_, *repetitions_));
}

}  // namespace zenoval
