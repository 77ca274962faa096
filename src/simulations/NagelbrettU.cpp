/*
 * Runs the Galton board window from the start values through the simulation to the key figures.
 * TakeStartValues turns an accepted answer into board_, and SimulationClick hands a GaltonBallsRun
 * to the run controller. That run changes board_ step by step and only notes the squares
 * concerned; DrawSteps later brings all notes to the screen together. repetitions_ decides whether
 * there is a board to show, resultsPresent_ whether there are results to export, and new start
 * values reset both.
 */
#include "NagelbrettU.h"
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
#include "KennzahlenDlgU.h"
#include "NagelbrettDlgU.h"
#include "frame/Help.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function outside zenoval.
static void InitGaltonResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {
namespace {


// Tries the resource, then registers the resources and tries again, and draws the picture itself
// only if that fails too. All ways end in the same pixel format.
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
    // The same limits as in the run, so k stays inside RightCounts. R rows of pins give R + 1
    // table rows, as 0 deflections to the right is an outcome too.
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    TableContent t;
    t.columnHeaders = {QCoreApplication::translate("NagelbrettU", "Rechts"), QCoreApplication::translate("NagelbrettU", "Anzahl"),
                       QCoreApplication::translate("NagelbrettU", "Simuliert"), QCoreApplication::translate("NagelbrettU", "Berechnet")};
    for (std::int32_t k = 0; k <= R; ++k) {
        // As a percentage, like the simulated column: 2 rows with p = 0.5 give 0.5 * 100 = 50 for
        // k = 1.
        const long double computed =
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100;
        t.rowHeaders << QCoreApplication::translate("NagelbrettU", "%1 nach rechts").arg(k);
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
    // The stepper gets the window's own board_, the one NoteBall and NoteCount read after a step,
    // and the window's random numbers.
    explicit GaltonBallsRun(TfrmNagelbrett& window) : window_(window), steps_(window.board_, window.Numbers()) {}
    // Carries the simulation to its next stopping point and returns whether more is to come. A
    // move or a finished row returns at once; a landing goes straight on to the count, so the two
    // fall into one call.
    bool Advance() override {
        // Only a move of the ball sets a delay; rows and counts pass without one.
        delay_ = 0;
        for (;;) {
            switch (steps_.Next()) {
                case GaltonStepper::Event::Moved:
                    window_.NoteBall();
                    point_ = Point::Inside;
                    // Read at each move, not once at the start of the run.
                    delay_ = window_.values_.StepDelay;
                    return true;
                case GaltonStepper::Event::RowDone:
                    window_.NoteBall();
                    point_ = Point::Stage;
                    return true;
                case GaltonStepper::Event::Landed:
                    window_.NoteBall(true);
                    // Leaves only the switch: the loop asks for the next event.
                    break;
                case GaltonStepper::Event::Counted:
                    // The table agrees with the number of balls shown, the ball waits at its start.
                    window_.NoteCount(steps_.Counted());
                    point_ = Point::Repetition;
                    // False after the last ball ends the run here, without a further call.
                    return !steps_.Done();
                case GaltonStepper::Event::Finished:
                    point_ = Point::Repetition;
                    return false;
            }
        }
    }
    Point Reached() const override { return point_; }
    int Delay() const override { return delay_; }
    // First paints the noted steps into the picture the box keeps, then has it shown; the other
    // way round the screen would lag one presentation behind.
    void Present(bool now) override {
        window_.DrawSteps();
        window_.pntTab->Show(now);
    }
    void Finish() override { window_.RunEnded(); }

private:
    TfrmNagelbrett& window_;
    GaltonStepper steps_;
    Point point_ = Point::Inside;
    int delay_ = 0;
};

TfrmNagelbrett::TfrmNagelbrett()
    : ModuleWindow(QStringLiteral("frmNagelbrett"), QCoreApplication::translate("NagelbrettU", "Nagelbrett"), {1016, 722}, HelpTopic::Nagelbrett,
                   HelpTopic::NagelbrettMenu) {
    QWidget* c = Client();
    lblOben = MakeHeading(c, &pnlUeberschrift);
    lblOben->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);

    const QString zero = QStringLiteral("0");
    const InfoBox aktuell = MakeInfoBox(c, QStringLiteral("grpAktuell"), QCoreApplication::translate("NagelbrettU", " Aktueller Versuch "),
                                        QRect(5, 60, 330, 50), QStringLiteral("lblAktuell"), 16, zero);
    grpAktuell = aktuell.box;
    lblAktuell = aktuell.label;
    ReadAtMostEvery300ms(lblAktuell);
    const InfoBox wahr = MakeInfoBox(c, QStringLiteral("grpWahr"), QCoreApplication::translate("NagelbrettU", " Wahrscheinlichkeit nach rechts "),
                                     QRect(370, 60, 330, 50), QStringLiteral("lblWahr"), 16, zero);
    grpWahr = wahr.box;
    lblWahr = wahr.label;
    const InfoBox wh = MakeInfoBox(c, QStringLiteral("grpWH"), QCoreApplication::translate("NagelbrettU", " Anzahl der Wiederholungen "),
                                   QRect(760, 60, 250, 50), QStringLiteral("lblWH"), 16, zero);
    grpWH = wh.box;
    lblWH = wh.label;
    SetTextColour(lblWH, Qt::black);

    // The board, the ball and the table share the one picture under the heading.
    pntTab = new PaintBox(c, QStringLiteral("pntTab"),
                          QRect(GaltonBoxOrigin.x, GaltonBoxOrigin.y, GaltonBoxWidth, GaltonBoxHeight), QColor(),
                          PaintBox::Keeping::Picture);
    pntTab->onPaint = [this](Canvas& canvas) {
        // Without accepted start values board_ holds nothing meant to be seen.
        if (!repetitions_) return;
        // A document gets the figure built afresh from the state of the run, the screen the layers
        // the box keeps.
        if (canvas.ForDocument())
            GaltonFigure(RunState(), pntTab->palette().color(QPalette::Window)).Paint(canvas, ModulePart::Graph);
        else
            DrawKeptPicture(canvas.Painter(), board_, Snapshot());
    };

    pntTab->describe = [this] {
        if (!repetitions_) return QCoreApplication::translate("NagelbrettU", "Nagelbrett: noch keine Startwerte");
        return GaltonFigure(RunState(), pntTab->palette().color(QPalette::Window)).Summary(ModulePart::Graph);
    };
    // The functions given to the box read the state when called, so they follow new start values
    // and results without being set again.
    SetAccessibleTable(pntTab, [this] { return repetitions_ ? GaltonTable(board_) : TableContent(); });
    MakeReachable(pntTab);

    imgK = Picture(QStringLiteral(":/galton_ball.png"), [] { return MakeBallPicture(1); });
    imgS = Picture(QStringLiteral(":/galton_mask.png"), [] { return MakeBallMask(1); });
    imgK2 = Picture(QStringLiteral(":/galton_ball_2x.png"), [] { return MakeBallPicture(2); });
    imgS2 = Picture(QStringLiteral(":/galton_mask_2x.png"), [] { return MakeBallMask(2); });

    AddFormularMenu(QCoreApplication::translate("NagelbrettU", "Galtonbrett"), QCoreApplication::translate("NagelbrettU", "&Speichern"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QCoreApplication::translate("NagelbrettU", "&Startwerte"), [this] { StartwerteClick(); });
    simulation_ =
        AddMenuAction(menuBar(), QStringLiteral("Simulation"), QCoreApplication::translate("NagelbrettU", "S&imulation"), [this] { SimulationClick(); });
    kennzahlenAction_ =
        AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QCoreApplication::translate("NagelbrettU", "&Kennzahlen"), [this] { KennzahlenClick(); });
    // Enabled by RunEnded, since the figures need the counts of a run.
    kennzahlenAction_->setEnabled(false);
    AddErklaerungMenu();
    QAction* stoppen = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QCoreApplication::translate("NagelbrettU", "Berechnung anhalten"),
                                     [this] { StoppenClick(); });
    stoppen->setVisible(false);
    run_ = new RunController(this, stoppen, {SchliessenAction()});
    SetRunController(run_);
}

TfrmNagelbrett::~TfrmNagelbrett() {
    // The base class must let go of the controller before this class's members are destroyed, as a
    // run refers to them.
    SetRunController(nullptr);
}

// Closes a dialog still open over this window before the window itself. The parent is compared
// because the dialogs are handed in from outside and may be showing over another window.
void TfrmNagelbrett::closeEvent(QCloseEvent* event) {
    for (ModalDialog* dialog :
         {static_cast<ModalDialog*>(startValues_.data()), static_cast<ModalDialog*>(kennzahlen_.data())})
        if (dialog && dialog->isVisible() && dialog->parentWidget() == this) dialog->close();
    ModuleWindow::closeEvent(event);
}

GaltonRunState TfrmNagelbrett::RunState() const { return {board_, resultsPresent_, SeedOverride()}; }

std::optional<CsvTable> TfrmNagelbrett::CsvExport() const {
    // No table before a run has been started, nor after new start values.
    if (!resultsPresent_) return std::nullopt;
    return GaltonFigure(RunState(), pntTab->palette().color(QPalette::Window)).Table();
}

void TfrmNagelbrett::SetStartValuesDialog(TfrmNagelbrettDlg* dialog) { startValues_ = dialog; }

void TfrmNagelbrett::SetKeyFiguresDialog(TfrmKennzahlenDlg* dialog) { kennzahlen_ = dialog; }

// A source set for this window takes precedence over the shared generator.
RandomSource& TfrmNagelbrett::Numbers() const { return random_ ? *random_ : Random(); }

// Puts the window back to its state before any start values, with the delay at 1; the other
// settings in values_ stay as the user left them.
void TfrmNagelbrett::FormActivate() {
    ModuleWindow::FormActivate();
    SeedForActivation(Numbers());
    repetitions_.reset();
    resultsPresent_ = false;
    // 50 to the right of the middle, since the table stands to the left of the board: a box 1000
    // wide puts the centre at 550.
    board_.BoardCentreX = pntTab->width() / 2 + 50;
    ResetBall(board_);
    values_.StepDelay = 1;
    simulation_->setEnabled(false);
    SetExportEnabled(false);
    grpAktuell->hide();
    grpWH->hide();
    grpWahr->hide();
    SetHeading(lblOben, QCoreApplication::translate("NagelbrettU", "Nagelbrett–Simulation"), Rgb::Maroon, 32, Qt::AlignHCenter);
    BallBitmap = QImage();
    pntTab->Invalidate();
    // The start values are asked for once the window is on the screen.
    QTimer::singleShot(0, this, [this] { StartwerteClick(); });
}

void TfrmNagelbrett::FormDeactivate() {
    ModuleWindow::FormDeactivate();
    BallBitmap = QImage();
}

void TfrmNagelbrett::StartwerteClick() {
    // The old board and its results are given up before the dialog opens, so cancelling does not
    // bring them back.
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    kennzahlenAction_->setEnabled(false);
    // Without a dialog the answer has no number and takes the same path as a cancelled one.
    TakeStartValues(startValues_ ? startValues_->Ask(this, values_)
                                 : StartAnswer<GaltonValues>{values_, std::nullopt});
}

// Applies an answer to the window. With a valid number it fills board_, shows the boxes and allows
// a simulation; otherwise it goes back to the plain heading and blocks both simulation and export.
// The key figures stay blocked either way until a run has ended.
void TfrmNagelbrett::TakeStartValues(const StartAnswer<GaltonValues>& answer) {
    // The controls' settings stay also when the dialog was cancelled.
    values_ = answer.settings;
    const std::optional<std::int32_t> accepted = answer.repetitions;
    repetitions_.reset();
    resultsPresent_ = false;
    kennzahlenAction_->setEnabled(false);
    grpWH->hide();
    grpAktuell->hide();
    grpWahr->hide();

    const GaltonValues& v = values_;
    // A number of balls that did not pass the check never reaches a run.
    if (!accepted || !RepetitionsValid(*accepted)) {
        SetHeading(lblOben, QCoreApplication::translate("NagelbrettU", "Nagelbrett–Simulationen"), Rgb::Maroon, 32, Qt::AlignHCenter);
        simulation_->setEnabled(false);
        SetExportEnabled(false);
    } else {
        const std::int32_t N = *accepted;
        lblAktuell->setText(QStringLiteral("0"));
        // Clears the counts of the last run, which may have had more rows.
        board_.RightCounts.fill(0);
        board_.PinRows = std::clamp(v.PinRows, 1, MaxPinRows);
        board_.RightProbability = v.RightProbability;
        board_.ShowCoefficients = v.ShowCoefficients;
        board_.Balls = N;
        ResetBall(board_);
        // Hidden while its font, colour and text change, and shown again when the text is
        // complete.
        lblOben->hide();
        SetHeading(lblOben, QString(), Rgb::Navy, 16, Qt::AlignLeft);
        repetitions_ = N;  // the board is drawn from here on
        DrawBoard();
        grpWH->show();
        grpAktuell->show();
        grpWahr->show();
        lblWH->setText(QString::number(N));
        lblWahr->setText(FixedText(board_.RightProbability, 2));
        simulation_->setEnabled(true);
        const QString R = QString::number(board_.PinRows);
        // One row needs the singular. %1 occurs twice in the sentence, and the single call of arg
        // fills both places.
        lblOben->setText((board_.PinRows == 1
                              ? QCoreApplication::translate("NagelbrettU", "Eine Kugel trifft auf %1 Stiftreihe und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch.")
                              : QCoreApplication::translate("NagelbrettU", "Eine Kugel trifft auf %1 Stiftreihen und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch."))
                             .arg(R, FixedText(board_.RightProbability, 2), QString::number(N)));
        lblOben->show();
        SetExportEnabled(false);
    }
    pntTab->Invalidate();
}

// Both ways of running ask this first: no run may be active, start values must have been accepted
// and the number of balls must be valid.
bool TfrmNagelbrett::RunPossible() const {
    return !run_->Active() && repetitions_ && RepetitionsValid(board_.Balls);
}

void TfrmNagelbrett::SimulationClick() {
    if (!RunPossible()) return;
    pntTab->Invalidate();
    // Drops what an earlier run noted but did not draw, or it would be painted over the new board.
    // A counted_ of -1 means there is no new number for the label.
    touched_ = fresh_ = QRect();
    path_.clear();
    counted_ = -1;
    // Set at the start, so results count as present even if the run is stopped early.
    resultsPresent_ = true;
    run_->Start(std::make_unique<GaltonBallsRun>(*this));
}

// Computes all balls in one go, without steps to draw, and ends through RunEnded like a run with a
// moving ball. The label must be set before that, because the announcement takes its number from
// there.
void TfrmNagelbrett::RunWhole() {
    if (!RunPossible()) return;
    resultsPresent_ = true;
    const std::int32_t counted = RunGaltonWhole(board_, Numbers());
    lblAktuell->setText(QString::number(counted));
    touched_ = QRect();
    pntTab->Invalidate();
    RunEnded();
}

void TfrmNagelbrett::AnnounceRunEnd() {
    if (!repetitions_) return;
    Announce(pntTab, QCoreApplication::translate("NagelbrettU", "Simulation beendet: %1 von %2 Kugeln").arg(lblAktuell->text()).arg(board_.Balls));
}

// Called at the end of both kinds of run; only from here on can the results be exported and the
// key figures opened.
void TfrmNagelbrett::RunEnded() {
    SetExportEnabled(true);
    kennzahlenAction_->setEnabled(true);
    AnnounceRunEnd();
}

void TfrmNagelbrett::StoppenClick() { run_->TogglePause(); }

void TfrmNagelbrett::KennzahlenClick() {
    // ComputeKeyFigures divides by the number of balls.
    if (board_.Balls <= 0) return;
    const std::int32_t R = board_.PinRows;
    const float p = board_.RightProbability;
    // Only the outcomes 0 to R: 4 rows pass 5 counts, and the rest of the array stays out.
    const std::vector<std::int32_t> counts(board_.RightCounts.begin(), board_.RightCounts.begin() + R + 1);
    const KeyFigures figures = ComputeKeyFigures(counts, board_.Balls, [R, p](std::int32_t k) {
        return BinomProb(R, k, p, BinomPrecision::IntegerCoefficient);
    });
    if (kennzahlen_) kennzahlen_->Show(this, figures);
}

// Builds the ball's sprite again only when the device pixel ratio has changed, as when the window
// moves to another screen, or when there is none yet.
void TfrmNagelbrett::PrepareSprite() {
    const qreal dpr = pntTab->devicePixelRatioF();
    if (dpr == spriteRatio_ && !sprite_.ball.isNull()) return;
    sprite_ = SpriteFor(imgK, imgS, imgK2, imgS2, dpr);
    spriteRatio_ = dpr;
}

const QImage& TfrmNagelbrett::Snapshot() {
    // The board without ball, kept by the paint box by what it shows.
    const QImage& snapshot =
        pntTab->Kept().Still(QSize(GaltonBoxWidth, GaltonBoxHeight), pntTab->devicePixelRatioF(),
                             GaltonPinsKeyOf(board_, pntTab->palette().color(QPalette::Window)), DrawGaltonPinsLayer,
                             pntTab->palette().color(QPalette::Window));
    // Done here because those who draw on the snapshot also use sprite_: a caller that has the
    // snapshot has a matching sprite too.
    PrepareSprite();
    return snapshot;
}

void TfrmNagelbrett::DrawKeptPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot) {
    // The key takes the ratio from the snapshot itself, so the kept still fits the layer it is
    // drawn with.
    const GaltonStillKey key =
        GaltonStillKeyOf(b, pntTab->palette().color(QPalette::Window), snapshot.devicePixelRatio());
    DrawGaltonPicture(painter, b, snapshot, pntTab->Kept().Keep(key, MakeGaltonStill), sprite_);
}

void TfrmNagelbrett::DrawBoard() { pntTab->Invalidate(); }

// Notes the ball's present square without drawing. The flag stored with it is true for a ball and
// false for an erasure; touched_ grows by the square in both cases, so that NoteCount can later
// cover the whole path.
void TfrmNagelbrett::NoteBall(bool erase) {
    const QRect at = BallSquareRect(board_);
    touched_ |= at;
    path_.emplace_back(at, !erase);
}

void TfrmNagelbrett::NoteCount(std::int32_t counted) {
    // Drawn afresh from the state where anything can have changed since the
    // last whole picture: the ball's path (with the coefficients it passed
    // over), its start and the table. The rest of the picture is the same.
    const std::int32_t R = board_.PinRows;
    // R + 1 outcomes and the column in front of them make R + 2 columns: 4 rows of pins give a
    // table 6 columns wide.
    const QRect table(TableLeft(board_.BoardCentreX, R), TableTop(R), TableColumnWidth * (R + 2) + 1,
                      4 * TableRowHeight + 2);
    // Added to what is still undrawn, since several balls may be counted between two
    // presentations.
    fresh_ |= touched_ | table | BallSquareRect(board_);
    touched_ = QRect();
    // These steps lie inside the area just noted for fresh drawing, so painting them singly would
    // be wasted.
    path_.clear();
    counted_ = counted;
}

// Paints all notes since the last call and then clears them. The area of the counted balls comes
// first, then the path of the ball now on its way, which must lie on top.
void TfrmNagelbrett::DrawSteps() {
    if (counted_ >= 0) lblAktuell->setText(QString::number(counted_));
    counted_ = -1;
    if (fresh_.isEmpty() && path_.empty()) return;
    QRect changed = fresh_;
    for (const auto& [at, ball] : path_) changed |= at;
    const QImage& snapshot = Snapshot();
    const QColor background = pntTab->palette().color(QPalette::Window);
    pntTab->Paint(
        [&](QPainter& p) {
            if (!fresh_.isEmpty()) {
                // The board as it was at the last count: the ball at its start.
                GaltonBoard counted = board_;
                // board_ may already hold the next ball somewhere among the pins. Drawing from a
                // copy keeps it out of this layer and leaves the running simulation untouched.
                ResetBall(counted);
                p.save();
                // The whole picture is drawn, but only this area may change.
                p.setClipRect(fresh_);
                p.fillRect(fresh_, background);
                DrawKeptPicture(p, counted, snapshot);
                p.restore();
            }
            // Replaces the pixels instead of blending them, as each bitmap already contains its
            // background.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            // In the order of the steps, so where squares overlap the latest one stays visible.
            for (const auto& [at, ball] : path_) {
                if (ball)
                    ComposeBall(BallBitmap, snapshot, at, sprite_);
                else
                    ComposeBackground(BallBitmap, snapshot);
                p.drawImage(QPointF(at.topLeft()), BallBitmap);
            }
        },
        changed);
    fresh_ = QRect();
    path_.clear();
}

void TfrmNagelbrett::DrawBall() {
    NoteBall();
    DrawSteps();
}

void TfrmNagelbrett::EraseBall() {
    NoteBall(true);
    DrawSteps();
}

}  // namespace zenoval
