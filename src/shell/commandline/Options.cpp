/*
 * Translates between the words of the command line and the program's rules for them, by linear
 * search through constant tables. The German word is the key: GermanWord turns an English word
 * into it, FindOption then finds its rule, and Shown turns it back for a message. Module names
 * work alike with ParseModule and ShownModule. Qt's own options have a separate table and search.
 * Nothing here changes at run time except the current language, which Shown and ShownModule read
 * at each call.
 */
#include "Options.h"

#include <array>

#include "toolkit/Language.h"

namespace zenoval::commandline {
namespace {

struct ModuleWords {
    const char* german;
    const char* english;
    StartModule module;
};
// The array size has to equal the number of rows. One row too many does not compile, but one too
// few leaves null pointers, which ParseModule would compare with a string.
constexpr std::array<ModuleWords, 5> Modules{{
    {"gluecksrad", "wheel", StartModule::Wheel},
    {"nagelbrett", "galton", StartModule::Galton},
    {"binomial", "binomial", StartModule::Binomial},
    {"uebergang", "transition", StartModule::Transition},
    {"normal", "normal", StartModule::Normal},
}};

// One bit per module, so a row can name several with |, as --k1 does with Binom | Norm. The
// enumerators have to stay below the number of bits in an unsigned.
constexpr unsigned Wheel = ModuleBit(StartModule::Wheel), Galton = ModuleBit(StartModule::Galton),
                   Binom = ModuleBit(StartModule::Binomial), Trans = ModuleBit(StartModule::Transition),
                   Norm = ModuleBit(StartModule::Normal);
constexpr unsigned Line = InSheetLine;

// A switch has nullptr as its last entry; an option with a value has the German id of that value's
// name, left untranslated because the language is known only at run time. For example, --breite
// takes a value, belongs to no particular module (0), may stand in a sheet line and needs both
// --export and --nur-grafik. The size has to match here too: a spare row would have an empty word,
// and FindOption would return it for an empty argument.
constexpr std::array<OptionRule, 48> Table{{
    {"-h", "-h", false, 0, 0, nullptr},
    {"--help", "--help", false, 0, 0, nullptr},
    {"-V", "-V", false, 0, 0, nullptr},
    {"-v", "-v", false, 0, 0, nullptr},
    {"--version", "--version", false, 0, 0, nullptr},
    {"--quit-after-first-paint", "--quit-after-first-paint", false, 0, Measuring, nullptr},
    {"--measure-runs", "--measure-runs", false, 0, Measuring, nullptr},
    {"--kontrast", "--contrast", false, 0, 0, nullptr},
    {"--strom", "--stream", false, 0, 0, nullptr},
    {"--seed", "--seed", true, 0, Line | WithExercises, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--modul", "--module", true, 0, Line, QT_TRANSLATE_NOOP("CommandLine", "der Name des Moduls")},
    {"--zoom", "--zoom", true, 0, 0, QT_TRANSLATE_NOOP("CommandLine", "der Faktor")},
    {"--export", "--export", true, 0, 0, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--n", "--n", true, Binom | Norm | Trans, Line, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--p", "--p", true, Binom | Norm | Trans | Galton, Line, QT_TRANSLATE_NOOP("CommandLine", "die Wahrscheinlichkeit")},
    {"--ereignis", "--event", true, Binom | Norm, Line, QT_TRANSLATE_NOOP("CommandLine", "die Nummer des Ereignisses")},
    {"--k1", "--k1", true, Binom | Norm, Line, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--k2", "--k2", true, Binom | Norm, Line, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--kurve", "--curve", false, Binom | Trans | Wheel, Line, nullptr},
    {"--ansicht", "--view", true, Trans, Line, QT_TRANSLATE_NOOP("CommandLine", "die Nummer der Ansicht")},
    {"--winkel", "--angle", true, Wheel, Line, QT_TRANSLATE_NOOP("CommandLine", "der Winkel")},
    {"--drehungen", "--spins", true, Wheel, Line, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--wiederholungen", "--repetitions", true, Wheel | Galton, Line, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--reihen", "--rows", true, Galton, Line, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--koeffizienten", "--coefficients", false, Galton, Line, nullptr},
    {"--sprache", "--language", true, 0, WithSheet | WithExercises, QT_TRANSLATE_NOOP("CommandLine", "die Sprache")},
    {"--nur-grafik", "--figure-only", false, 0, Line | NeedsExport, nullptr},
    {"--breite", "--width", true, 0, Line | NeedsExport | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Breite")},
    {"--hoehe", "--height", true, 0, Line | NeedsExport | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Höhe")},
    {"--dpi", "--dpi", true, 0, NeedsExport | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Auflösung")},
    {"--k-von", "--k-from", true, Binom | Trans, Line | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--k-bis", "--k-to", true, Binom | Trans, Line | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--teil", "--part", true, Wheel | Binom, Line | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "der Teil")},
    {"--achsen", "--axes", true, Binom | Norm | Trans, Line, QT_TRANSLATE_NOOP("CommandLine", "die Art der Achsen")},
    {"--ohne-ergebnis", "--no-result", false, Binom | Norm, Line | NeedsFigure, nullptr},
    {"--vergleich", "--compare", true, Binom, Line | NeedsFigure, QT_TRANSLATE_NOOP("CommandLine", "die Verteilungen (z. B. 20:0,5+40:0,25)")},
    {"--beschriftung", "--caption", true, 0, 0, QT_TRANSLATE_NOOP("CommandLine", "der Text")},
    {"--liste", "--list", true, 0, WithSheet, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--blatt", "--sheet", true, 0, WithSheet | WithExercises, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--titel", "--title", true, 0, WithSheet, QT_TRANSLATE_NOOP("CommandLine", "der Titel")},
    {"--aufgaben-nummern", "--exercise-numbers", false, 0, WithSheet, nullptr},
    {"--loesungen", "--solutions", true, 0, WithSheet | WithExercises, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--tabelle", "--table", false, 0, 0, nullptr},
    {"--graustufen", "--greyscale", false, 0, WithSheet | NeedsExport, nullptr},
    // Exercise sheets and their quiz file.
    {"--aufgaben", "--exercises", true, 0, WithExercises, QT_TRANSLATE_NOOP("CommandLine", "das Thema")},
    {"--anzahl", "--count", true, 0, WithExercises, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--varianten", "--variants", true, 0, WithExercises, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--moodle", "--moodle", true, 0, WithExercises, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
}};

}  // namespace

// The span refers to the table itself, so it and the pointers from FindOption stay valid for the
// whole run.
std::span<const OptionRule> Options() { return Table; }

const OptionRule* FindOption(std::string_view word) {
    // Compares whole words and their case: -V and -v need a row each, and "--curve" finds nothing
    // until GermanWord has made it "--kurve".
    for (const OptionRule& o : Table)
        if (o.word == word) return &o;
    return nullptr;
}

namespace {
// The options Qt's application, its widgets and its X11 platform take from
// the command line (Qt 6.4); each may also be written with two dashes.
constexpr std::array<QtOptionRule, 24> QtTable{{
    {"-platform", true},       {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-geometry", true},          {"-qwindowtitle", true},  {"-title", true},
    {"-qwindowicon", true},    {"-icon", true},               {"-session", true},       {"-style", true},
    {"-stylesheet", true},     {"-display", true},            {"-name", true},          {"-visual", true},
    {"-qmljsdebugger", true},  {"-reverse", false},           {"-widgetcount", false},  {"-testability", false},
    {"-nograb", false},        {"-dograb", false},            {"-qdevel", false},       {"-qdebug", false},
}};
}  // namespace

// "--style=fusion" becomes "-style=fusion", then "-style", and finds a rule that takes a value.
// The rule does not tell whether the value was already attached with "=", so the caller has to
// look at the word for that. "--title" matches here as well, as Qt's "-title", so the program's
// own options have to be tried first for it to mean --titel.
const QtOptionRule* FindQtOption(std::string_view word) {
    if (word.rfind("--", 0) == 0) word.remove_prefix(1);
    // The length is tested first because word[0] must not be read from an empty view. A bare "--"
    // is down to one dash by now and ends here too.
    if (word.size() < 2 || word[0] != '-') return nullptr;
    // Without a "=", find gives npos and substr keeps the whole word.
    word = word.substr(0, word.find('='));
    for (const QtOptionRule& o : QtTable)
        if (o.word == word) return &o;
    return nullptr;
}

// "--width" gives "--breite", and "--breite" comes back unchanged, so a second call does no harm.
// This holds as long as no option's English word is the German word of another.
std::string GermanWord(const std::string& word) {
    for (const OptionRule& o : Table)
        if (word == o.english) return std::string(o.word);
    return word;
}

std::string Shown(std::string_view word) {
    if (CurrentLanguage() == Language::English)
        for (const OptionRule& o : Table)
            if (word == o.word) return std::string(o.english);
    return std::string(word);
}

// Takes both languages whatever the current one is, so "wheel" and "gluecksrad" give the same
// module; upper case is not matched.
std::optional<StartModule> ParseModule(const std::string& text) {
    for (const ModuleWords& m : Modules)
        if (text == m.german || text == m.english) return m.module;
    return std::nullopt;
}

std::string ShownModule(StartModule module) {
    for (const ModuleWords& m : Modules)
        if (m.module == module) return CurrentLanguage() == Language::English ? m.english : m.german;
    // Reached for a module without a row; ModuleName searches the same table, so the result is an
    // empty string.
    return ModuleName(module);
}

}  // namespace zenoval::commandline

namespace zenoval {

const char* ModuleName(StartModule module) {
    // The table lies in an unnamed namespace inside commandline, so this qualified name reaches it
    // from this source file alone.
    for (const commandline::ModuleWords& m : commandline::Modules)
        if (m.module == module) return m.german;
    // Empty rather than null, because ShownModule builds a std::string from the result, which a
    // null pointer does not allow.
    return "";
}

}  // namespace zenoval
