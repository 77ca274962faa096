/*
 * Runs the Galton board window: it asks for start values, lets the balls fall one at a time or as
 * a stream, and shows and exports the counts. Activation leads through onStartValues to
 * TakeStartValues, which fills board_; onSimulation then hands one of two SimulationRun objects to
 * the run controller, and RunEnded opens the export and the key figures. repetitions_ is empty
 * until a valid number of balls was accepted, and both drawing and running depend on it. In a run
 * of single balls the steps merely note what changed, in path_, touched_, fresh_ and counted_, and
 * DrawSteps paints it all once per presented frame. The stream is drawn whole in each frame from
 * the balls in flight.
 */
#include "GaltonWindow.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QDir>
#include <QSettings>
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

// Q_INIT_RESOURCE declares a function of its own and must not be used inside a namespace, so this
// wrapper stands outside.
static void InitGaltonResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {
namespace {


// Tries the resource, registers the program's resources and tries again, and draws the picture if
// there is still none. The conversion gives the result one pixel format whichever way it came.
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
    // At most 10 rows give k from 0 to 10, which are exactly the 11 entries of RightCounts.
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

// The constructor reads the choice under this key and KeepStreamChoice writes it, so a changed
// spelling would lose a choice already stored.
const QString StreamKey = QStringLiteral("Nagelbrett/Kugelstrom");

QSettings ProgramSettings() { return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")); }

// Keeps the choice for the next start; when the file does not take it, the
// value it held stays, and the message says why.
std::optional<QString> KeepStreamChoice(bool on) {
    QSettings settings = ProgramSettings();
    const QVariant before = settings.value(StreamKey);
    // The stored value already agrees, so nothing is written and no write can fail.
    if (before.isValid() && before.toBool() == on) return std::nullopt;
    settings.setValue(StreamKey, on);
    // setValue may put off the writing; sync forces it now, so that status() tells whether it
    // worked.
    settings.sync();
    if (settings.status() == QSettings::NoError) return std::nullopt;
    // Noted before the old entry is put back, as the message depends on which error the write met.
    const bool unreadable = settings.status() == QSettings::FormatError;
    if (before.isValid())
        settings.setValue(StreamKey, before);
    else
        settings.remove(StreamKey);
    const QString file = QDir::toNativeSeparators(settings.fileName());
    return (unreadable ? QCoreApplication::translate("GaltonWindow", "Die Wahl des Kugelstroms gilt nur bis zum Ende dieser Sitzung: Die Einstellungsdatei „%1“ lässt sich nicht lesen.")
                       : QCoreApplication::translate("GaltonWindow", "Die Wahl des Kugelstroms gilt nur bis zum Ende dieser Sitzung: Die Einstellungsdatei „%1“ lässt sich nicht schreiben."))
        .arg(file);
}

}  // namespace

// The ball stream as a run: one step per display frame, in which the time
// since the last frame passes for the stream; every frame is a point where a
// pause or Escape takes effect.
class GaltonStreamRun final : public SimulationRun {
public:
    // Starts the stream's time at the moment the run is made, so the first step sees just the time
    // since then. The window gets a pointer to the stream, which the destructor takes back before
    // the stream is gone.
    explicit GaltonStreamRun(GaltonWindow& window)
        : window_(window), stream_(window.board_, window.Numbers()), frame_(window.run_->FrameInterval()),
          delay_(frame_) {
        monotonic_.start();
        last_ = Now();
        window_.stream_ = &stream_;
    }
    ~GaltonStreamRun() override { window_.stream_ = nullptr; }
    bool Advance() override {
        const std::int64_t now = Now();
        // The time since the last step, pauses and slow frames included; the two uses below limit
        // it each in their own way.
        const std::int64_t period = now - last_;
        last_ = now;
        // The pause between frames follows what the frames took, so that
        // one comes about every display frame; after a pause the stream
        // goes on where it stood.
        if (period > 0) delay_ = std::clamp(delay_ + frame_ - static_cast<int>(std::min<std::int64_t>(period, 1000)), 1, frame_);
        // At most two frames' time passes for the balls in one step. With a frame of 16 ms, a
        // pause of 5 seconds moves the stream on by 32 ms, so the balls do not leap and no crowd
        // of overdue balls is released.
        stream_.Advance(static_cast<double>(std::clamp<std::int64_t>(period, 0, 2 * frame_)), window_.streamRate_);
        return !stream_.Done();
    }
    Point Reached() const override { return Point::Repetition; }
    // With a frame of 16 ms and a delay of 16, a period of 20 gives 16 + 16 - 20 = 12; periods of
    // 16 then keep it at 12. A period of 40 would give -8 and is held at 1.
    int Delay() const override { return delay_; }
    void Present(bool now) override {
        window_.DrawStream(stream_);
        window_.boardBox->Show(now);
    }
    void Finish() override {
        // The board as a run one ball at a time leaves it: the ball at its start.
        window_.boardBox->Invalidate();
        window_.RunEnded();
    }
private:
    // A clock set on the controller takes the place of the timer. It has to count milliseconds
    // too, since the difference is passed on as such.
    std::int64_t Now() const { return window_.run_->clock ? window_.run_->clock() : monotonic_.elapsed(); }
    GaltonWindow& window_;
    GaltonStream stream_;
    QElapsedTimer monotonic_;
    // frame_ has to stay in front of delay_, which is initialised from it.
    int frame_ = 16, delay_ = 16;
    std::int64_t last_ = 0;
};

// The window's run: one move of the ball per step (with the delay after it),
// a row of pins done, a ball counted. What the steps change is noted and
// drawn once per presented frame.
class GaltonBallsRun final : public SimulationRun {
public:
    explicit GaltonBallsRun(GaltonWindow& window) : window_(window), steps_(window.board_, window.Numbers()) {}
    // Takes events from the stepper until one of them ends the step. A ball makes 8 entry moves
    // and 20 for each row, each a step with the chosen delay; a finished row and a count are steps
    // without delay.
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
                    // The break leaves the switch and not the loop, so the erasing and the count
                    // that follows fall into the same step and no frame comes between them.
                    window_.NoteBall(true);
                    break;
                case GaltonStepper::Event::Counted:
                    // The table agrees with the number of balls shown, the ball waits at its start.
                    window_.NoteCount(steps_.Counted());
                    point_ = Point::Repetition;
                    // The run ends together with the last count, without another step to fetch
                    // Finished.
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

// Builds the controls, the picture box, the menus and the run controller. The order matters in
// places: the form menu must exist before the stream item is added to it, the stop action before
// the controller that is given it, and the rate actions before SetStreamMode, which switches them.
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
        // Until start values are accepted the box draws nothing, and its description and table
        // below follow the same rule.
        if (!repetitions_) return;
        // A document gets the figure painted from the run's state; the screen reuses the images
        // the box keeps.
        if (canvas.ForDocument())
            GaltonFigure(RunState(), boardBox->Paper()).Paint(canvas, ModulePart::Graph);
        else
            DrawKeptPicture(canvas.Painter(), board_, Snapshot());
    };

    // The board's name is short; its table is read cell by cell.
    boardBox->describe = [this] {
        if (!repetitions_) return QCoreApplication::translate("GaltonWindow", "Nagelbrett: noch keine Startwerte");
        // The coefficients the board shows are part of the board.
        return board_.ShowCoefficients ? QCoreApplication::translate("GaltonFigure", "%1; %2")
                                             .arg(GaltonBoardSummary(board_), GaltonCoefficients(board_))
                                       : GaltonBoardSummary(board_);
    };
    SetAccessibleTable(boardBox, [this] { return repetitions_ ? GaltonTable(board_) : TableContent(); });
    MakeReachable(boardBox);
    // The running counter is a stop of the Tab order too: its group, read
    // with its caption and the count (a label that takes the focus would be
    // laid out anew).
    MakeReachable(currentGroup);
    currentGroup->setAccessibleName(currentGroup->title().trimmed() + QStringLiteral(": ") + currentLabel->text());

    // Ball and mask come in a single and a double size, from which PrepareSprite has the sprite
    // made for the screen's pixel ratio.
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
    // Without the form menu there is no stream item, which is why SetStreamMode tests
    // streamAction_ before using it.
    if (QAction* form = Action(QStringLiteral("Formular")); form && form->menu()) {
        form->menu()->addSeparator();
        streamAction_ = form->menu()->addAction(QCoreApplication::translate("GaltonWindow", "&Kugelstrom"));
        streamAction_->setObjectName(QStringLiteral("Kugelstrom"));
        streamAction_->setCheckable(true);
        streamAction_->setStatusTip(QCoreApplication::translate("GaltonWindow", "Die Kugeln fallen in einem steten Strom, viele zugleich; + und − ändern die Rate."));
        connect(streamAction_, &QAction::toggled, this, [this](bool on) { SetStreamMode(on); });
    }
    // + and - change the stream's rate, also while it runs (the keys are the
    // window's, not the menu bar's, so a run does not hide them).
    fasterAction_ = new QAction(QCoreApplication::translate("GaltonWindow", "Mehr Kugeln pro Sekunde"), this);
    fasterAction_->setObjectName(QStringLiteral("Schneller"));
    // The keypad's plus is a key sequence of its own in Qt, so both are listed; the same holds for
    // minus below.
    fasterAction_->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    connect(fasterAction_, &QAction::triggered, this, [this] { onFaster(); });
    slowerAction_ = new QAction(QCoreApplication::translate("GaltonWindow", "Weniger Kugeln pro Sekunde"), this);
    slowerAction_->setObjectName(QStringLiteral("Langsamer"));
    slowerAction_->setShortcuts({QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    connect(slowerAction_, &QAction::triggered, this, [this] { onSlower(); });
    addAction(fasterAction_);
    addAction(slowerAction_);
    AddHelpMenu();
    QAction* stopAction = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QCoreApplication::translate("GaltonWindow", "Berechnung anhalten"),
                                     [this] { onStop(); });
    stopAction->setVisible(false);
    run_ = new RunController(this, stopAction, {CloseAction()});
    SetRunController(run_);
    // A choice not stored yet reads as false, which means one ball at a time. The second argument
    // keeps this first call from writing the value back.
    SetStreamMode(ProgramSettings().value(StreamKey).toBool(), false);
}

GaltonWindow::~GaltonWindow() {
    SetRunController(nullptr);
}

void GaltonWindow::closeEvent(QCloseEvent* event) {
    // The dialogs are set from outside and may be showing over another window; those that belong
    // to this window are closed before it goes.
    for (ModalDialog* dialog :
         {static_cast<ModalDialog*>(startValues_.data()), static_cast<ModalDialog*>(keyFiguresDialog_.data())})
        if (dialog && dialog->isVisible() && dialog->parentWidget() == this) dialog->close();
    ModuleWindow::closeEvent(event);
}

GaltonRunState GaltonWindow::RunState() const { return {board_, resultsPresent_, SeedOverride()}; }

std::shared_ptr<const ModuleFigures> GaltonWindow::Figures() const { return std::make_shared<GaltonFigure>(RunState(), boardBox->Paper()); }

std::optional<CsvTable> GaltonWindow::CsvExport() const {
    // Set as a run starts and cleared when start values are asked for again, so the exported
    // counts belong to the present start values.
    if (!resultsPresent_) return std::nullopt;
    return GaltonFigure(RunState(), boardBox->Paper()).Table();
}

void GaltonWindow::SetStartValuesDialog(GaltonStartDialog* dialog) { startValues_ = dialog; }

void GaltonWindow::SetKeyFiguresDialog(KeyFiguresDialog* dialog) { keyFiguresDialog_ = dialog; }

// A source given to the window goes before the shared one. Runs and the seeding both draw from
// here.
RandomSource& GaltonWindow::Numbers() const { return random_ ? *random_ : Random(); }

void GaltonWindow::onActivated() {
    ModuleWindow::onActivated();
    SeedForActivation(Numbers());
    repetitions_.reset();
    resultsPresent_ = false;
    // Comes before ResetBall, which places the ball by the top pin. With the box 1005 wide this
    // gives 502 + 50 = 552.
    board_.BoardCentreX = boardBox->width() / 2 + 50;
    ResetBall(board_);
    // The rows, the probability and the coefficient switch of the last visit stay; the delay alone
    // goes back to 1.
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

// The old run is given up before the dialog opens, so the box is empty behind it and cancelling
// does not bring the former results back. With no dialog set, the answer carries no number and is
// treated like a cancelled one.
void GaltonWindow::onStartValues() {
    repetitions_.reset();
    resultsPresent_ = false;
    simulation_->setEnabled(false);
    keyFiguresAction_->setEnabled(false);
    TakeStartValues(startValues_ ? startValues_->Ask(this, values_)
                                 : StartAnswer<GaltonValues>{values_, std::nullopt});
}

// Moves the window into one of two states: without a valid number it shows the bare title and
// allows no run, with one it fills board_, shows the info boxes and allows the simulation. What
// belonged to the old values is hidden first in both cases.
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
        // Keeps the later indexing by 0..R inside the 11 counts, whatever the settings hold.
        board_.PinRows = std::clamp(v.PinRows, 1, MaxPinRows);
        board_.RightProbability = v.RightProbability;
        board_.ShowCoefficients = v.ShowCoefficients;
        board_.Balls = N;
        ResetBall(board_);
        // Hidden while its size and text change, so the heading is not seen half set up.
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
        // Numerus follows the rows: one row takes the first text. The three values go in with one
        // call of arg, which fills both places of %1 and does not search the inserted texts for
        // markers.
        headingLabel->setText((board_.PinRows == 1
                              ? QCoreApplication::translate("GaltonWindow", "Eine Kugel trifft auf %1 Stiftreihe und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch.")
                              : QCoreApplication::translate("GaltonWindow", "Eine Kugel trifft auf %1 Stiftreihen und wird dabei mit p = %2 nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %3 mal durch."))
                             .arg(R, FixedText(board_.RightProbability, 2), QString::number(N)));
        headingLabel->show();
        SetExportEnabled(false);
    }
    boardBox->Invalidate();
}

// An active run holds a reference to board_, so a second one must not start on it. Start values
// have to be accepted as well.
bool GaltonWindow::RunPossible() const {
    return !run_->Active() && repetitions_ && RepetitionsValid(board_.Balls);
}

void GaltonWindow::onSimulation() {
    if (!RunPossible()) return;
    boardBox->Invalidate();
    // Drawing noted for an earlier run would otherwise be painted into the new one; -1 in counted_
    // means that no count waits to be shown.
    touched_ = fresh_ = QRect();
    path_.clear();
    counted_ = -1;
    resultsPresent_ = true;
    // The mode is read here once, so switching it during a run changes the next run and not the
    // one going on.
    if (streamMode_)
        run_->Start(std::make_unique<GaltonStreamRun>(*this));
    else
        run_->Start(std::make_unique<GaltonBallsRun>(*this));
}

// Switches the mode and brings the menu item, the rate keys and the caption into line with it.
// With remember the choice is stored too; if that fails, the mode still holds for this session and
// a message box that does not block says so.
void GaltonWindow::SetStreamMode(bool on, bool remember) {
    streamMode_ = on;
    if (streamAction_ && streamAction_->isChecked() != on) {
        // setChecked would send toggled, which calls this method again and would store a choice
        // that was not to be remembered.
        const QSignalBlocker quiet(streamAction_);
        streamAction_->setChecked(on);
    }
    fasterAction_->setEnabled(on);
    slowerAction_->setEnabled(on);
    ShowStreamRate();
    if (!remember) return;
    if (const std::optional<QString> failure = KeepStreamChoice(on)) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zenoval"), *failure, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("KugelstromBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void GaltonWindow::onFaster() {
    if (!streamMode_) return;
    // A stream that is running reads the rate at its next step, so the change shows at once: from
    // 60 to 90 here, or to 45 in onSlower. At the last rate it stays.
    streamRate_ = FasterStreamRate(streamRate_);
    ShowStreamRate();
}

void GaltonWindow::onSlower() {
    if (!streamMode_) return;
    streamRate_ = SlowerStreamRate(streamRate_);
    ShowStreamRate();
}

void GaltonWindow::ShowStreamRate() {
    if (!streamMode_) {
        currentGroup->setTitle(QCoreApplication::translate("GaltonWindow", " Aktueller Versuch "));
        currentGroup->setAccessibleDescription(QString());
        return;
    }
    currentGroup->setTitle(QCoreApplication::translate("GaltonWindow", " Aktueller Versuch – %1 Kugeln/s ").arg(streamRate_));
    currentGroup->setAccessibleDescription(
        QCoreApplication::translate("GaltonWindow", "Kugelstrom mit %1 Kugeln pro Sekunde; die Tasten + und − ändern die Rate.").arg(streamRate_));
}

void GaltonWindow::DrawStream(const GaltonStream& stream) {
    currentLabel->setText(QString::number(stream.Counted()));
    // Has to come before the test below, because Snapshot also refreshes sprite_ and spriteRatio_.
    const QImage& snapshot = Snapshot();
    // The ball image is made anew when the window comes to a screen with another pixel ratio.
    if (streamBall_.isNull() || streamBallRatio_ != spriteRatio_) {
        streamBall_ = StreamBallImage(sprite_);
        streamBallRatio_ = spriteRatio_;
    }
    const QColor background = boardBox->Paper();
    // Pins and other resting parts are kept under a key, so a frame has to draw them afresh just
    // when the key changes.
    const QImage& still =
        boardBox->Kept().Keep(GaltonStillKeyOf(board_, background, snapshot.devicePixelRatio()), MakeGaltonStill);
    std::vector<QPoint> squares;
    squares.reserve(stream.InFlight().size());
    for (const StreamBall& ball : stream.InFlight()) {
        const GaltonPoint at = StreamBallSquare(board_.BoardCentreX, ball, stream.MovesOf(ball));
        // The model works in window coordinates and the painter in those of the box: a square at y
        // = 130 is painted at 130 - 112 = 18.
        squares.emplace_back(at.x - GaltonBoxOrigin.x, at.y - GaltonBoxOrigin.y);
    }
    boardBox->Paint([&](QPainter& p) { DrawGaltonStream(p, board_, still, streamBall_, squares); });
}

// Does the whole run in one call, without the controller, delays or drawing in between, and ends
// through RunEnded like the stepped runs.
void GaltonWindow::RunWhole() {
    if (!RunPossible()) return;
    resultsPresent_ = true;
    const std::int32_t counted = RunGaltonWhole(board_, Numbers());
    currentLabel->setText(QString::number(counted));
    touched_ = QRect();
    boardBox->Invalidate();
    RunEnded();
}

// The count is taken from the label's text, so the label must be up to date before this is called,
// as RunWhole sees to.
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
    // With 3 rows the first 4 entries are taken, k = 0..3; the rest of the fixed array does not
    // belong to this board.
    const std::vector<std::int32_t> counts(board_.RightCounts.begin(), board_.RightCounts.begin() + R + 1);
    const KeyFigures figures = ComputeKeyFigures(counts, board_.Balls, [R, p](std::int32_t k) {
        return BinomProb(R, k, p, BinomPrecision::IntegerCoefficient);
    });
    if (keyFiguresDialog_) keyFiguresDialog_->Show(this, figures);
}

void GaltonWindow::PrepareSprite() {
    const qreal dpr = boardBox->devicePixelRatioF();
    // The sprite depends on the pixel ratio alone, so it is made again just when that differs or
    // there is none yet.
    if (dpr == spriteRatio_ && !sprite_.ball.isNull()) return;
    sprite_ = SpriteFor(ballPicture, ballMask, ballPictureLarge, ballMaskLarge, dpr);
    spriteRatio_ = dpr;
}

// Besides returning the picture this brings the sprite up to date, so code that draws the ball
// calls it first.
const QImage& GaltonWindow::Snapshot() {
    // The board without ball, kept by the paint box by what it shows.
    const QImage& snapshot =
        boardBox->Kept().Still(QSize(GaltonBoxWidth, GaltonBoxHeight), boardBox->devicePixelRatioF(),
                             GaltonPinsKeyOf(board_, boardBox->Paper()), DrawGaltonPinsLayer,
                             boardBox->Paper());
    PrepareSprite();
    return snapshot;
}

// Takes the board as a parameter because DrawSteps passes a copy whose ball is back at the start.
void GaltonWindow::DrawKeptPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot) {
    const GaltonStillKey key =
        GaltonStillKeyOf(b, boardBox->Paper(), snapshot.devicePixelRatio());
    DrawGaltonPicture(painter, b, snapshot, boardBox->Kept().Keep(key, MakeGaltonStill), sprite_);
}

void GaltonWindow::DrawBoard() { boardBox->Invalidate(); }

// Paints nothing: the square joins the area the ball has passed over since the last count, and the
// move is queued for DrawSteps, with false in the pair meaning that the ball is to be erased
// there.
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
    // One column for each k from 0 to R and one more: with 3 rows the area is 80 * 5 + 1 = 401
    // wide and 4 * 25 + 2 = 102 high.
    const QRect table(TableLeft(board_.BoardCentreX, R), TableTop(R), TableColumnWidth * (R + 2) + 1,
                      4 * TableRowHeight + 2);
    // Added to and not replaced, since several balls may be counted before a frame is presented.
    fresh_ |= touched_ | table | BallSquareRect(board_);
    touched_ = QRect();
    // The queued moves lie inside the area to be drawn afresh, so painting them would put the ball
    // back where it no longer is.
    path_.clear();
    counted_ = counted;
}

// Paints what the steps noted since the last frame, in two layers: first the area of the counted
// balls from the state, then the moves of the ball now falling. Reversed, the first would wipe out
// the second.
void GaltonWindow::DrawSteps() {
    if (counted_ >= 0) currentLabel->setText(QString::number(counted_));
    counted_ = -1;
    if (fresh_.isEmpty() && path_.empty()) return;
    // The box is told the whole area both layers touch.
    QRect changed = fresh_;
    for (const auto& [at, ball] : path_) changed |= at;
    const QImage& snapshot = Snapshot();
    const QColor background = boardBox->Paper();
    boardBox->Paint(
        [&](QPainter& p) {
            if (!fresh_.isEmpty()) {
                // The board as it was at the last count: the ball at its start.
                GaltonBoard counted = board_;
                ResetBall(counted);
                p.save();
                // The whole picture is drawn, but the clip limits it to the area that can have
                // changed; restore lifts the clip again so the moves are not cut off by it.
                p.setClipRect(fresh_);
                p.fillRect(fresh_, background);
                DrawKeptPicture(p, counted, snapshot);
                p.restore();
            }
            // The composed square replaces what is under it and is not blended with it.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            // Painted in order, each square covers the ball left by the move before. The 16-pixel
            // ball sits 4 pixels inside a square of 25 and a move is at most 4 pixels, so after a
            // move of 4 to the right the old ball takes columns 0 to 15 of the new square.
            for (const auto& [at, ball] : path_) {
                if (ball)
                    ComposeBall(ballSquare, snapshot, at, sprite_);
                else
                    ComposeBackground(ballSquare, snapshot);
                p.drawImage(QPointF(at.topLeft()), ballSquare);
            }
        },
        changed);
    // touched_ is not cleared here: it has to gather the ball's whole path, over many frames,
    // until NoteCount takes it.
    fresh_ = QRect();
    path_.clear();
}

// For drawing at once, where no frame of a run would present the noted move; EraseBall does the
// same for taking the ball away.
void GaltonWindow::DrawBall() {
    NoteBall();
    DrawSteps();
}

void GaltonWindow::EraseBall() {
    NoteBall(true);
    DrawSteps();
}

}  // namespace zenoval
