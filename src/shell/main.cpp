#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "App.h"
#include "CommandLine.h"
#include "MeasureRuns.h"
#include "ProgramLanguage.h"
#include "RunExport.h"
#include "SheetCommand.h"
#include "StartU.h"
#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"
#include "toolkit/Platform.h"
#include "toolkit/Random.h"

namespace {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

bool OpensX(const std::string& name) { return zenoval::XDisplayOpens(name.c_str()); }

// A Wayland compositor answers on its socket: WAYLAND_DISPLAY is a path, or a
// name in XDG_RUNTIME_DIR.
bool OpensWayland(const std::string& name) {
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// The zoom of --zoom passend: the screen's work area is read from the X
// display before Qt starts (Qt reads its scale factor only when it starts);
// a display that cannot tell keeps zoom 1.
double FittingZoomOfDisplay() {
    int width = 0, height = 0;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !zenoval::XWorkArea(display, &width, &height)) return 1.0;
    return zenoval::FittingZoom({width, height});
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before anything needs a display, in the language it asks for.
    const std::vector<std::string> args(argv + 1, argv + argc);
    zenoval::UseProgramLanguage(zenoval::StartLanguage(zenoval::LanguageOfArguments(args)));
    const zenoval::CommandLine options = zenoval::ParseCommandLine(args);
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
        case zenoval::CommandLine::Action::Export:
            break;
    }
    if (options.seed) zenoval::SeedOverride() = *options.seed;
    int qtArgc = 1;
    if (options.exportRequest || options.sheetRequest) {
        // An export draws without a screen, whether or not a display exists.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The picture is the window's at its own size, whatever the desktop's scaling.
        for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) unsetenv(scaling);
        QApplication app(qtArgc, argv);
        zenoval::InstallLanguage();
        zenoval::ApplyProgramLook(options.highContrast);
        if (options.sheetRequest) return zenoval::RunSheet(*options.sheetRequest);
        return zenoval::RunExport(*options.exportRequest);
    }

    // Qt ends the program when its display does not answer: ask first, and say so in one line.
    const zenoval::DisplayEnvironment environment{
        Env("QT_QPA_PLATFORM"), Env("DISPLAY"), Env("WAYLAND_DISPLAY"),
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/libqwayland-generic.so"))};
    if (const std::optional<std::string> problem = zenoval::DisplayProblem(environment, OpensX, OpensWayland)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    if (options.zoom) {
        const double factor = options.zoom->fit ? FittingZoomOfDisplay() : options.zoom->factor;
        setenv("QT_SCALE_FACTOR", zenoval::ScaleFactorText(factor).c_str(), 1);
    }

    // The menus are drawn in the windows: no desktop-wide menu bar is asked for.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt sees only the program's name: every word after it has been read above.
    QApplication app(qtArgc, argv);
    zenoval::InstallLanguage();
    zenoval::ApplyProgramLook(options.highContrast);  // the start window adds the remembered choice
    zenoval::Zenoval windows;
    zenoval::CentreOnScreen(windows.frmStart.get());
    if (options.quitAfterFirstPaint)
        zenoval::AfterFirstPaint(*windows.frmStart, [] {
            // For the start-time benchmark: the picture reaches the display, then the process ends.
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    else if (options.measureRuns)
        zenoval::AfterFirstPaint(*windows.frmStart, [&windows] {
            std::fputs(zenoval::FiguresLine(zenoval::MeasureRuns(windows)).c_str(), stdout);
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
