#include "RunController.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QThread>
#include <QWidget>

namespace zenoval {

RunController::RunController(QWidget* window, QAction* pause, QList<QAction*> keep)
    : QObject(window), window_(window), pause_(pause) {
    for (QAction* a : keep) keep_.append(a);
}

RunController::~RunController() {
    if (Active()) qApp->removeEventFilter(this);
}

QString RunController::PauseCaption() { return QStringLiteral("Berechnung anhalten (Abbruch mit ESC)"); }
QString RunController::ResumeCaption() { return QStringLiteral("Berechnung fortsetzen (Abbruch mit ESC)"); }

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

bool RunController::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (onStep) onStep();
    return state_ != State::Stopping;
}

bool RunController::Step(int delayMs) {
    if (delayMs > 0) QThread::msleep(static_cast<unsigned long>(delayMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (onStep) onStep();
    if (state_ == State::Paused) WaitWhilePaused();
    return state_ != State::Stopping;
}

void RunController::WaitWhilePaused() {
    // Blocks in the event loop until something happens: no spinning.
    while (state_ == State::Paused) {
        if (escapeSeen_) {
            PollEscape();
            break;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (onStep) onStep();
    }
}

void RunController::TogglePause() {
    if (state_ == State::Running) {
        state_ = State::Paused;
        if (pause_) pause_->setText(ResumeCaption());
    } else if (state_ == State::Paused) {
        state_ = State::Running;
        if (pause_) pause_->setText(PauseCaption());
    }
}

bool RunController::DeferClose() {
    if (!Active()) return false;
    closeRequested_ = true;
    return true;
}

bool RunController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        escapeSeen_ = true;
        // While paused, wake the waiting loop: the key event itself does that.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zenoval
