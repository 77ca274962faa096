#pragma once
// Driving modal windows and dialogs from tests: a poll on the application's
// modal widgets acts on the first one of the wanted kind.
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_ui {

// Acts once on the first visible top-level widget of type T, e.g. a message
// box or a modal window that a call is about to show.
template <class T>
void OnNext(std::function<void(T*)> act, int timeoutMs = 10000) {
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        T* found = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!found)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) found = t;
        if (found || deadline.hasExpired()) {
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
// The time is measured on the clock, so a busy machine cannot shorten it.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (done()) return true;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return done();
}

// Starts the window's simulation as its menu item does and waits until the
// run, driven by the event loop, has ended.
template <class Window>
bool RunSimulation(Window& window, int timeoutMs = 60000) {
    window.onSimulation();
    return WaitFor([&window] { return !window.Run()->Active(); }, timeoutMs);
}

// A module window's client area as the screen shows it once the pending
// paints are done, for comparing with a reference picture.
template <class Window>
QImage ClientPicture(const Window& window) {
    QApplication::processEvents();
    return window.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Presses and releases a key as X11 delivers it: the editing keys carry
// their control character as text (Qt Test alone sends Delete without one).
inline void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    static const std::pair<Qt::Key, const char*> texts[] = {
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Return, "\r"},   {Qt::Key_Enter, "\r"},
        {Qt::Key_Escape, "\x1b"},  {Qt::Key_Delete, "\x7f"}, {Qt::Key_Tab, "\t"},
    };
    for (const auto& [k, text] : texts)
        if (k == key) {
            QTest::sendKeyEvent(QTest::Click, widget, key, QString::fromLatin1(text), modifiers);
            return;
        }
    QTest::keyClick(widget, key, modifiers);
}

}  // namespace testing_ui
