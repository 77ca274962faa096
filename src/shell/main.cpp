#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "App.h"
#include "CommandLine.h"
#include "StartU.h"
#include "frame/ModuleWindow.h"
#include "toolkit/Random.h"

int main(int argc, char** argv) {
    // The command line is read before anything needs a display.
    const zenoval::CommandLine options = zenoval::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.action) {
        case zenoval::CommandLine::Action::Help:
            std::fputs(zenoval::HelpText().c_str(), stdout);
            return 0;
        case zenoval::CommandLine::Action::Version:
            std::fputs(zenoval::VersionText().c_str(), stdout);
            return 0;
        case zenoval::CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", options.error.c_str());
            return zenoval::BadCommandLineStatus;
        case zenoval::CommandLine::Action::Run:
            break;
    }
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!platformChosen && !display) {
        std::fprintf(stderr,
                     "zenoval: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt) – bitte in einer "
                     "Desktop-Sitzung starten oder unter einem virtuellen X-Server: xvfb-run -a zenoval\n");
        return 1;
    }
    if (options.seed) zenoval::SeedOverride() = *options.seed;

    // The menus are drawn in the windows: no desktop-wide menu bar is asked for.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt sees only the program's name: every word after it has been read above.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    zenoval::Zenoval windows;
    zenoval::CentreOnScreen(windows.frmStart.get());
    if (options.quitAfterFirstPaint)
        zenoval::AfterFirstPaint(*windows.frmStart, [] {
            // For the start-time benchmark: the picture reaches the display, then the process ends.
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    else if (options.module)
        zenoval::AfterFirstPaint(*windows.frmStart, [&windows, module = *options.module] {
            zenoval::OpenModule(*windows.frmStart, module);
        });
    windows.frmStart->show();
    return app.exec();
}
