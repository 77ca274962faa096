#include "GaltonWindow.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <memory>
#include <vector>

#include "KeyFigures.h"
#include "toolkit/Language.h"
#include "GaltonFigure.h"
#include "KeyFiguresDialog.h"
#include "GaltonStartDialog.h"
#include "frame/Help.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"

static void InitGaltonResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {
namespace {


QImage Picture(const QString& resource, const std::function<QImage()>& drawn) {
    QImage image(resource);
    if (image.isNull()) {
        InitGaltonResources();
        image = QImage(resource);
    }
    if (image.isNull()) image = drawn();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The board's table as a reader steps through it: a row per number of
// deflections to the right.
TableContent GaltonTable(const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    TableContent t;
    t.columnHeaders = {QCoreApplication::translate("GaltonWindow", "Rechts"), QCoreApplication::translate("GaltonWindow", "Anzahl"),
                       QCoreApplication::translate("GaltonWindow", "Simuliert"), QCoreApplication::translate("GaltonWindow", "Berechnet")};
    for (std::int32_t k = 0; k <= R; ++k) {
        const long double computed =
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100;
        t.rowHeaders << QCoreApplication::translate("GaltonWindow", "%1 nach rechts").arg(k);
        t.cells.push_back({QString::number(k), QString::number(b.RightCounts[static_cast<std::size_t>(k)]),
                           FixedText(SimulatedPercent(b, k), 2) + QLatin1Char('%'),
                           FixedText(computed, 2) + QLatin1Char('%')});
    }
    return t;
}

}  // namespace

// The window's run: one move of the ball per step (with the delay after it),
// a row of pins done, a ball counted. What the steps change is noted and
// drawn once per presented frame.
class GaltonBallsRun final : public SimulationRun {
public:
    explicit GaltonBallsRun(GaltonWindow& window) : window_(window), steps_(window.board_, window.Numbers()) {}
    bool Advance() override {
        delay_ = 0;
        for (;;) {
            switch (steps_.Next()) {
                case GaltonStepper::Event::Moved:
                    window_.NoteBall();
                    point_ = Point::Inside;
                    delay_ = window_.values_.StepDelay;
                    return true;
                case GaltonStepper::Event::RowDone:
                    window_.NoteBall();
                    point_ = Point::Stage;
                    return true;
                case GaltonStepper::Event::Landed:
                    window_.NoteBall(true);
                    break;
                case GaltonStepper::Event::Counted:
                    // The table agrees with the number of balls shown, the ball waits at its start.
                    window_.NoteCount(steps_.Counted());
                    point_ = Point::Repetition;
                    return !steps_.Done();
                case GaltonStepper::Event::Finished:
                    point_ = Point::Repetition;
                    return false;
            }
        }
    }
    Point Reached() const override { return point_; }
    int Delay() const override { return delay_; }
    void Present(bool now) override {
        window_.DrawSteps();
        window_.boardBox->Show(now);
    }
    void Finish() override { window_.RunEnded(); }

private:
    GaltonWindow& window_;
    GaltonStepper steps_;
    Point point_ = Point::Inside;
    int delay_ = 0;
};

GaltonWindow::GaltonWindow()
    : ModuleWindow(QStringLiteral("galton"), QCoreApplication::translate("GaltonWindow", "Nagelbrett"), {1016, 722}, HelpTopic::Galton,
                   HelpTopic::GaltonMenu) {
    QWidget* c = Client();
    headingLabel = MakeHeading(c, &headingPanel);
    headingLabel->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);

    const QString zero = QStringLiteral("0");
    const InfoBox current = MakeInfoBox(c, QStringLiteral("currentGroup"), QCoreApplication::translate("GaltonWindow", " Aktueller Versuch "),
                                        QRect(5, 60, 330, 50), QStringLiteral("currentLabel"), 16, zero);
    currentGroup = current.box;
    currentLabel = current.label;
    ReadAtMostEvery300ms(currentLabel);
    const InfoBox probability = MakeInfoBox(c, QStringLiteral("probabilityGroup"), QCoreApplication::translate("GaltonWindow", " Wahrscheinlichkeit nach rechts "),
                                     QRect(370, 60, 330, 50), QStringLiteral("probabilityLabel"), 16, zero);
    probabilityGroup = probability.box;
    probabilityLabel = probability.label;
    const InfoBox wh = MakeInfoBox(c, QStringLiteral("repetitionsGroup"), QCoreApplication::translate("GaltonWindow", " Anzahl der Wiederholungen "),
                                   QRect(760, 60, 250, 50), QStringLiteral("repetitionsLabel"), 16, zero);
    repetitionsGroup = wh.box;
    repetitionsLabel = wh.label;
    SetTextColour(repetitionsLabel, Qt::black);

    // The board, the ball and the table share the one picture under the heading.
    boardBox = new PaintBox(c, QStringLiteral("boardBox"),
                          QRect(GaltonBoxOrigin.x, GaltonBoxOrigin.y, GaltonBoxWidth, GaltonBoxHeight), QColor(),
                          PaintBox::Keeping::Picture);
    boardBox->onPaint = [this](Canvas& canvas) {
        if (!repetitions_) return;
        if (canvas.ForDocument())
            GaltonFigure(RunState(), boardBox->palette().color(QPalette::Window)).Paint(canvas, ModulePart::Graph);
        else
            DrawKeptPicture(canvas.Painter(), board_, Snapshot());
    };

    boardBox->describe = [this] {
        if (!repetitions_) return QCoreApplication::translate("GaltonWindow", "Nagelbrett: noch keine Startwerte");
        return GaltonFigure(RunState(), boardBox->palette().color(QPalette::Window)).Summary(ModulePart::Graph);
    };
    SetAccessibleTable(boardBox, [this] { return repetitions_ ? GaltonTable(board_) : TableContent(); });
    MakeReachable(boardBox);

    ballPicture = Picture(QStringLiteral(":/galton_ball.png"), [] { return MakeBallPicture(1); });
    ballMask = Picture(QStringLiteral(":/galton_mask.png"), [] { return MakeBallMask(1); });
    ballPictureLarge = Picture(QStringLiteral(":/galton_ball_2x.png"), [] { return MakeBallPicture(2); });
    ballMaskLarge = Picture(QStringLiteral(":/galton_mask_2x.png"), [] { return MakeBallMask(2); });

    AddFormMenu(QCoreApplication::translate("GaltonWindow", "Galtonbrett"), QCoreApplication::translate("GaltonWindow", "&Speichern"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QCoreApplication::translate("GaltonWindow", "&Startwerte"), [this] { onStartValues(); });
    simulation_ =
        AddMenuAction(menuBar(), QStringLiteral("Simulation"), QCoreApplication::translate("GaltonWindow", "S&imulation"), [this] { onSimulation(); });
    keyFiguresAction_ =
        AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QCoreApplication::translate("GaltonWindow", "&Kennzahlen"), [this] { onKeyFigures(); });
    keyFiguresAction_->setEnabled(false);
    AddHelpMenu();
    QAction* stopAction = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QCoreApplication::translate("GaltonWindow", "Berechnung anhalten"),
                                     [this] { onStop(); });
    stopAction->setVisible(false);
    run_ = new RunController(this, stopAction, {CloseAction()});
    SetRunController(run_);
}

GaltonWindow::~GaltonWindow() {
    SetRunController(nullptr);
}

void GaltonWindow::closeEvent(QCloseEvent* event) {
    for (ModalDialog* dialog :
         {static_cast<ModalDialog*>(startValues_.data()), static_cast<ModalDialog*>(keyFiguresDialog_.data())})
        if (dialog && dialog->isVisible() && dialog->parentWidget() == this) dialog->close();
    ModuleWindow::closeEvent(event);
}

GaltonRunState GaltonWindow::RunState() const { return {board_, resultsPresent_, SeedOverride()}; }

std::optional<CsvTable> GaltonWindow::CsvExport() const {
    if (!resultsPresent_) return std::nullopt;
    return GaltonFigure(RunState(), boardBox->palette().color(QPalette::Window)).Table();
}

void GaltonWindow::SetStartValuesDialog(GaltonStartDialog* dialog) { startValues_ = dialog; }

void GaltonWindow::SetKeyFiguresDialog(KeyFiguresDialog* dialog) { keyFiguresDialog_ = dialog; }

RandomSource& GaltonWindow::Numbers() const { return random_ ? *random_ : Random(); }

void GaltonWindow::onActivated() {
    ModuleWindow::onActivated();
    SeedForActivation(Numbers());
    repetitions_.reset();
    resultsPresent_ = false;
    board_.BoardCentreX = boardBox->width() / 2 + 50;
    ResetBall(board_);
    values_.StepDelay = 1;
    simulation_->setEnabled(false);
    SetExportEnabled(false);
    currentGroup->hide();
    repetitionsGroup->hide();
    probabilityGroup->hide();
    SetHeading(headingLabel, QCoreApplication::translate("GaltonWindow", "Nagelbrett–Simulation"), Rgb::Maroon, 32, Qt::AlignHCenter);
    ballSquare = QImage();
    boardBox->Invalidate();
    // The start values are asked for once the window is on the screen.
    QTimer::singleShot(0, this, [this] { onStartValues(); });
}

void GaltonWindow::onDeactivated() {
    ModuleWindow::onDeactivated();
    ballSquare = QImage();
}

void GaltonWindow::onStartValues() {
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    keyFiguresAction_->setEnabled(false);
    TakeStartValues(startValues_ ? startValues_->Ask(this, values_)
                                 : StartAnswer<GaltonValues>{values_, std::nullopt});
}

void GaltonWindow::TakeStartValues(const StartAnswer<GaltonValues>& answer) {
    // The controls' settings stay also when the dialog was cancelled.
    values_ = answer.settings;
    const std::optional<std::int32_t> accepted = answer.repetitions;
    repetitions_.reset();
    resultsPresent_ = false;
    keyFiguresAction_->setEnabled(false);
    repetitionsGroup->hide();
    currentGroup->hide();
    probabilityGroup->hide();

    const GaltonValues& v = values_;
    // A number of balls that did not pass the check never reaches a run.
    if (!accepted || !RepetitionsValid(*accepted)) {
        SetHeading(headingLabel, QCoreApplication::translate("GaltonWindow", "Nagelbrett–Simulationen"), Rgb::Maroon, 32, Qt::AlignHCenter);
        simulation_->setEnabled(false);
        SetExportEnabled(false);
    } else {
        const std::int32_t N = *accepted;
        currentLabel->setText(QStringLiteral("0"));
        board_.RightCounts.fill(0);
        board_.PinRows = std::clamp(v.PinRows, 1, MaxPinRows);
        board_.RightProbability = v.RightProbability;
        board_.ShowCoefficients = v.ShowCoefficients;
        board_.Balls = N;
        ResetBall(board_);
        headingLabel->hide();
        SetHeading(headingLabel, QString(), Rgb::Navy, 16, Qt::AlignLeft);
        repetitions_ = N;  // the board is drawn from here on
        DrawBoard();
        repetitionsGroup->show();
        currentGroup->show();
        probabilityGroup->show();
        repetitionsLabel->setText(QString::number(N));
        probabilityLabel->setText(FixedText(board_.RightProbability, 2));
        simulation_->setEnabled(true);
        const QString R = QString::number(board_.PinRows);
        headingLabel->setText((board_.PinRows == 1
                              ? QCoreApplication::translate("GaltonWindow", "Eine Kugel trifft auf %1 Stiftreihe und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch.")
                              : QCoreApplication::translate("GaltonWindow", "Eine Kugel trifft auf %1 Stiftreihen und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch."))
                             .arg(R, FixedText(board_.RightProbability, 2), QString::number(N)));
        headingLabel->show();
        SetExportEnabled(false);
    }
    boardBox->Invalidate();
}

bool GaltonWindow::RunPossible() const {
    return !run_->Active() && repetitions_ && RepetitionsValid(board_.Balls);
}

void GaltonWindow::onSimulation() {
    if (!RunPossible()) return;
    boardBox->Invalidate();
    touched_ = fresh_ = QRect();
    path_.clear();
    counted_ = -1;
    resultsPresent_ = true;
    run_->Start(std::make_unique<GaltonBallsRun>(*this));
}

void GaltonWindow::RunWhole() {
    if (!RunPossible()) return;
    resultsPresent_ = true;
    const std::int32_t counted = RunGaltonWhole(board_, Numbers());
    currentLabel->setText(QString::number(counted));
    touched_ = QRect();
    boardBox->Invalidate();
    RunEnded();
}

void GaltonWindow::AnnounceRunEnd() {
    if (!repetitions_) return;
    Announce(boardBox, QCoreApplication::translate("GaltonWindow", "Simulation beendet: %1 von %2 Kugeln").arg(currentLabel->text()).arg(board_.Balls));
}

void GaltonWindow::RunEnded() {
    SetExportEnabled(true);
    keyFiguresAction_->setEnabled(true);
    AnnounceRunEnd();
}

void GaltonWindow::onStop() { run_->TogglePause(); }

void GaltonWindow::onKeyFigures() {
    if (board_.Balls <= 0) return;
    const std::int32_t R = board_.PinRows;
    const float p = board_.RightProbability;
    const std::vector<std::int32_t> counts(board_.RightCounts.begin(), board_.RightCounts.begin() + R + 1);
    const KeyFigures figures = ComputeKeyFigures(counts, board_.Balls, [R, p](std::int32_t k) {
        return BinomProb(R, k, p, BinomPrecision::IntegerCoefficient);
    });
    if (keyFiguresDialog_) keyFiguresDialog_->Show(this, figures);
}

void GaltonWindow::PrepareSprite() {
    const qreal dpr = boardBox->devicePixelRatioF();
    if (dpr == spriteRatio_ && !sprite_.ball.isNull()) return;
    sprite_ = SpriteFor(ballPicture, ballMask, ballPictureLarge, ballMaskLarge, dpr);
    spriteRatio_ = dpr;
}

const QImage& GaltonWindow::Snapshot() {
    // The board without ball, kept by the paint box by what it shows.
    const QImage& snapshot =
        boardBox->Kept().Still(QSize(GaltonBoxWidth, GaltonBoxHeight), boardBox->devicePixelRatioF(),
                             GaltonPinsKeyOf(board_, boardBox->palette().color(QPalette::Window)), DrawGaltonPinsLayer,
                             boardBox->palette().color(QPalette::Window));
    PrepareSprite();
    return snapshot;
}

void GaltonWindow::DrawKeptPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot) {
    const GaltonStillKey key =
        GaltonStillKeyOf(b, boardBox->palette().color(QPalette::Window), snapshot.devicePixelRatio());
    DrawGaltonPicture(painter, b, snapshot, boardBox->Kept().Keep(key, MakeGaltonStill), sprite_);
}

void GaltonWindow::DrawBoard() { boardBox->Invalidate(); }

void GaltonWindow::NoteBall(bool erase) {
    const QRect at = BallSquareRect(board_);
    touched_ |= at;
    path_.emplace_back(at, !erase);
}

void GaltonWindow::NoteCount(std::int32_t counted) {
    // Drawn afresh from the state where anything can have changed since the
    // last whole picture: the ball's path (with the coefficients it passed
    // over), its start and the table. The rest of the picture is the same.
    const std::int32_t R = board_.PinRows;
    const QRect table(TableLeft(board_.BoardCentreX, R), TableTop(R), TableColumnWidth * (R + 2) + 1,
                      4 * TableRowHeight + 2);
    fresh_ |= touched_ | table | BallSquareRect(board_);
    touched_ = QRect();
    path_.clear();
    counted_ = counted;
}

void GaltonWindow::DrawSteps() {
    if (counted_ >= 0) currentLabel->setText(QString::number(counted_));
    counted_ = -1;
    if (fresh_.isEmpty() && path_.empty()) return;
    QRect changed = fresh_;
    for (const auto& [at, ball] : path_) changed |= at;
    const QImage& snapshot = Snapshot();
    const QColor background = boardBox->palette().color(QPalette::Window);
    boardBox->Paint(
        [&](QPainter& p) {
            if (!fresh_.isEmpty()) {
                // The board as it was at the last count: the ball at its start.
                GaltonBoard counted = board_;
                ResetBall(counted);
                p.save();
                p.setClipRect(fresh_);
                p.fillRect(fresh_, background);
                DrawKeptPicture(p, counted, snapshot);
                p.restore();
            }
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const auto& [at, ball] : path_) {
                if (ball)
                    ComposeBall(ballSquare, snapshot, at, sprite_);
                else
                    ComposeBackground(ballSquare, snapshot);
                p.drawImage(QPointF(at.topLeft()), ballSquare);
            }
        },
        changed);
    fresh_ = QRect();
    path_.clear();
}

void GaltonWindow::DrawBall() {
    NoteBall();
    DrawSteps();
}

void GaltonWindow::EraseBall() {
    NoteBall(true);
    DrawSteps();
}

}  // namespace zenoval
