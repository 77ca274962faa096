#pragma once
// The options of the command line: each one's German and English word,
// whether it takes a value, the modules it belongs to, where else it may
// stand, and what its missing value is called. The parser and the sheet
// lines read their rules from this table.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Requests.h"

namespace zenoval {

// The option's word for a module ("gluecksrad", ...).
const char* ModuleName(StartModule module);

}  // namespace zenoval

namespace zenoval::commandline {

// The modules an option belongs to, one bit each; 0: the whole program's.
constexpr unsigned ModuleBit(StartModule m) { return 1u << static_cast<unsigned>(m); }

// Where an option may stand besides the plain command line, or what it needs.
enum OptionUse : unsigned {
    WithSheet = 1u << 0,    // beside --liste and --blatt
    InSheetLine = 1u << 1,  // in a line of the list of --liste
    NeedsExport = 1u << 2,  // only together with --export
    NeedsFigure = 1u << 3,  // only together with --nur-grafik
    Measuring = 1u << 4,    // for measuring the program: accepted, left out of the user's help
    WithExercises = 1u << 5,  // beside --aufgaben
};

struct OptionRule {
    std::string_view word;     // the German word, the one the parser reads
    std::string_view english;  // the English word; the same where both languages share it
    bool takesValue;
    unsigned modules;          // ModuleBit of each module it belongs to
    unsigned use;              // OptionUse flags
    const char* missing;       // what its missing value is called (a message id); nullptr for a switch
};

// Every option, in the order their rules are checked.
std::span<const OptionRule> Options();
// The option of a German word; nullptr for none.
const OptionRule* FindOption(std::string_view word);
// The German word an English one stands for; any other word as it is.
std::string GermanWord(const std::string& word);
// An option's word as a message in the program's language names it.
std::string Shown(std::string_view word);

// One of Qt's own options, handed to Qt as "-word" (and its value).
struct QtOptionRule {
    std::string_view word;  // with one dash, as Qt reads it
    bool takesValue;
};
// Qt's option a command-line word names, in any of the forms Qt reads ("-style",
// "--style", "-style=fusion"); nullptr for any other word.
const QtOptionRule* FindQtOption(std::string_view word);

// A module's name in either language; nothing for none.
std::optional<StartModule> ParseModule(const std::string& text);
// A module's name as a message in the program's language names it.
std::string ShownModule(StartModule module);

}  // namespace zenoval::commandline
