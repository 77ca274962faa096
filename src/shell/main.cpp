#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

#include "App.h"
#include "CommandLine.h"
#include "ExerciseCommand.h"
#include "MeasureRuns.h"
#include "ProgramLanguage.h"
#include "RunExport.h"
#include "SheetCommand.h"
#include "StartWindow.h"
#include "export/ExportRules.h"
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

// A Wayland compositor answers on its socket.
bool OpensWayland(const std::string& name) {
    const std::optional<std::string> path = zenoval::WaylandSocketPath(name, std::getenv("XDG_RUNTIME_DIR"));
    sockaddr_un address{};
    if (!path || path->size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// The screen's work area, read from the X display before Qt starts (Qt
// reads its scale factor only when it starts); 0 x 0 when it cannot tell.
zenoval::PixelSize WorkAreaOfDisplay() {
    int width = 0, height = 0;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !zenoval::XWorkArea(display, &width, &height)) return {};
    return {width, height};
}

// The names of Qt's installed platform plugins ("xcb" for libqxcb.so).
std::vector<std::string> InstalledPlatforms() {
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    if (const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.isEmpty())
        folders.prepend(extra);
    std::vector<std::string> names;
    for (const QString& folder : folders)
        for (const QString& file : QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files, QDir::Name)) {
            const std::optional<std::string> name = zenoval::PlatformOfPluginFile(file.toStdString());
            if (name && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
        }
    return names;
}

// The pictures' texts are drawn in "Arial", which fontconfig maps to
// Liberation Sans: without either (an empty or broken font set-up) every
// text would be missing without a word, so that is said once.
void SayWhenTheFontIsMissing() {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Arial", "Liberation Sans"})
        if (families.contains(QLatin1String(family), Qt::CaseInsensitive)) return;
    std::fputs(zenoval::Tr("main", QT_TRANSLATE_NOOP("main", "zenoval: Keine Schrift „Arial“ oder „Liberation Sans“ "
                                                             "gefunden (Paket fonts-liberation2): Texte fehlen in den "
                                                             "Bildern oder erscheinen in einer anderen Schrift.\n"))
                   .c_str(),
               stderr);
}

// Help and version go to standard output; a failed write (a full disk, a
// closed pipe) is an error, not a success.
int Print(const std::string& text) {
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written) return 0;
    const int e = errno;
    std::fputs(zenoval::Filled(zenoval::Tr("main", QT_TRANSLATE_NOOP("main", "zenoval: Die Ausgabe konnte nicht "
                                                                            "geschrieben werden: %1\n")),
                               {zenoval::FileErrorReason(e)})
                   .c_str(),
               stderr);
    return 1;
}

// Qt warns on every start where XDG_RUNTIME_DIR is not set (root shells,
// cron, ssh), though the program needs no runtime folder: that one warning
// is left out, every other message goes on as Qt would write it.
QtMessageHandler& QtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
void LeaveOutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")) &&
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (QtHandler()) QtHandler()(type, context, message);
}

// The value of the last of Qt's options `word` on the command line, else `value`.
std::optional<std::string> QtOptionValue(const std::vector<std::string>& qtArguments, const char* word,
                                         std::optional<std::string> value) {
    for (std::size_t i = 0; i + 1 < qtArguments.size(); ++i)
        if (qtArguments[i] == word) value = qtArguments[i + 1];
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before anything needs a display, in the language it asks for.
    const std::vector<std::string> args(argv + 1, argv + argc);
    zenoval::UseProgramLanguage(zenoval::StartLanguage(zenoval::LanguageOfArguments(args)));
    const zenoval::CommandLine options = zenoval::ParseCommandLine(args);
    switch (options.action) {
        case zenoval::CommandLine::Action::Help:
            return Print(zenoval::HelpText());
        case zenoval::CommandLine::Action::Version:
            return Print(zenoval::VersionText());
        case zenoval::CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", options.error.c_str());
            return zenoval::BadCommandLineStatus;
        case zenoval::CommandLine::Action::Run:
        case zenoval::CommandLine::Action::Export:
            break;
    }
    if (options.seed) zenoval::SeedOverride() = *options.seed;
    QtHandler() = qInstallMessageHandler(LeaveOutRuntimeFolderWarning);
    int qtArgc = 1;
    if (options.exportRequest || options.sheetRequest || options.exerciseRequest) {
        // An export draws without a screen, whether or not a display exists,
        // and in the program's own look: Qt's options are for the windows.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The picture is the window's at its own size, whatever the desktop's scaling.
        for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) unsetenv(scaling);
        QApplication app(qtArgc, argv);
        zenoval::InstallLanguage();
        zenoval::ApplyProgramLook(options.highContrast);
        SayWhenTheFontIsMissing();
        if (options.sheetRequest) return zenoval::RunSheet(*options.sheetRequest);
        if (options.exerciseRequest) return zenoval::RunExercises(*options.exerciseRequest);
        return zenoval::RunExport(*options.exportRequest);
    }

    // Qt ends the program when its display does not answer: ask first, and say so in one line.
    // Qt's -platform and -display stand for the environment's choice.
    const zenoval::DisplayEnvironment environment{
        QtOptionValue(options.qtArguments, "-platform", Env("QT_QPA_PLATFORM")),
        QtOptionValue(options.qtArguments, "-display", Env("DISPLAY")), Env("WAYLAND_DISPLAY"),
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/libqwayland-generic.so")),
        InstalledPlatforms()};
    if (const std::optional<std::string> problem = zenoval::DisplayProblem(environment, OpensX, OpensWayland)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    const zenoval::ScaleFactorChoice scale =
        zenoval::ChooseScaleFactor(options.zoom, Env("QT_SCALE_FACTOR"), WorkAreaOfDisplay());
    if (scale.note) std::fprintf(stderr, "%s\n", scale.note->c_str());
    if (scale.factor) setenv("QT_SCALE_FACTOR", scale.factor->c_str(), 1);

    // The menus are drawn in the windows: no desktop-wide menu bar is asked for.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt sees the program's name and its own options; every other word has been read above.
    std::vector<std::string> qtWords{argv[0]};
    qtWords.insert(qtWords.end(), options.qtArguments.begin(), options.qtArguments.end());
    std::vector<char*> qtArgv;
    for (std::string& word : qtWords) qtArgv.push_back(word.data());
    qtArgv.push_back(nullptr);
    qtArgc = static_cast<int>(qtWords.size());
    QApplication app(qtArgc, qtArgv.data());
    // The style keeps the pictures of its buttons, frames and scaled icons
    // under names made of each new dialog's palette and icons, and Qt keeps
    // every such name for good, even after the pictures are cleared: every
    // opening of a message box added its own. With no room in the store the
    // style draws them each time (a few small gradients) and no name is kept.
    QPixmapCache::setCacheLimit(0);
    zenoval::InstallLanguage();
    zenoval::ApplyProgramLook(options.highContrast);  // the start window adds the remembered choice
    SayWhenTheFontIsMissing();
    zenoval::Zenoval windows;
    windows.galtonStream = options.stream;
    zenoval::CentreOnScreen(windows.startWindow.get());
    if (options.quitAfterFirstPaint)
        zenoval::AfterFirstPaint(*windows.startWindow, [] {
            // For the start-time benchmark: the picture reaches the display, then the process ends.
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    else if (options.measureRuns)
        zenoval::AfterFirstPaint(*windows.startWindow, [&windows] {
            std::fputs(zenoval::FiguresLine(zenoval::MeasureRuns(windows)).c_str(), stdout);
            std::fflush(nullptr);
            std::_Exit(0);
        });
    else if (options.module)
        zenoval::AfterFirstPaint(*windows.startWindow, [&windows, module = *options.module] {
            zenoval::OpenModule(*windows.startWindow, module);
        });
    windows.startWindow->show();
    return app.exec();
}
