#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "App.h"
#include "StartU.h"
#include "frame/ModuleWindow.h"

int main(int argc, char** argv) {
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!platformChosen && !display) {
        std::fprintf(stderr,
                     "zenoval: no display found (DISPLAY is not set) - start it in a desktop session, "
                     "or under a virtual X server: xvfb-run -a ./build/zenoval\n");
        return 1;
    }
    QApplication app(argc, argv);
    zenoval::Zenoval windows;
    zenoval::CentreOnScreen(windows.frmStart.get());
    windows.frmStart->show();
    return app.exec();
}
