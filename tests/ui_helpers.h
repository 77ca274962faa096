#pragma once
// Driving modal windows and dialogs from tests: a poll on the application's
// modal widgets acts on the first one of the wanted kind.
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace testing_ui {

// Acts once on the first visible top-level widget of type T, e.g. a message
// box or a modal window that a call is about to show.
template <class T>
void OnNext(std::function<void(T*)> act, int timeoutMs = 10000) {
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, elapsed, timeoutMs] {
        *elapsed += 10;
        T* found = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!found)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) found = t;
        if (found || *elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (found) act(found);
        }
    });
    timer->start(10);
}

// Clicks OK in the next message box and reports its text.
inline void AnswerNextMessage(QString* text, QString* title = nullptr) {
    OnNext<QMessageBox>([text, title](QMessageBox* box) {
        if (text) *text = box->text();
        if (title) *title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
}

// Processes events until a condition holds or the time runs out.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (done()) return true;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return done();
}

}  // namespace testing_ui
