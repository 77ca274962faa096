#pragma once
// The run of a simulation on the interface thread: the window's loop calls
// Step() after each step it has drawn; the controller sleeps the delay, lets
// pending events run, notices Escape, holds the run while it is paused
// (waiting for events, not spinning) and defers a close request until the run
// has ended. During a run only "Schließen" and the pause item are visible.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QWidget;

namespace zenoval {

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

    // Starts a run: Escape and pause cleared, the menu reduced to Schließen
    // and the pause item.
    void Begin();
    // Ends a run: the menu items come back as they were (the window then sets
    // its own states). Returns true when a close request was waiting; the
    // window is then closed.
    bool End();

    // After a step: the delay in ms (none for 0), then pending events; while
    // paused, waits here for events until resumed or stopped. Returns false
    // once the run is to stop (Escape).
    bool Step(int delayMs);
    // Only pending events (no delay, no pause); false once the run is to stop.
    bool ProcessEvents();
    // Escape pressed since the last poll; a press sets the run to Stopping.
    bool PollEscape();
    bool Stopped() const { return state_ == State::Stopping; }
    // Escape ended the current or the last run (cleared when a run begins).
    bool EscapePressed() const { return escapePressed_; }
    // The run goes on: false only while it is held by the pause item.
    bool NotPaused() const { return state_ != State::Paused; }

    // How far the run is: the repetition being drawn (kept after the run's end).
    std::int32_t CurrentRepetition() const { return currentRepetition_; }
    void SetCurrentRepetition(std::int32_t i) { currentRepetition_ = i; }
    // The chart's top value in counts for this run.
    std::int32_t ChartMaximum() const { return chartMaximum_; }
    void SetChartMaximum(std::int32_t top) { chartMaximum_ = top; }

    void TogglePause();
    // Called by the window's close event: true when the close is deferred.
    bool DeferClose();
    bool CloseRequested() const { return closeRequested_; }

    // The pause item's captions.
    static QString PauseCaption();
    static QString ResumeCaption();

    // Tests: called once after each Step()/ProcessEvents(), where a test can
    // press Escape or pause without timers.
    std::function<void()> onStep;
    // Escape as seen by the program (tests call it instead of a key press too).
    void EscapeSeen() { escapeSeen_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WaitWhilePaused();

    QPointer<QWidget> window_;
    QPointer<QAction> pause_;
    QList<QPointer<QAction>> keep_;
    QList<QPair<QPointer<QAction>, bool>> hidden_;
    State state_ = State::Idle;
    bool escapeSeen_ = false;
    bool escapePressed_ = false;
    std::int32_t currentRepetition_ = 0;
    std::int32_t chartMaximum_ = 0;
    bool closeRequested_ = false;
};

}  // namespace zenoval
