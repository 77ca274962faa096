#pragma once
// The Galton board window: balls fall one by one through R rows of pins,
// animated step by step, and land in a table of simulated and computed
// frequencies. F1 opens the window's own topic 106, the menu command the
// topic 102.
#include <QImage>
#include <QPointer>
#include <utility>
#include <vector>

#include "GaltonDraw.h"
#include "GaltonModel.h"
#include "SimulationRuns.h"
#include "frame/ModuleWindow.h"

class QGroupBox;
class QLabel;

namespace zenoval {

class PaintBox;
class Panel;
class RandomSource;
class RunController;
class KeyFiguresDialog;
class GaltonStartDialog;

class GaltonWindow : public ModuleWindow {
    Q_OBJECT
public:
    GaltonWindow();
    ~GaltonWindow() override;

    void SetStartValuesDialog(GaltonStartDialog* dialog);
    void SetKeyFiguresDialog(KeyFiguresDialog* dialog);
    // Where the runs take their numbers from (nullptr: the source of windows
    // given none); seeded at each activation. The caller keeps ownership.
    void SetRandom(RandomSource* source) { random_ = source; }

    void onActivated() override;
    // Stores what the start-values dialog handed back and shows it: the board,
    // the heading and the boxes, or the title when no number of balls was
    // accepted.
    void TakeStartValues(const StartAnswer<GaltonValues>& answer);
    std::optional<CsvTable> CsvExport() const override;
    std::shared_ptr<const ModuleFigures> Figures() const override;
    void onDeactivated() override;
    void onStartValues();
    void onSimulation();
    // The whole run of "Simulation" at once: the same balls from the
    // generator, none drawn on its way, no delay, no pause; the window then
    // shows the finished run as after onSimulation.
    void RunWhole();
    void onStop();
    void onKeyFigures();

    // The ball stream: "Simulation" releases the balls at a steady rate,
    // many in flight at once, instead of one after the other. The choice of
    // the menu item is remembered for the next start; `remember` false keeps
    // it for this session only (the command line's --strom).
    void SetStreamMode(bool on, bool remember = true);
    bool StreamMode() const { return streamMode_; }
    // Balls per second, one of StreamRates; + and - step it, also while the
    // stream runs.
    std::int32_t StreamRate() const { return streamRate_; }
    void onFaster();
    void onSlower();
    // The balls of the running stream in flight now (0 without a stream).
    std::int32_t BallsInFlight() const { return stream_ ? static_cast<std::int32_t>(stream_->InFlight().size()) : 0; }

    // The ball at its place, composed over the board and copied to the
    // picture now (a run draws its steps once per presented frame instead).
    void DrawBall();
    // The ball's square back to the window's background, now.
    void EraseBall();
    // The board drawn anew: pins, snapshot, ball.
    void DrawBoard();

    const GaltonBoard& Board() const { return board_; }
    RunController* Run() const { return run_; }
    // The settings the next start-values dialog begins with.
    const GaltonValues& Values() const { return values_; }
    // The accepted number of balls; nothing while no start values are accepted.
    std::optional<std::int32_t> Repetitions() const { return repetitions_; }
    bool ResultsPresent() const { return resultsPresent_; }
    // The board, whether its run has ended and the fixed seed, as the figures show them.
    GaltonRunState RunState() const;

    Panel* headingPanel = nullptr;
    QLabel* headingLabel = nullptr;
    QGroupBox* currentGroup = nullptr;
    QLabel* currentLabel = nullptr;
    QGroupBox* probabilityGroup = nullptr;
    QLabel* probabilityLabel = nullptr;
    QGroupBox* repetitionsGroup = nullptr;
    QLabel* repetitionsLabel = nullptr;
    PaintBox* boardBox = nullptr;

protected:
    // A window that closes takes its open dialog with it.
    void closeEvent(QCloseEvent* event) override;

private:
    // A run may start: the accepted balls, no run going on.
    bool RunPossible() const;
    friend class GaltonBallsRun;
    friend class GaltonStreamRun;
    // The rate in the current trial's caption and in its accessible text.
    void ShowStreamRate();
    // The stream's picture from the still parts, its balls in flight and the
    // counted rows, into the kept picture; the counter follows.
    void DrawStream(const GaltonStream& stream);
    // The run has ended: the results can be exported and summarised.
    void RunEnded();
    // "Simulation beendet: …" once, for a reader, on the board's picture.
    void AnnounceRunEnd();
    void PrepareSprite();
    const QImage& Snapshot();
    // The whole picture on the screen, from the kept layers: beside the
    // snapshot the board with its still parts (coefficients, table frame).
    void DrawKeptPicture(QPainter& painter, const GaltonBoard& b, const QImage& snapshot);
    RandomSource& Numbers() const;
    // What a run's steps changed, noted as they come: the ball composed at
    // its place (or its square erased after it landed) ...
    void NoteBall(bool erase = false);
    // ... and a ball counted: the table, the ball's path and its start are
    // drawn afresh with the next DrawSteps.
    void NoteCount(std::int32_t counted);
    // Draws what was noted since the last call into the kept picture, with
    // one painter: the fresh area after the last count, then the squares of
    // the ball's path since, in their order.
    void DrawSteps();

    // Dialogs live as long as the program; shown over this window they become
    // its children, and are handed back before the window goes.
    QPointer<GaltonStartDialog> startValues_;
    QPointer<KeyFiguresDialog> keyFiguresDialog_;
    RunController* run_ = nullptr;
    QAction* simulation_ = nullptr;
    QAction* keyFiguresAction_ = nullptr;
    GaltonValues values_;
    std::optional<std::int32_t> repetitions_;
    bool resultsPresent_ = false;
    GaltonBoard board_;
    // ballSquare: the square the ball is composed in (the board without ball
    // is kept by the paint box, see Snapshot); imgK and imgS: the ball and its mask.
    QImage ballSquare;
    QImage ballPicture, ballMask, ballPictureLarge, ballMaskLarge;
    BallSprite sprite_;
    qreal spriteRatio_ = 0;
    RandomSource* random_ = nullptr;
    // The rectangle around where the ball's squares were copied since the
    // picture was last drawn from the state.
    QRect touched_;
    // Noted by a run, not yet drawn: the area to draw afresh, the squares of
    // the ball's path since the last count (true: the ball, false: erased),
    // and the balls counted.
    QRect fresh_;
    std::vector<std::pair<QRect, bool>> path_;
    std::int32_t counted_ = -1;
    bool streamMode_ = false;
    std::int32_t streamRate_ = StreamDefaultRate;
    QAction* streamAction_ = nullptr;
    QAction* fasterAction_ = nullptr;
    QAction* slowerAction_ = nullptr;
    const GaltonStream* stream_ = nullptr;  // the running stream's, while it runs
    QImage streamBall_;
    qreal streamBallRatio_ = 0;
};

}  // namespace zenoval
