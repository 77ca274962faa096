#include "GluecksradU.h"

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "GluecksradDlgU.h"
#include "GluecksradDraw.h"
#include "GluecksradModel.h"
#include "KennzahlenDlgU.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

const QColor Maroon(128, 0, 0);
const QColor Navy(0, 0, 128);

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QLabel* FillingLabel(QGroupBox* box, const QString& name) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setGeometry(2, 18, box->width() - 4, box->height() - 20);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(WindowFont(19, true));
    return label;
}

Panel* WhitePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new Panel(parent, name, geometry);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

TfrmGluecksrad::TfrmGluecksrad()
    : ModuleWindow(QStringLiteral("frmGluecksrad"), QStringLiteral("Glücksrad"), {1016, 714}, HelpTopic::Gluecksrad,
                   HelpTopic::Gluecksrad) {
    QWidget* c = Client();
    auto* pnlUeberschrift = new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    lblOben = new QLabel(pnlUeberschrift);
    lblOben->setObjectName(QStringLiteral("lblOben"));
    lblOben->setGeometry(10, 2, 990, 46);
    lblOben->setWordWrap(true);

    grpP = new QGroupBox(QStringLiteral(" Wahrscheinlichkeit für Treffer "), c);
    grpP->setObjectName(QStringLiteral("grpP"));
    grpP->setGeometry(5, 60, 400, 50);
    lblP = FillingLabel(grpP, QStringLiteral("lblP"));
    grpWH = new QGroupBox(QStringLiteral(" Anzahl der Wiederholungen "), c);
    grpWH->setObjectName(QStringLiteral("grpWH"));
    grpWH->setGeometry(760, 60, 250, 50);
    lblWH = FillingLabel(grpWH, QStringLiteral("lblWH"));
    SetTextColour(lblWH, Qt::black);
    grpP->hide();
    grpWH->hide();

    auto* pnlRahmen1 = WhitePanel(c, QStringLiteral("pnlRahmen1"), QRect(5, 120, 400, 590));
    pntTab = new BufferedPaintBox(pnlRahmen1, QStringLiteral("pntTab"), QRect(QPoint(2, 2), WheelTableSize));
    pntTab->onDraw = [this](QPainter& p) {
        Canvas canvas(p, Qt::white);
        PaintWheelTable(canvas, Wheel(), GlobalState(), &pntTab->StillLayer());
    };
    auto* pnlRahmen2 = WhitePanel(c, QStringLiteral("pnlRahmen2"), QRect(420, 120, 590, 590));
    pntGraf = new BufferedPaintBox(pnlRahmen2, QStringLiteral("pntGraf"), QRect(QPoint(2, 2), WheelChartSize));
    pntGraf->onDraw = [this](QPainter& p) {
        Canvas canvas(p, Qt::white);
        PaintWheelChart(canvas, Wheel(), GlobalState(), &pntGraf->StillLayer());
    };

    AddFormularMenu(QStringLiteral("Glücksrad"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QStringLiteral("&Startwerte"), [this] { StartwerteClick(); });
    AddMenuAction(menuBar(), QStringLiteral("Simulation"), QStringLiteral("S&imulation"), [this] { SimulationClick(); });
    AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QStringLiteral("&Kennzahlen"), [this] { KennzahlenClick(); });
    AddErklaerungMenu();
    QAction* stoppen = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QStringLiteral("Berechnung anhalten"),
                                     [this] { StoppenClick(); });
    stoppen->setVisible(false);
    Action(QStringLiteral("Kennzahlen"))->setEnabled(false);

    run_ = new RunController(this, stoppen, {Action(QStringLiteral("menSchliessen"))});
    SetRunController(run_);
}

void TfrmGluecksrad::ShowTitle() {
    SetTextColour(lblOben, Maroon);
    lblOben->setFont(WindowFont(32, true));
    lblOben->setAlignment(Qt::AlignCenter);
    lblOben->setText(QStringLiteral("Glücksrad–Simulationen"));
}

void TfrmGluecksrad::FormActivate() {
    SeedForActivation();
    ModuleWindow::FormActivate();
    SharedRunState& g = GlobalState();
    WheelState& s = Wheel();
    s.ShowDistribution = false;
    g.EscapePressed = false;
    g.NotPaused = true;
    g.StartValuesSet = false;
    g.ResultsPresent = false;
    for (const char* name : {"Simulation", "Drucken", "Speichern"}) Action(QString::fromLatin1(name))->setEnabled(false);
    g.StepDelay = 100;
    grpWH->hide();
    grpP->hide();
    ShowTitle();
    s.SectorAngle = 180;
    s.WheelSpins = 20;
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
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) StartwerteClick();
        });
    }
}

void TfrmGluecksrad::StartwerteClick() {
    if (run_->Active()) return;
    SharedRunState& g = GlobalState();
    WheelState& s = Wheel();
    g.StartValuesSet = false;
    g.ResultsPresent = false;
    Action(QStringLiteral("Simulation"))->setEnabled(false);
    Action(QStringLiteral("Kennzahlen"))->setEnabled(false);
    g.DialogCancelled = false;
    grpWH->hide();
    grpP->hide();
    if (startValues_) startValues_->ShowModalFor(this);
    // A number of repetitions that did not pass the check never starts a run.
    if (g.DialogCancelled || !RepetitionsValid(g.Repetitions)) {
        ShowTitle();
        Action(QStringLiteral("Simulation"))->setEnabled(false);
    } else {
        SetTextColour(lblOben, Navy);
        lblOben->setFont(WindowFont(16, true));
        lblOben->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FillWheelPercent(s);
        ClearCounts(s);
        g.CurrentRepetition = 0;
        g.ChartMaximum = WheelChartMaximum(s, g.Repetitions);
        grpWH->show();
        grpP->show();
        lblWH->setText(QString::number(g.Repetitions));
        lblP->setText(FixedText(WheelProbability(s.SectorAngle), 3));
        Action(QStringLiteral("Simulation"))->setEnabled(true);
        lblOben->setText(QStringLiteral("Ein Glücksrad wird %1 mal gedreht. Die Anzahl der erhaltenen Treffer "
                                        "kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt "
                                        "den Vorgang des Drehens des Glücksrades %2 mal durch.")
                             .arg(s.WheelSpins)
                             .arg(g.Repetitions));
        g.StartValuesSet = true;
    }
    pntTab->Invalidate();
    pntGraf->Invalidate();
    Action(QStringLiteral("Drucken"))->setEnabled(false);
    Action(QStringLiteral("Speichern"))->setEnabled(false);
}

void TfrmGluecksrad::SimulationClick() {
    SharedRunState& g = GlobalState();
    if (run_->Active() || !g.StartValuesSet || !RepetitionsValid(g.Repetitions)) return;
    WheelState& s = Wheel();
    g.ResultsPresent = false;
    ClearCounts(s);
    g.CurrentRepetition = 0;
    g.ChartMaximum = WheelChartMaximum(s, g.Repetitions);
    pntTab->Invalidate();
    pntGraf->Invalidate();
    run_->Begin();
    RunWheel();
    run_->End();
    Action(QStringLiteral("Drucken"))->setEnabled(true);
    Action(QStringLiteral("Speichern"))->setEnabled(true);
    Action(QStringLiteral("Kennzahlen"))->setEnabled(true);
    g.ResultsPresent = true;
    // The whole picture once more: every bar, the curve, and the table with
    // every row's count.
    pntGraf->Invalidate();
    pntTab->Invalidate();
}

void TfrmGluecksrad::RunWheel() {
    SharedRunState& g = GlobalState();
    WheelState& s = Wheel();
    const std::int32_t N = g.Repetitions;
    for (std::int32_t i = 1; i <= N; ++i) {
        g.CurrentRepetition = i;
        const std::int32_t k = RunRepetition(s, Random());
        DrawStep(k, i);
        if (!run_->Step(g.StepDelay)) break;
        if (run_->PollEscape()) break;
    }
}

void TfrmGluecksrad::DrawStep(std::int32_t k, std::int32_t i) {
    const WheelState& s = Wheel();
    const SharedRunState& g = GlobalState();
    pntGraf->Draw(
        [&](QPainter& p) {
            Canvas canvas(p, Qt::white);
            DrawWheelStepBar(canvas, s, k, g.ChartMaximum);
        },
        WheelStepBarArea(s, k, g.ChartMaximum));
    pntTab->Draw(
        [&](QPainter& p) {
            Canvas canvas(p, Qt::white);
            DrawWheelStepCells(canvas, s, k, i, g.Repetitions);
        },
        WheelStepCellsArea(s, k));
}

std::optional<CsvTable> TfrmGluecksrad::CsvExport() const {
    const SharedRunState& g = GlobalState();
    if (!g.ResultsPresent) return std::nullopt;
    const WheelState& s = Wheel();
    const std::int32_t n = std::min<std::int32_t>(s.WheelSpins, WheelMaxSpins), N = g.Repetitions;
    auto share = [N](std::int32_t count) { return CsvNumber(N > 0 ? static_cast<long double>(count) / N * 100 : 0.0L); };
    CsvTable t;
    t.rows.push_back({"k", "H(k)", "h(k) in %", "P(H = k) in %"});
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.rows.push_back({CsvNumber(k), CsvNumber(s.HitCounts[i]), share(s.HitCounts[i]), CsvNumber(s.HitPercent[i])});
    }
    t.rows.push_back({"Summe", CsvNumber(g.CurrentRepetition), share(g.CurrentRepetition), CsvNumber(100)});
    return t;
}

void TfrmGluecksrad::StoppenClick() { run_->TogglePause(); }

void TfrmGluecksrad::KennzahlenClick() {
    const SharedRunState& g = GlobalState();
    if (!g.ResultsPresent || !RepetitionsValid(g.Repetitions)) return;
    StoreKeyFigures(WheelKeyFigures(Wheel(), g.Repetitions));
    if (keyFigures_) keyFigures_->ShowModalFor(this);
}

}  // namespace zenoval
