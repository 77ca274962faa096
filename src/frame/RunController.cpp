#include "RunController.h"
#include <QCoreApplication>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zenoval {

RunController::RunController(QWidget* window, QAction* pause, QList<QAction*> keep)
    : QObject(window), window_(window), pause_(pause) {
    for (QAction* a : keep) keep_.append(a);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RunController::Tick);
    monotonic_.start();
}

std::int64_t RunController::Now() const { return clock ? clock() : monotonic_.elapsed(); }

RunController::~RunController() {
    if (Active()) qApp->removeEventFilter(this);
}

QString RunController::PauseCaption() { return QCoreApplication::translate("RunController", "Berechnung anhalten (Abbruch mit ESC)"); }
QString RunController::ResumeCaption() { return QCoreApplication::translate("RunController", "Berechnung fortsetzen (Abbruch mit ESC)"); }

void RunController::Start(std::unique_ptr<SimulationRun> run) {
    if (Active() || !run) return;
    Begin();
    run_ = std::move(run);
    atRepetition_ = true;
    shownAt_ = readAt_ = Now();
    readEvery_ = untilRead_ = 1;
    timer_.start(0);
}

void RunController::Begin() {
    state_ = State::Running;
    escapeSeen_ = false;
    closeRequested_ = false;
    escapePressed_ = false;
    hidden_.clear();
    if (window_) {
        for (QAction* a : window_->findChildren<QAction*>()) {
            if (a == pause_ || keep_.contains(a)) continue;
            // Only the menu bar's own items: what is inside a hidden submenu hides with it.
            const bool top = !a->associatedObjects().isEmpty() &&
                             qobject_cast<QMenuBar*>(a->associatedObjects().first()) != nullptr;
            if (!top) continue;
            hidden_.append({a, a->isVisible()});
            a->setVisible(false);
        }
    }
    if (pause_) {
        pause_->setText(PauseCaption());
        pause_->setVisible(true);
    }
    qApp->installEventFilter(this);
}

bool RunController::End() {
    qApp->removeEventFilter(this);
    state_ = State::Idle;
    for (auto& [action, visible] : hidden_)
        if (action) action->setVisible(visible);
    hidden_.clear();
    if (pause_) {
        pause_->setVisible(false);
        pause_->setText(PauseCaption());
    }
    if (closeRequested_ && window_) {
        closeRequested_ = false;
        window_->close();
        return true;
    }
    return false;
}

bool RunController::PollEscape() {
    if (!escapeSeen_) return false;
    escapeSeen_ = false;
    escapePressed_ = true;
    state_ = State::Stopping;
    return true;
}

void RunController::EscapeSeen() {
    escapeSeen_ = true;
    // A run held by the pause ends now rather than at its next step.
    if (run_ && state_ == State::Paused && !timer_.isActive()) timer_.start(0);
}

int RunController::FrameInterval() const {
    const QScreen* screen = window_ ? window_->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 0;
    if (!(rate >= 20 && rate <= 500)) return 16;
    return static_cast<int>(std::floor(1000.0 / rate));
}

void RunController::Tick() {
    if (!run_) return;
    // Held by the pause (or ended by Escape) where a repetition is done.
    if (atRepetition_ && state_ == State::Paused) {
        if (PollEscape()) Complete();
        return;
    }
    if (state_ == State::Stopping) {
        Complete();
        return;
    }
    const int frame = FrameInterval();
    for (;;) {
        const bool more = run_->Advance();
        const SimulationRun::Point point = run_->Reached();
        const int delay = run_->Delay();
        atRepetition_ = point == SimulationRun::Point::Repetition;
        const bool goOn = AfterStep(point);
        if (!more || state_ == State::Stopping) {
            Complete();
            return;
        }
        if (!goOn) {  // paused: the next step waits for the pause item or Escape
            Show(false);
            return;
        }
        if (delay > 0) {
            // Every step on the screen for the length of its pause.
            Show(true);
            timer_.start(delay);
            return;
        }
        // The clock is read about once a millisecond, not after every step:
        // a read costs as much as a move of the ball.
        if (--untilRead_ > 0) continue;
        const std::int64_t now = Now();
        if (now - readAt_ < 1)
            readEvery_ = std::min(readEvery_ * 2, 256);
        else if (now - readAt_ > 2)
            readEvery_ = std::max(readEvery_ / 2, 1);
        readAt_ = now;
        untilRead_ = readEvery_;
        if (now - shownAt_ >= frame) {
            // At most one screen update per display frame; the loop gets its turn.
            Show(false);
            timer_.start(0);
            return;
        }
    }
}

bool RunController::AfterStep(SimulationRun::Point point) {
    if (point == SimulationRun::Point::Inside) return true;
    if (onStep) onStep();
    if (point != SimulationRun::Point::Repetition) return true;
    if (PollEscape()) return false;
    return state_ != State::Paused;
}

void RunController::Show(bool now) {
    run_->Present(now);
    shownAt_ = Now();
    if (onShown) onShown();
}

void RunController::Complete() {
    timer_.stop();
    // The last frame shows the final state.
    Show(false);
    const std::unique_ptr<SimulationRun> run = std::move(run_);
    run->Finish();
    End();
    emit Ended();
}

void RunController::TogglePause() {
    if (state_ == State::Running) {
        state_ = State::Paused;
        if (pause_) pause_->setText(ResumeCaption());
    } else if (state_ == State::Paused) {
        state_ = State::Running;
        if (pause_) pause_->setText(PauseCaption());
        if (run_ && !timer_.isActive()) timer_.start(0);
    }
}

bool RunController::DeferClose() {
    if (!Active()) return false;
    closeRequested_ = true;
    return true;
}

bool RunController::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application while a run is active: the key counts in
    // whichever of the program's windows has the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        EscapeSeen();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zenoval
