/*
 * Turns the program's argument words into one CommandLine value, or into an error that names the
 * first problem met. ParseCommandLine first sorts the words into Qt's own arguments and a Words
 * map keyed by the option table's spelling. It then reads the general options from that map and
 * takes one of four ways: exercises, a sheet, a single export, or a plain start of the window. The
 * checks run in a fixed order because later ones build on what earlier ones have ruled out.
 * LanguageOfArguments is a separate, forgiving scan that reports no errors.
 */
#include "ParseCommandLine.h"

#include <utility>

#include "ExportValues.h"
#include "toolkit/Language.h"
#include "toolkit/ProbabilityEvents.h"
#include "Options.h"
#include "TerminalText.h"
#include "Values.h"
#include "toolkit/Language.h"

namespace zenoval {

using namespace commandline;

namespace {

// A failed command line: one line, the problem and where help is.
CommandLine Fail(const std::string& problem) {
    // Starts from a fresh value, so an error carries nothing of what was read before it: no
    // language, module or Qt arguments.
    CommandLine c;
    c.action = CommandLine::Action::Error;
    // ParseSheetLine looks up this same frame text to cut it off again, so a change here has to be
    // made there too.
    c.error = WithoutIsolates(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1 (Hilfe: zenoval --help)"), {problem}));
    return c;
}

std::string Q(std::string_view text) { return QuotedUserText(text); }

// A whole number from..to, or nothing.
std::optional<int> WholeIn(const std::string& text, int from, int to) {
    const std::optional<std::int32_t> v = ParseWholeNumber(text);
    // Both bounds count as inside: with 1..MaxExercises, 1 passes and 0 gives nothing, just like
    // text that is no number.
    if (!v || *v < from || *v > to) return std::nullopt;
    return *v;
}

// Works on a copy that is lowered for A-Z only, so end has to be given in lower case. The name
// must be longer than the ending: "A.PDF" passes for ".pdf", while ".pdf" alone does not.
bool EndsWith(std::string text, std::string_view end) {
    for (char& ch : text) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// --aufgaben with its files: a request kind of its own, so that --blatt is
// the exercise sheet here.
CommandLine ExercisesOf(const Words& w, CommandLine c) {
    // The keys were stored from rows that FindOption returned, so its result is used here without
    // a test. The loop meets --aufgaben itself as well, whose row therefore needs the
    // WithExercises bit too.
    for (const auto& [word, value] : w.values)
        if (!(FindOption(word)->use & WithExercises))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit --aufgaben."), {Shown(word)}));
    ExerciseRequest r;
    const std::optional<ExerciseTheme> theme = ParseExerciseTheme(w.at("--aufgaben"));
    if (!theme)
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Thema für --aufgaben (binomial, sigma, normal oder simulation)."),
                      {Q(w.at("--aufgaben"))}));
    r.theme = *theme;
    // Without --anzahl the count stays at the 10 that ExerciseRequest starts with, and without
    // --varianten the variants stay at 1.
    if (w.has("--anzahl")) {
        const std::optional<int> count = WholeIn(w.at("--anzahl"), 1, MaxExercises);
        if (!count)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist keine Anzahl für --anzahl (ganze Zahl von 1 bis %2)."),
                          {Q(w.at("--anzahl")), std::to_string(MaxExercises)}));
        r.count = *count;
    }
    if (w.has("--varianten")) {
        const std::optional<int> variants = WholeIn(w.at("--varianten"), 1, MaxExerciseVariants);
        if (!variants)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist keine Zahl für --varianten (ganze Zahl von 1 bis %2)."),
                          {Q(w.at("--varianten")), std::to_string(MaxExerciseVariants)}));
        r.variants = *variants;
    }
    // ParseCommandLine has already checked the seed before it calls here; an empty one is passed
    // on as empty.
    r.seed = c.seed;
    for (const char* word : {"--blatt", "--loesungen"})
        if (w.has(word) && !EndsWith(w.at(word), ".pdf"))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist kein Name einer PDF-Datei (Endung .pdf)."), {Shown(word), Q(w.at(word))}));
    if (w.has("--moodle") && !EndsWith(w.at("--moodle"), ".xml"))
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--moodle: %1 ist kein Name einer XML-Datei (Endung .xml)."), {Q(w.at("--moodle"))}));
    if (!w.has("--blatt") && !w.has("--loesungen") && !w.has("--moodle"))
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--aufgaben“ braucht --blatt, --loesungen oder --moodle.")));
    // The ending checks above refuse an empty name, so an empty path in the request means that
    // this file was not asked for.
    if (w.has("--blatt")) r.sheetPath = w.at("--blatt");
    if (w.has("--loesungen")) r.solutionsPath = w.at("--loesungen");
    if (w.has("--moodle")) r.moodlePath = w.at("--moodle");
    c.action = CommandLine::Action::Export;
    c.exerciseRequest = r;
    return c;
}

}  // namespace

// The last usable value wins, and an unknown one leaves the earlier choice standing: "--sprache=de
// --sprache=fr" gives German here, while ParseCommandLine refuses the repeated option. The
// language is thus settled before that refusal has to be worded.
std::optional<Language> LanguageOfArguments(const std::vector<std::string>& args) {
    std::optional<Language> chosen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        std::string value;
        const std::size_t eq = word.find('=');
        // Without "=" eq is npos, and substr then yields the whole word, so both spellings are
        // compared by their bare name.
        if (GermanWord(word.substr(0, eq)) != "--sprache") continue;
        // The next word is only looked at, not skipped. If --sprache is the last word, value stays
        // empty and matches neither code.
        if (eq != std::string::npos) value = word.substr(eq + 1);
        else if (i + 1 < args.size()) value = args[i + 1];
        Language language = Language::German;
        if ((value == "de" || value == "en") && LanguageOfCode(value, language)) chosen = language;
    }
    return chosen;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Words w;
    // First every word: unknown options, missing values and repeated options.
    std::vector<std::string> qtArguments;
    // The body moves i on by one more when an option takes the following word as its value, so
    // that word is not read as an option itself.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        // Qt's own options go to Qt, unless the program has a word of that name.
        if (const QtOptionRule* qt = FindQtOption(word); qt && !FindOption(GermanWord(word.substr(0, word.find('='))))) {
            const std::size_t eq = word.find('=');
            // Qt gets the word as its rule spells it and the value as an entry of its own, so a
            // value joined with "=" arrives in the same form as a separate one.
            qtArguments.emplace_back(qt->word);
            if (!qt->takesValue) {
                if (eq != std::string::npos) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ nimmt keinen Wert."), {std::string(qt->word)}));
                continue;
            }
            if (eq != std::string::npos) qtArguments.push_back(word.substr(eq + 1));
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) qtArguments.push_back(args[++i]);
            else return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Option „%1“ fehlt %2."), {std::string(qt->word), Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "ihr Wert"))}));
            continue;
        }
        // "--name=value" and "--name value" mean the same.
        std::optional<std::string> value;
        // Only words with two dashes are split at "="; a word with one dash is looked up whole.
        if (word.rfind("--", 0) == 0) {
            if (auto eq = word.find('='); eq != std::string::npos) {
                // The value is copied before resize cuts it off the word. The first "=" decides,
                // so "--titel=a=b" gives the title "a=b". "--export=" gives an empty value, which
                // is not the same as a missing one and is caught further down.
                value = word.substr(eq + 1);
                word.resize(eq);
            }
        }
        word = GermanWord(word);
        const OptionRule* option = FindOption(word);
        if (!option) {
            // An empty argument has no first character to look at, hence the test before word[0];
            // it is reported as unexpected, not as an unknown option.
            if (!word.empty() && word[0] == '-') return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option %1."), {Q(word)}));
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unerwartetes Argument %1."), {Q(word)}));
        }
        const std::string name(option->word);
        // The name is the table's, so two spellings of one option count as a repeat. A switch may
        // be repeated, since it only stores the same empty text again.
        if (w.has(name) && option->takesValue) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ ist mehrfach angegeben."), {Shown(name)}));
        if (!option->takesValue) {
            if (value) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ nimmt keinen Wert."), {Shown(name)}));
            w.values[name] = "";
            continue;
        }
        // A following option word is no value: "--n --p 0,5" lacks n.
        if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        // Only two dashes stop a word from being taken: in "--k1 -5" the value is "-5". A value
        // that itself begins with two dashes has to be joined with "=".
        if (!value) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Option „%1“ fehlt %2."), {Shown(name), Tr("CommandLine", option->missing)}));
        w.values[name] = *value;
    }

    CommandLine c;
    c.qtArguments = std::move(qtArguments);
    // Help and version win over bad values and bad combinations, since those are checked later,
    // but not over an unknown or incomplete option, which has already failed in the loop above.
    // c.language is still empty on these returns.
    if (w.has("-h") || w.has("--help")) {
        c.action = CommandLine::Action::Help;
        return c;
    }
    if (w.has("-V") || w.has("-v") || w.has("--version")) {
        c.action = CommandLine::Action::Version;
        return c;
    }
    if (w.has("--sprache")) {
        Language language = Language::German;
        const std::string& code = w.at("--sprache");
        // Comparing with the two codes first limits the option to exactly these, whatever else
        // LanguageOfCode might accept.
        if ((code != "de" && code != "en") || !LanguageOfCode(code, language))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist keine Sprache für --sprache (de oder en)."), {Q(code)}));
        c.language = language;
    }
    c.quitAfterFirstPaint = w.has("--quit-after-first-paint");
    c.highContrast = w.has("--kontrast");
    c.stream = w.has("--strom");
    c.measureRuns = w.has("--measure-runs");
    if (c.measureRuns && c.quitAfterFirstPaint)
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Optionen „--measure-runs“ und „--quit-after-first-paint“ gelten nicht zusammen.")));
    if (w.has("--seed")) {
        c.seed = ParseSeed(w.at("--seed"));
        // Tests whether there is a seed, not its number, so a seed of 0 is kept.
        if (!c.seed)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Startwert für --seed (ganze Zahl von 0 bis 18446744073709551615)."), {Q(w.at("--seed"))}));
    }
    if (w.has("--modul")) {
        c.module = ParseModule(w.at("--modul"));
        if (!c.module)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Modul für --modul (gluecksrad, nagelbrett, binomial, uebergang oder normal)."),
                          {Q(w.at("--modul"))}));
    }
    if (w.has("--zoom")) {
        c.zoom = ParseZoom(w.at("--zoom"));
        if (!c.zoom) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Faktor für --zoom (Zahl von 1 bis 3 oder „passend“)."), {Q(w.at("--zoom"))}));
    }

    // Exercises: their sheet, solutions and quiz file.
    if (w.has("--aufgaben")) return ExercisesOf(w, c);
    // --blatt and --loesungen are not in this list because a sheet made with --liste uses them as
    // well.
    for (const char* word : {"--anzahl", "--varianten", "--moodle"})
        if (w.has(word)) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --aufgaben."), {Shown(word)}));

    // A sheet: the values of its figures stand in the lines of the list.
    if (w.has("--liste") || w.has("--blatt")) {
        // Every given option has to carry WithSheet, --liste and --blatt included. Options read
        // above, such as --zoom, are refused here too if their row lacks the bit.
        for (const auto& [word, value] : w.values)
            if (!(FindOption(word)->use & WithSheet))
                return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit --liste; die Werte jeder Abbildung stehen in ihrer Zeile der Liste."),
                              {Shown(word)}));
        // Either of the two words leads into this branch, so each is asked for separately and the
        // message can name the one that is missing.
        if (!w.has("--liste")) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--blatt“ braucht --liste.")));
        if (!w.has("--blatt")) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--liste“ braucht --blatt.")));
        if (w.at("--liste").empty()) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Option „--liste“ fehlt der Dateiname.")));
        if (FormatOf(w.at("--blatt")) != ExportFormat::Pdf)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--blatt: %1 ist kein Name einer PDF-Datei (Endung .pdf)."), {Q(w.at("--blatt"))}));
        // The braces fill the members in the order SheetRequest declares them; scheme comes last,
        // is left out here and is set below.
        SheetRequest sheet{w.at("--liste"), w.at("--blatt"), w.has("--titel") ? w.at("--titel") : "",
                           w.has("--aufgaben-nummern"), w.has("--loesungen") ? w.at("--loesungen") : ""};
        if (w.has("--loesungen") && FormatOf(sheet.solutionsPath) != ExportFormat::Pdf)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist kein Name einer PDF-Datei (Endung .pdf)."),
                          {Shown("--loesungen"), Q(sheet.solutionsPath)}));
        if (w.has("--loesungen") && sheet.solutionsPath == sheet.sheetPath)
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Lösungen (%1) brauchen eine andere Datei als das Blatt."), {Shown("--loesungen")}));
        c.action = CommandLine::Action::Export;
        sheet.scheme = w.has("--graustufen") ? DocumentScheme::Greyscale : DocumentScheme::Colour;
        c.sheetRequest = std::move(sheet);
        return c;
    }
    // From here on there is neither --aufgaben, --liste nor --blatt, so any option that belongs to
    // them is out of place and gets a message of its own.
    if (w.has("--loesungen"))
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --liste und --blatt oder mit --aufgaben."), {Shown("--loesungen")}));
    if (w.has("--aufgaben-nummern"))
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --liste und --blatt."), {Shown("--aufgaben-nummern")}));
    // ParseSheetLine takes the caption out of a list line before it calls this function, so
    // finding the option here means that it stands outside a list.
    if (w.has("--beschriftung")) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur in einer Zeile der Liste von --liste."), {Shown("--beschriftung")}));
    if (w.has("--titel")) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--titel“ gilt nur zusammen mit --liste und --blatt.")));
    if (w.has("--tabelle")) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--tabelle“ gilt nur in einer Zeile der Liste von --liste.")));
    for (const OptionRule& o : Options())
        if ((o.use & NeedsExport) && w.has(o.word) && !w.has("--export"))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --export."), {Shown(o.word)}));

    // The options of a module: only with it, and only for an export.
    const bool exporting = w.has("--export");
    for (const OptionRule& o : Options()) {
        // A mask of 0 marks an option that is not tied to a module; the others may name several
        // modules, one bit each.
        if (o.modules == 0 || !w.has(o.word)) continue;
        const std::string name(o.word);
        if (!c.module) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --modul und --export."), {Shown(name)}));
        // The line before has made sure that there is a module to dereference.
        if (!(o.modules & ModuleBit(*c.module)))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht für das Modul %2."), {Shown(name), ShownModule(*c.module)}));
        if (!exporting) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --export."), {Shown(name)}));
    }
    // The way of a normal start: action is still Run, and the general options read above go back
    // with it.
    if (!exporting) return c;

    if (!c.module) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--export“ braucht --modul.")));
    if (c.zoom) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--zoom“ gilt nicht zusammen mit --export.")));
    if (c.quitAfterFirstPaint) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--quit-after-first-paint“ gilt nicht zusammen mit --export.")));
    if (c.measureRuns) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--measure-runs“ gilt nicht zusammen mit --export.")));
    if (c.stream) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit --export."), {Shown("--strom")}));
    // The seed was accepted above for any module, since a window start may carry one; an export
    // takes it only for the two modules that draw random numbers.
    if (c.seed && *c.module != StartModule::Wheel && *c.module != StartModule::Galton)
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--seed“ gilt beim Export nicht für das Modul %1: es zieht keine Zufallszahlen."),
                      {ShownModule(*c.module)}));
    const std::string& path = w.at("--export");
    if (path.empty()) return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Option „--export“ fehlt der Dateiname.")));
    const std::optional<ExportFormat> format = FormatOf(path);
    if (!format)
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--export: %1 hat keine bekannte Dateiendung (.pdf, .svg, .png, .jpg oder .csv)."), {Q(path)}));
    // A comparison names its distributions in its own value.
    const bool compared = *c.module == StartModule::Binomial && w.has("--vergleich");
    // With --vergleich the values of n and p come from its own list, as in "N:P". A second source
    // for them, or an option about a single distribution, is refused instead of being ignored.
    if (compared)
        for (const char* alone : {"--n", "--p", "--ereignis", "--k1", "--k2", "--kurve", "--teil", "--k-von", "--k-bis",
                                  "--achsen", "--ohne-ergebnis"})
            if (w.has(alone))
                return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit %2: der Vergleich nennt n und p jeder Verteilung selbst."),
                              {Shown(alone), Shown("--vergleich")}));
    // Skipped as a whole for a comparison, because the loop above has just refused --n and --p and
    // asking for them here would make every comparison fail.
    for (const char* needed : Required(*c.module))
        if (!compared && !w.has(needed))
            return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Für --modul %1 fehlt die Option %2."), {ShownModule(*c.module), Shown(needed)}));
    std::string error;
    // SettingsOf and FigureOptionsOf put their problem into error, and Fail frames it like any
    // other. The figure's options come second because they are checked against the finished
    // settings and the format.
    std::optional<ExportSettings> settings = SettingsOf(*c.module, w, error);
    if (!settings) return Fail(error);
    const std::optional<FigureOptions> figure = FigureOptionsOf(w, *settings, *format, error);
    if (!figure) return Fail(error);
    if (w.has("--graustufen") && *format == ExportFormat::Csv)
        return Fail(Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht für eine CSV-Tabelle: sie hat keine Farben."), {Shown("--graustufen")}));
    c.action = CommandLine::Action::Export;
    // The module and the settings both come from c.module, which keeps the rule that module
    // matches the alternative held in settings. settings may be moved from only now, after
    // FigureOptionsOf has read it.
    c.exportRequest = ExportRequest{*c.module, std::move(*settings), path, *format, *figure, c.seed};
    return c;
}

}  // namespace zenoval
