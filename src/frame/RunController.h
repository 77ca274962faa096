#pragma once
// The run of a simulation on the interface thread, driven by the event loop:
// a timer advances the run a step at a time and returns to the loop between
// steps. With a delay every step is shown and stays on the screen for the
// delay; without one the steps are computed as fast as they come, and what
// they changed is drawn and brought to the screen once per display frame.
// The controller notices Escape in any of the program's windows, holds the
// run while it is paused (no timer runs then) and defers a close request
// until the run has ended. During a run only "Schließen" and the pause item
// are visible.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace zenoval {

// One run of a simulation as the controller advances it.
class SimulationRun {
public:
    // Where the step just taken has left the run.
    enum class Point {
        Inside,      // inside a repetition (a move of the ball)
        Stage,       // a stage of a repetition is done (a row of pins)
        Repetition,  // a repetition is done: here a pause or Escape takes effect
    };
    virtual ~SimulationRun() = default;
    // Computes the next step; what it changed is drawn with the next Present.
    // False when that step was the run's last.
    virtual bool Advance() = 0;
    virtual Point Reached() const = 0;
    // How long the step just taken stays on the screen, in ms (0: no pause).
    virtual int Delay() const = 0;
    // Draws what the steps since the last call changed into the kept
    // pictures, once however many steps there were, and brings it to the
    // screen: now, at once (the step stays on the screen for its pause), else
    // at the event loop's next turn.
    virtual void Present(bool now) = 0;
    // The run has ended, completed or stopped by Escape: the window takes the
    // results.
    virtual void Finish() = 0;
};

class RunController : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Running, Paused, Stopping };

    // window: whose close requests are deferred; pause: the menu item that
    // pauses and resumes; keep: the items that stay visible (Schließen).
    RunController(QWidget* window, QAction* pause, QList<QAction*> keep);
    ~RunController() override;

    State state() const { return state_; }
    bool Active() const { return state_ != State::Idle; }

    // Starts `run`: Begin(), then the steps from the event loop. Returns at once.
    void Start(std::unique_ptr<SimulationRun> run);

    // Starts a run: Escape and pause cleared, the menu reduced to Schließen
    // and the pause item.
    void Begin();
    // Ends a run: the menu items come back as they were (the window then sets
    // its own states). Returns true when a close request was waiting; the
    // window is then closed.
    bool End();

    // Escape pressed since the last poll; a press sets the run to Stopping.
    bool PollEscape();
    bool Stopped() const { return state_ == State::Stopping; }
    // Escape ended the current or the last run (cleared when a run begins).
    bool EscapePressed() const { return escapePressed_; }
    // The run goes on: false only while it is held by the pause item.
    bool NotPaused() const { return state_ != State::Paused; }

    void TogglePause();
    // Called by the window's close event: true when the close is deferred.
    bool DeferClose();
    bool CloseRequested() const { return closeRequested_; }

    // The pause item's captions.
    static QString PauseCaption();
    static QString ResumeCaption();

    // The shortest time between two screen updates of a run without delay:
    // one frame of the window's screen (16 ms where the screen does not say).
    int FrameInterval() const;

    // Tests: called after each step that ends a stage or a repetition, where
    // a test can press Escape or pause without timers.
    std::function<void()> onStep;
    // Tests: called after each presentation of the run on the screen.
    std::function<void()> onShown;
    // Tests: where the controller reads the time in ms (a test's own clock
    // makes the frames it counts independent of the machine's load).
    std::function<std::int64_t()> clock;
    // Escape as seen by the program (tests call it instead of a key press
    // too); while the run is paused it ends the run at once.
    void EscapeSeen();

signals:
    // A run started with Start() has ended and the window has its results.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    // The step's point taken: test hook, Escape, pause. False once the run is
    // to stop or to wait.
    bool AfterStep(SimulationRun::Point point);
    void Complete();
    void Show(bool now);

    QPointer<QWidget> window_;
    QPointer<QAction> pause_;
    QList<QPointer<QAction>> keep_;
    QList<QPair<QPointer<QAction>, bool>> hidden_;
    State state_ = State::Idle;
    bool escapeSeen_ = false;
    bool escapePressed_ = false;
    bool closeRequested_ = false;
    std::unique_ptr<SimulationRun> run_;
    QTimer timer_;
    // The time in ms, from the test's clock or the monotonic one.
    std::int64_t Now() const;
    QElapsedTimer monotonic_;
    std::int64_t shownAt_ = 0;
    // Without a delay the clock is read every readEvery_ steps (untilRead_
    // steps from now), the interval doubled while the steps take less than
    // a millisecond between reads and halved when they take more than two.
    std::int64_t readAt_ = 0;
    int readEvery_ = 1, untilRead_ = 1;
    bool atRepetition_ = true;
};

}  // namespace zenoval
