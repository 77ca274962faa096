/*
 * Drives the wheel-of-fortune window from its start values through a run to the results. An answer
 * from the start-values dialog reaches TakeStartValues, which sets wheel_ and repetitions_.
 * SimulationClick then hands a WheelRun to the run controller, or RunWhole does the repetitions in
 * one go, and both ways finish in RunEnded. repetitions_ keeps a value only while start values are
 * accepted, and resultsPresent_ turns true only when a run has ended. The paint handlers, reader
 * texts and export read these two together with wheel_ and the controller's counters, so a change
 * to them is followed by redrawing both pictures.
 */
#include "GluecksradU.h"
#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "GluecksradDlgU.h"
#include "toolkit/Language.h"
#include "GluecksradDraw.h"
#include "GluecksradModel.h"
#include "KennzahlenDlgU.h"
#include "SimulationRuns.h"
#include "WheelFigure.h"
#include "export/FigureExport.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {


Panel* WhitePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new Panel(parent, name, geometry);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    // Qt does not fill a plain child widget with its palette's window colour unless this is set,
    // so the white above would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

// The wheel's table as a reader steps through it: a row per k and the sum,
// with the counts so far during a run.
TableContent WheelTable(const WheelState& s, std::int32_t N, std::int32_t current, bool counted) {
    // k runs from 0 to n inclusive: 20 spins give 21 rows, and the sum row makes 22.
    const std::int32_t n = std::min<std::int32_t>(s.WheelSpins, WheelMaxSpins);
    // The cast comes before the division, so 5 of 20 gives 25 percent and not an integer 0; an N
    // of 0 yields 0 instead of a division by zero.
    auto share = [N](std::int32_t count) { return PercentText(N > 0 ? static_cast<long double>(count) / N * 100 : 0.0L); };
    TableContent t;
    t.columnHeaders = {QStringLiteral("k"), QStringLiteral("H(k)"), QStringLiteral("h(k)"), QStringLiteral("P(H = k)")};
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.rowHeaders << QStringLiteral("k = %1").arg(k);
        t.cells.push_back({QString::number(k), counted ? QString::number(s.HitCounts[i]) : QString(),
                           counted ? share(s.HitCounts[i]) : QString(), PercentText(s.HitPercent[i])});
    }
    t.rowHeaders << QCoreApplication::translate("GluecksradU", "Summe");
    // Each repetition lands in exactly one row, so the counts add up to current without a loop:
    // after 30 of 200 repetitions the row shows 30 and 15 percent. The probabilities are given as
    // a fixed 100, free of rounding from adding the rows.
    t.cells.push_back({QCoreApplication::translate("GluecksradU", "Summe"), counted ? QString::number(current) : QString(),
                       counted ? share(current) : QString(), PercentText(100)});
    return t;
}

}  // namespace

// The window's run: one repetition of n spins per step; the bars and cells
// of the rows that changed are drawn once per presented frame.
class WheelRun final : public SimulationRun {
public:
    // Reads *window.repetitions_, so it may be built only after BeginRun has returned true. The
    // window and its generator are held by reference and have to outlive the run.
    explicit WheelRun(TfrmGluecksrad& window)
        : window_(window), random_(window.Numbers()), repetitions_(*window.repetitions_) {}
    // Does one repetition and returns whether more are to come, so the last one returns false.
    // Nothing is drawn here; the row is only marked for the next Present.
    bool Advance() override {
        const std::int32_t i = ++done_;
        // The controller's counter moves with done_ because the table's reader texts and RunState
        // take the current repetition from there.
        window_.run_->currentRepetition_ = i;
        const std::int32_t k = RunRepetition(window_.wheel_, random_);
        // Several repetitions may fall between two frames, and their rows gather here: hits of 9,
        // 11 and 9 leave bits 9 and 11 set, so row 9 is drawn once with its latest count.
        changed_ |= 1u << k;
        return i < repetitions_;
    }
    Point Reached() const override { return Point::Repetition; }
    int Delay() const override { return window_.settings_.StepDelay; }
    void Present(bool now) override {
        // After the last repetition the whole pictures are drawn afresh (RunEnded).
        if (changed_ && done_ < repetitions_) window_.DrawSteps(changed_, done_);
        // Cleared also when nothing was drawn, so the next frame starts with no marked rows.
        changed_ = 0;
        // The chart's update is painted with the table's (one flush).
        window_.pntGraf->Show();
        window_.pntTab->Show(now);
    }
    void Finish() override { window_.RunEnded(); }

private:
    // k can reach WheelMaxSpins itself, and shifting a 32-bit value by 32 or more is undefined.
    static_assert(WheelMaxSpins < 32, "a row's bit in changed_");
    TfrmGluecksrad& window_;
    RandomSource& random_;
    const std::int32_t repetitions_;
    std::int32_t done_ = 0;
    std::uint32_t changed_ = 0;  // bit k: the row of k hits changed since the last Present
};

TfrmGluecksrad::TfrmGluecksrad()
    : ModuleWindow(QStringLiteral("frmGluecksrad"), QCoreApplication::translate("GluecksradU", "Glücksrad"), {1016, 714}, HelpTopic::Gluecksrad,
                   HelpTopic::Gluecksrad) {
    QWidget* c = Client();
    lblOben = MakeHeading(c);

    const InfoBox p = MakeInfoBox(c, QStringLiteral("grpP"), QCoreApplication::translate("GluecksradU", " Wahrscheinlichkeit für Treffer "),
                                  QRect(5, 60, 400, 50), QStringLiteral("lblP"), 18);
    grpP = p.box;
    lblP = p.label;
    const InfoBox wh = MakeInfoBox(c, QStringLiteral("grpWH"), QCoreApplication::translate("GluecksradU", " Anzahl der Wiederholungen "),
                                   QRect(760, 60, 250, 50), QStringLiteral("lblWH"), 18);
    grpWH = wh.box;
    lblWH = wh.label;
    SetTextColour(lblWH, Qt::black);

    auto* pnlRahmen1 = WhitePanel(c, QStringLiteral("pnlRahmen1"), QRect(5, 120, 400, 590));
    pntTab = new PaintBox(pnlRahmen1, QStringLiteral("pntTab"), QRect(QPoint(2, 2), WheelTableSize), Qt::white,
                          PaintBox::Keeping::Picture);
    pntTab->onPaint = [this](Canvas& canvas) {
        canvas.SetBrushColor(Qt::white);
        // Both paint handlers are set before run_ is created at the end of this constructor, hence
        // the test for run_ beside the one for accepted start values. Without either the box stays
        // blank.
        if (repetitions_ && run_) WheelFigure(RunState()).Paint(canvas, ModulePart::Table, &pntTab->Kept());
    };
    auto* pnlRahmen2 = WhitePanel(c, QStringLiteral("pnlRahmen2"), QRect(420, 120, 590, 590));
    pntGraf = new PaintBox(pnlRahmen2, QStringLiteral("pntGraf"), QRect(QPoint(2, 2), WheelChartSize), Qt::white,
                           PaintBox::Keeping::Picture);
    pntGraf->onPaint = [this](Canvas& canvas) {
        canvas.SetBrushColor(Qt::white);
        if (repetitions_ && run_) WheelFigure(RunState()).Paint(canvas, ModulePart::Graph, &pntGraf->Kept());
    };

    pntTab->describe = [this] {
        return repetitions_ && run_ ? WheelTableSummary(wheel_, *repetitions_, run_->CurrentRepetition(), Counted())
                                    : QCoreApplication::translate("GluecksradU", "Tabelle: noch keine Startwerte");
    };
    // An empty TableContent is returned while no start values are accepted; the cells are built
    // afresh on each call, so they follow a run in progress.
    SetAccessibleTable(pntTab, [this] {
        return repetitions_ && run_ ? WheelTable(wheel_, *repetitions_, run_->CurrentRepetition(), Counted())
                                    : TableContent();
    });
    MakeReachable(pntTab);
    MakeReachable(pntGraf);
    pntGraf->describe = [this] {
        return repetitions_ && run_ ? WheelFigure(RunState()).Summary(ModulePart::Graph)
                                    : QCoreApplication::translate("GluecksradU", "Säulendiagramm: noch keine Startwerte");
    };

    AddFormularMenu(QCoreApplication::translate("GluecksradU", "Glücksrad"));
    AddTableItem();
    // The table box alone, beside "nur Grafik" (which saves the chart).
    if (auto* speichern = findChild<QMenu*>(QStringLiteral("Speichern"))) {
        QAction* table = AddMenuAction(speichern, QStringLiteral("NurTabelle"), QCoreApplication::translate("GluecksradU", "nur T&abelle …"), [this] {
            SaveFigureOf(this, pntTab, QCoreApplication::translate("GluecksradU", "%1 Tabelle.png").arg(windowTitle()));
        });
        const QList<QAction*> items = speichern->actions();
        const qsizetype graph = items.indexOf(Action(QStringLiteral("NurGrafik")));
        // Moves the new item directly behind "NurGrafik". With that item at index 2, the table
        // item goes before the one at index 3. If the graph item is absent (index -1), is last, or
        // already has the table item behind it, the order stays as it is. The list was taken
        // before the removal, so items[graph + 1] still names the right neighbour.
        if (graph >= 0 && graph + 1 < items.size() && items[graph + 1] != table) {
            speichern->removeAction(table);
            speichern->insertAction(items[graph + 1], table);
        }
    }
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QCoreApplication::translate("GluecksradU", "&Startwerte"), [this] { StartwerteClick(); });
    simulation_ =
        AddMenuAction(menuBar(), QStringLiteral("Simulation"), QCoreApplication::translate("GluecksradU", "S&imulation"), [this] { SimulationClick(); });
    kennzahlenAction_ =
        AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QCoreApplication::translate("GluecksradU", "&Kennzahlen"), [this] { KennzahlenClick(); });
    AddErklaerungMenu();
    QAction* stoppen = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QCoreApplication::translate("GluecksradU", "Berechnung anhalten"),
                                     [this] { StoppenClick(); });
    stoppen->setVisible(false);
    kennzahlenAction_->setEnabled(false);

    run_ = new WheelRunController(this, stoppen, {SchliessenAction()});
    SetRunController(run_);
}

void TfrmGluecksrad::ShowTitle() {
    SetHeading(lblOben, QCoreApplication::translate("GluecksradU", "Glücksrad–Simulationen"), Rgb::Maroon, 32, Qt::AlignHCenter);
}

// Seeding in FormActivate and the drawing of numbers in WheelRun and RunWhole all go through here,
// so that the seed reaches the generator the run really uses.
RandomSource& TfrmGluecksrad::Numbers() const { return random_ ? *random_ : Random(); }

// Puts the window back to its defaults of 180 degrees, 20 spins and a delay of 100 with no
// accepted start values, then asks for new ones. A seed override takes the place of the clock,
// which makes a run repeatable. Angle and spins are set in settings_ and wheel_ alike, since the
// dialog starts from the first and the pictures use the second.
void TfrmGluecksrad::FormActivate() {
    StartWheelNumbers(Numbers(), SeedOverride() ? *SeedOverride() : ClockSeed());
    ModuleWindow::FormActivate();
    settings_.ShowDistribution = false;
    wheel_.ShowDistribution = false;
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    SetExportEnabled(false);
    settings_.StepDelay = 100;
    grpWH->hide();
    grpP->hide();
    ShowTitle();
    settings_.SectorAngle = wheel_.SectorAngle = 180;
    settings_.WheelSpins = wheel_.WheelSpins = 20;
    pntTab->Invalidate();
    pntGraf->Invalidate();
    // The dialog opens over the window: at once when the window is on the
    // screen, else as soon as it has been shown.
    if (isVisible()) {
        StartwerteClick();
    } else {
        startValuesPending_ = true;
    }
}

void TfrmGluecksrad::showEvent(QShowEvent* event) {
    ModuleWindow::showEvent(event);
    if (startValuesPending_) {
        startValuesPending_ = false;
        // The zero timer lets the show event finish before the modal dialog opens, as Ask would
        // otherwise block inside it. The window may have been hidden again by then, hence the
        // second look at isVisible.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) StartwerteClick();
        });
    }
}

// Called before the dialog opens, so that a repaint or a reader's question while it stands open
// finds no accepted run. The pictures are invalidated later, by TakeStartValues.
void TfrmGluecksrad::ForgetStartValues() {
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    kennzahlenAction_->setEnabled(false);
    grpWH->hide();
    grpP->hide();
}

void TfrmGluecksrad::StartwerteClick() {
    if (run_->Active()) return;
    ForgetStartValues();
    // Without a dialog the settings stay as they are and no repetitions are accepted, which leads
    // to the title just as a cancel does.
    TakeStartValues(startValues_ ? startValues_->Ask(this, settings_)
                                 : StartAnswer<WheelSettings>{settings_, std::nullopt});
}

void TfrmGluecksrad::AnswerStartValues(const StartAnswer<WheelSettings>& answer) {
    if (run_->Active()) return;
    ForgetStartValues();
    TakeStartValues(answer);
}

// Expects that no run is active, because it clears the counts a run would be adding to;
// StartwerteClick and AnswerStartValues return early for that reason.
void TfrmGluecksrad::TakeStartValues(const StartAnswer<WheelSettings>& answer) {
    WheelState& s = wheel_;
    // The controls' settings stay also when the dialog was cancelled.
    settings_ = answer.settings;
    repetitions_ = answer.repetitions;
    resultsPresent_ = false;
    kennzahlenAction_->setEnabled(false);
    s.SectorAngle = settings_.SectorAngle;
    s.WheelSpins = settings_.WheelSpins;
    s.ShowDistribution = settings_.ShowDistribution;
    // A number of repetitions that did not pass the check never starts a run.
    if (!repetitions_ || !RepetitionsValid(*repetitions_)) {
        // Dropping the rejected number matters: paint handlers, BeginRun and the exports take a
        // present value to mean accepted start values.
        repetitions_.reset();
        ShowTitle();
        simulation_->setEnabled(false);
    } else {
        const std::int32_t N = *repetitions_;
        FillWheelPercent(s);
        ClearCounts(s);
        run_->currentRepetition_ = 0;
        run_->chartMaximum_ = WheelChartMaximum(s, N);
        grpWH->show();
        grpP->show();
        lblWH->setText(QString::number(N));
        lblP->setText(FixedText(WheelProbability(s.SectorAngle), 3));
        simulation_->setEnabled(true);
        // The first arg replaces both places marked %1 with the spins, the second fills %2 with N,
        // so the order of the two calls must stay.
        SetHeading(lblOben,
                   QCoreApplication::translate("GluecksradU", "Ein Glücksrad wird %1 mal gedreht. Die Anzahl der erhaltenen Treffer "
                                  "kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt "
                                  "den Vorgang des Drehens des Glücksrades %2 mal durch.")
                       .arg(s.WheelSpins)
                       .arg(N),
                   Rgb::Navy, 16, Qt::AlignLeft);
    }
    pntTab->Invalidate();
    pntGraf->Invalidate();
    SetExportEnabled(false);
}

// Shared start of SimulationClick and RunWhole. It refuses while a run is active or no valid N is
// accepted. The counts are cleared here as well as in TakeStartValues, because a simulation can be
// started again with the same start values.
bool TfrmGluecksrad::BeginRun() {
    if (run_->Active() || !repetitions_ || !RepetitionsValid(*repetitions_)) return false;
    resultsPresent_ = false;
    ClearCounts(wheel_);
    run_->currentRepetition_ = 0;
    run_->chartMaximum_ = WheelChartMaximum(wheel_, *repetitions_);
    pntTab->Invalidate();
    pntGraf->Invalidate();
    return true;
}

bool TfrmGluecksrad::Counted() const { return resultsPresent_ || (run_ && run_->Active()); }

void TfrmGluecksrad::AnnounceRunEnd() {
    if (!repetitions_ || !run_) return;
    Announce(pntTab, QCoreApplication::translate("GluecksradU", "Simulation beendet: %1 von %2 Wiederholungen")
                         .arg(run_->CurrentRepetition())
                         .arg(*repetitions_));
}

// Common end of a stepwise run and of RunWhole. The controller's current repetition must be final
// before this is called, as the announcement and the redrawn table read it.
void TfrmGluecksrad::RunEnded() {
    SetExportEnabled(true);
    kennzahlenAction_->setEnabled(true);
    resultsPresent_ = true;
    // The whole picture once more: every bar, the curve, and the table with
    // every row's count.
    pntGraf->Invalidate();
    pntTab->Invalidate();
    AnnounceRunEnd();
}

void TfrmGluecksrad::SimulationClick() {
    if (!BeginRun()) return;
    run_->Start(std::make_unique<WheelRun>(*this));
}

void TfrmGluecksrad::RunWhole() {
    if (!BeginRun()) return;
    RunWheelRepetitions(wheel_, *repetitions_, Numbers());
    // No WheelRun moves the counter on this path, so it is set by hand before RunEnded uses it.
    run_->currentRepetition_ = *repetitions_;
    RunEnded();
}

// rows holds a bit per k, and i is the newest repetition, not the one that hit a given row. The
// first loop unites the areas of the marked rows, and the two Paint calls then draw just those
// rows within the united rectangles.
void TfrmGluecksrad::DrawSteps(std::uint32_t rows, std::int32_t i) {
    const WheelState& s = wheel_;
    const std::int32_t top = run_->ChartMaximum(), N = *repetitions_;
    QRect bars, cells;
    for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
        if (rows & (1u << k)) {
            bars |= WheelStepBarArea(s, k, top);
            cells |= WheelStepCellsArea(s, k);
        }
    // One painter per picture for every row that changed (a bar too low to
    // show changes nothing).
    if (!bars.isEmpty()) {
        pntGraf->Paint(
            [&](QPainter& p) {
                Canvas canvas(p, Qt::white);
                for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
                    if (rows & (1u << k)) DrawWheelStepBar(canvas, s, k, top);
            },
            bars);
    }
    pntTab->Paint(
        [&](QPainter& p) {
            Canvas canvas(p, Qt::white);
            for (std::int32_t k = 0; k <= WheelMaxSpins; ++k)
                if (rows & (1u << k)) DrawWheelStepCells(canvas, s, k, i, N);
        },
        cells);
}

// Gathers what a WheelFigure needs. Zeros stand in while there are no accepted repetitions or no
// controller.
WheelRunState TfrmGluecksrad::RunState() const {
    WheelRunState state;
    state.wheel = wheel_;
    state.repetitions = repetitions_.value_or(0);
    state.current = run_ ? run_->CurrentRepetition() : 0;
    state.chartMaximum = run_ ? run_->ChartMaximum() : 0;
    state.resultsPresent = resultsPresent_;
    state.seed = SeedOverride();
    return state;
}

std::optional<CsvTable> TfrmGluecksrad::CsvExport() const {
    if (!resultsPresent_ || !repetitions_) return std::nullopt;
    return WheelFigure(RunState()).Table();
}

void TfrmGluecksrad::StoppenClick() { run_->TogglePause(); }

void TfrmGluecksrad::KennzahlenClick() {
    if (!resultsPresent_ || !repetitions_ || !RepetitionsValid(*repetitions_)) return;
    if (keyFigures_) keyFigures_->Show(this, WheelKeyFigures(wheel_, *repetitions_));
}

}  // namespace zenoval
