#pragma once
// What the program was asked for on its command line. Plain code without Qt,
// read before any window or display exists, so that --help, --version and a
// mistyped option work without a display.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zenoval {

// The modules the start window's menu opens, in its order.
enum class StartModule { Gluecksrad, Nagelbrett, Binomial, Uebergang, Normal };

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::optional<std::uint64_t> seed;          // --seed N
    std::optional<StartModule> module;          // --modul NAME
    bool quitAfterFirstPaint = false;           // for the start-time benchmark only
    std::string error;                          // one German line when action is Error
};

// args: the words after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The option's word for a module ("gluecksrad", ...).
const char* ModuleName(StartModule module);

std::string HelpText();
std::string VersionText();

// The exit status of a bad command line.
inline constexpr int BadCommandLineStatus = 2;

}  // namespace zenoval
