#pragma once
// Starts a window's simulation as its menu item does and lets the event loop
// drive it to its end.
#include <QApplication>

template <class Window>
void RunToEnd(Window& window) {
    window.onSimulation();
    while (window.Run()->Active()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
