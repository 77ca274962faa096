/*
 * Turns the program's arguments into one CommandLine value: what to open, what to export, or an
 * error text for the terminal. ParseCommandLine first collects the words in a Words map under
 * their German option names, then checks the options of the whole program, and for an export lets
 * SettingsOf and FigureOptionsOf read the module's values. Those helpers signal trouble with an
 * empty optional and a filled error string, which Fail wraps into the final message.
 * ParseSheetLine sends one line of a figure list down the same path, after SplitSheetLine has cut
 * it into words. The rest prepares text for the terminal, finds a zoom factor that fits the
 * screen, and explains why no display can be opened.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "distributions/BinomialModel.h"
#include "toolkit/Format.h"
#include "toolkit/Language.h"
#include "distributions/BinomialNormalModel.h"
#include "distributions/NormalModel.h"
#include "simulations/WheelRules.h"
#include "simulations/NagelbrettModel.h"
#include "simulations/Repetitions.h"
#include "toolkit/ProbabilityEvents.h"

#ifndef ZENOVAL_VERSION
// Used when the build defines no version of its own.
#define ZENOVAL_VERSION "4.0"
#endif

namespace zenoval {
namespace {

// A message of the command line in the program's language, its %1 ... filled.
std::string T(const char* id, std::initializer_list<std::string_view> args = {}) {
    // The id is the German message itself. Callers wrap it in QT_TRANSLATE_NOOP so that Qt's text
    // extraction finds it, since a plain variable passed on to Tr would not be seen there.
    return Filled(Tr("CommandLine", id), args);
}

// Read in both directions: ParseModule goes from name to module, ModuleName from module to name.
// Each module stands here once, so both answers are unambiguous.
constexpr std::array<std::pair<const char*, StartModule>, 5> Modules{{
    {"gluecksrad", StartModule::Gluecksrad},
    {"nagelbrett", StartModule::Nagelbrett},
    {"binomial", StartModule::Binomial},
    {"uebergang", StartModule::Uebergang},
    {"normal", StartModule::Normal},
}};

// The English words of the options and module names, accepted in either
// language; the parser reads the German word they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> EnglishOptions{{
    {"--module", "--modul"},
    {"--event", "--ereignis"},
    {"--curve", "--kurve"},
    {"--view", "--ansicht"},
    {"--angle", "--winkel"},
    {"--spins", "--drehungen"},
    {"--repetitions", "--wiederholungen"},
    {"--rows", "--reihen"},
    {"--coefficients", "--koeffizienten"},
    {"--language", "--sprache"},
    {"--figure-only", "--nur-grafik"},
    {"--width", "--breite"},
    {"--height", "--hoehe"},
    {"--k-from", "--k-von"},
    {"--k-to", "--k-bis"},
    {"--part", "--teil"},
    {"--list", "--liste"},
    {"--sheet", "--blatt"},
    {"--title", "--titel"},
    {"--table", "--tabelle"},
    {"--contrast", "--kontrast"},
}};
// Holds just the modules whose English name differs. "binomial" and "normal" are the same word in
// both languages and are found in Modules.
constexpr std::array<std::pair<const char*, StartModule>, 3> EnglishModules{{
    {"wheel", StartModule::Gluecksrad},
    {"galton", StartModule::Nagelbrett},
    {"transition", StartModule::Uebergang},
}};

// Brings an option to the one spelling used as key in Options and Words: "--rows" becomes
// "--reihen". A word not in the table comes back unchanged, so German words pass through and
// unknown ones are left for FindOption to refuse.
std::string GermanWord(const std::string& word) {
    for (auto& [english, german] : EnglishOptions)
        if (word == english) return std::string(german);
    return word;
}

// An option's word as a message in the program's language names it.
std::string Shown(std::string_view word) {
    // The program's language decides, not the spelling that was typed: "--rows" under German is
    // reported as "--reihen".
    if (CurrentLanguage() == Language::English)
        for (auto& [english, german] : EnglishOptions)
            if (word == german) return std::string(english);
    return std::string(word);
}

std::string ShownModule(StartModule module) {
    // A module without an English name of its own falls through to ModuleName, whose word is valid
    // in both languages.
    if (CurrentLanguage() == Language::English)
        for (auto& [name, m] : EnglishModules)
            if (m == module) return name;
    return ModuleName(module);
}

// One bit per module, so that an option can belong to several modules at once and membership is a
// single AND. The enumerator's value is the shift, so it has to stay below the width of unsigned.
constexpr unsigned Bit(StartModule m) { return 1u << static_cast<unsigned>(m); }
constexpr unsigned Wheel_ = Bit(StartModule::Gluecksrad), Galton_ = Bit(StartModule::Nagelbrett),
                   Binom_ = Bit(StartModule::Binomial), Trans_ = Bit(StartModule::Uebergang),
                   Norm_ = Bit(StartModule::Normal);

// Every option: its word, whether it takes a value, the modules it belongs to
// (0: it belongs to the whole program), and what its missing value is called.
struct OptionRule {
    // The German spelling; an English one belongs in EnglishOptions and is translated before the
    // lookup.
    std::string_view word;
    bool takesValue;
    unsigned modules;
    // An untranslated message id that fills "Der Option … fehlt …". It is null for the switches,
    // which can't lack a value, and must be set wherever takesValue is true, because
    // ParseCommandLine then hands it to T.
    const char* missing;
};
// The size must match the number of rows: a spare row would have an empty word, and FindOption
// would then accept an empty argument as an option. The order of the rows also decides which
// misplaced module option ParseCommandLine reports first.
constexpr std::array<OptionRule, 36> Options{{
    {"-h", false, 0, nullptr},
    {"--help", false, 0, nullptr},
    {"-V", false, 0, nullptr},
    {"-v", false, 0, nullptr},
    {"--version", false, 0, nullptr},
    {"--quit-after-first-paint", false, 0, nullptr},
    {"--measure-runs", false, 0, nullptr},
    {"--kontrast", false, 0, nullptr},
    {"--seed", true, 0, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--modul", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Name des Moduls")},
    {"--zoom", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Faktor")},
    {"--export", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--n", true, Binom_ | Norm_ | Trans_, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--p", true, Binom_ | Norm_ | Trans_ | Galton_, QT_TRANSLATE_NOOP("CommandLine", "die Wahrscheinlichkeit")},
    {"--ereignis", true, Binom_ | Norm_, QT_TRANSLATE_NOOP("CommandLine", "die Nummer des Ereignisses")},
    {"--k1", true, Binom_ | Norm_, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--k2", true, Binom_ | Norm_, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--kurve", false, Binom_ | Trans_ | Wheel_, nullptr},
    {"--ansicht", true, Trans_, QT_TRANSLATE_NOOP("CommandLine", "die Nummer der Ansicht")},
    {"--winkel", true, Wheel_, QT_TRANSLATE_NOOP("CommandLine", "der Winkel")},
    {"--drehungen", true, Wheel_, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--wiederholungen", true, Wheel_ | Galton_, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--reihen", true, Galton_, QT_TRANSLATE_NOOP("CommandLine", "die Zahl")},
    {"--koeffizienten", false, Galton_, nullptr},
    {"--sprache", true, 0, QT_TRANSLATE_NOOP("CommandLine", "die Sprache")},
    {"--nur-grafik", false, 0, nullptr},
    {"--breite", true, 0, QT_TRANSLATE_NOOP("CommandLine", "die Breite")},
    {"--hoehe", true, 0, QT_TRANSLATE_NOOP("CommandLine", "die Höhe")},
    {"--dpi", true, 0, QT_TRANSLATE_NOOP("CommandLine", "die Auflösung")},
    {"--k-von", true, Binom_ | Trans_, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--k-bis", true, Binom_ | Trans_, QT_TRANSLATE_NOOP("CommandLine", "die Grenze")},
    {"--teil", true, Wheel_, QT_TRANSLATE_NOOP("CommandLine", "der Teil")},
    {"--liste", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--blatt", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Dateiname")},
    {"--titel", true, 0, QT_TRANSLATE_NOOP("CommandLine", "der Titel")},
    {"--tabelle", false, 0, nullptr},
}};

// Expects the German spelling, so call GermanWord first. The pointer leads into the constant table
// and stays valid for the whole run; null means the word is no option.
const OptionRule* FindOption(const std::string& word) {
    for (const OptionRule& o : Options)
        if (o.word == word) return &o;
    return nullptr;
}

// A failed command line: one line, the problem and where help is.
CommandLine Fail(const std::string& problem) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    // ParseSheetLine cuts this same frame off again, so the message id has to be identical in both
    // places. The isolates go because they are marks for text layout in windows and would be stray
    // characters on a terminal.
    c.error = WithoutIsolates(T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1 (Hilfe: zenoval --help)"), {problem}));
    return c;
}

// Words the user typed go into messages through this, in quotation marks and with control
// characters written as escapes.
std::string Q(std::string_view text) { return QuotedUserText(text); }

// "N" of --seed: decimal digits only, 0 .. 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    // Refuses signs, spaces and the empty text before any conversion, so what follows has just
    // digits to deal with.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 18446744073709551615 is accepted, 18446744073709551616
    // gives an out-of-range error and so no seed, rather than a wrapped number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Accepts the names of both languages whatever the program's language is. The comparison is exact,
// so "Wheel" with a capital letter is not found.
std::optional<StartModule> ParseModule(const std::string& text) {
    for (auto& [name, module] : Modules)
        if (text == name) return module;
    for (auto& [name, module] : EnglishModules)
        if (text == name) return module;
    return std::nullopt;
}

// A decimal number with a comma or a point ("0,5", "0.25", "2", ",5"), split
// into its whole part and its fraction digits; nothing when it is none.
struct Decimal {
    // As ParseDecimal leaves them, whole has no leading zeros and fraction no trailing ones:
    // "007,50" becomes "7" and "5". Zero is two empty strings, so readers must treat an empty part
    // as 0.
    std::string whole, fraction;
};
std::optional<Decimal> ParseDecimal(const std::string& text) {
    // The first separator splits the text; a second one ends up in the fraction and fails the
    // digit test. "1.000,5" is therefore refused, not read as a thousand.
    const std::size_t sep = text.find_first_of(",.");
    Decimal d{text.substr(0, sep), sep == std::string::npos ? std::string() : text.substr(sep + 1)};
    // An empty part passes this test, which is what lets ",5" and "2" through.
    auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    // Has to come before the zeros are stripped: here two empty parts mean "" or a lone separator,
    // whereas afterwards they are the valid number 0.
    if (d.whole.empty() && d.fraction.empty()) return std::nullopt;
    if (!digits(d.whole) || !digits(d.fraction)) return std::nullopt;
    if (sep != std::string::npos && d.fraction.empty()) return std::nullopt;  // "1," is a typo, not 1
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    // For a part made of zeros alone, or an empty one, the search gives npos; the minimum turns
    // that into the length, so "00" is erased completely and nothing out of range is asked for.
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
    return d;
}

// p in whole hundredths, or nothing when the text is no decimal number or is
// finer than a hundredth or larger than 1.
std::optional<std::int32_t> ParseHundredths(const std::string& text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    // The stripped zeros make the lengths meaningful: "0,250" has two fraction digits left and
    // passes, "0,255" has three and fails. Two whole digits mean at least 10, far above 1.
    if (!d || d->fraction.size() > 2 || d->whole.size() > 1) return std::nullopt;
    // Pads the fraction to two digits so that both can be indexed: "0,5" has "5", which becomes
    // "50", and the value is 0 * 100 + 5 * 10 + 0 = 50.
    const std::string f = d->fraction + std::string(2 - d->fraction.size(), '0');
    const int whole = d->whole.empty() ? 0 : d->whole[0] - '0';
    const std::int32_t value = whole * 100 + (f[0] - '0') * 10 + (f[1] - '0');
    // One whole digit still allows "1,01" (101) or "2" (200); both stop here, while "1" gives
    // exactly 100 and is kept.
    if (value > 100) return std::nullopt;
    return value;
}

// The way back from ParseHundredths, for the limits named in messages: 20 is shown as "0,20" in
// German. Expects a value of 0 or more, since a minus sign would land after the separator.
std::string HundredthsText(std::int32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d%c%02d", v / 100, DecimalSeparator(), v % 100);
    return buffer;
}

// The option values of one command line, read word by word.
struct Words {
    // The keys are German words, because ParseCommandLine translates each word before storing it.
    // Loops over the map run in alphabetical order, not in the order typed.
    std::map<std::string, std::string> values;  // option word -> its value ("" for a switch)
    bool has(const char* word) const { return values.count(word) != 0; }
    // Throws std::out_of_range when the option was not given, so callers first ask has or rely on
    // Required having been checked.
    const std::string& at(const char* word) const { return values.at(word); }
};

// A whole number from..to for an option, with the message naming it.
std::optional<std::int32_t> WholeIn(const Words& w, const char* word, std::int32_t from, std::int32_t to,
                                    std::string& error) {
    // The option must be present. An empty result always comes with a filled error; the two
    // messages keep "no whole number" apart from "outside the range".
    const std::string& text = w.at(word);
    const std::optional<std::int32_t> v = ParseWholeNumber(text);
    if (!v) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist keine gültige ganze Zahl."), {Shown(word), Q(text)});
        return std::nullopt;
    }
    // Both limits are allowed values: for --ansicht with 1 to 3, the value 3 passes and 4 is
    // refused.
    if (*v < from || *v > to) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 liegt nicht im erlaubten Bereich von %3 bis %4."),
                  {Shown(word), Q(text), std::to_string(from), std::to_string(to)});
        return std::nullopt;
    }
    return v;
}

// from and to are whole hundredths, as ParseHundredths returns them: with 20 and 90, "0,5" is read
// as 50 and accepted. Malformed, too fine and out-of-range texts share one message, which names
// the range and the step.
std::optional<std::int32_t> PercentIn(const Words& w, std::int32_t from, std::int32_t to, std::string& error) {
    const std::string& text = w.at("--p");
    const std::optional<std::int32_t> v = ParseHundredths(text);
    if (!v || *v < from || *v > to) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "--p: %1 ist keine Wahrscheinlichkeit von %2 bis %3 in Schritten von 0,01 (Dezimalkomma oder -punkt)."),
                  {Q(text), HundredthsText(from), HundredthsText(to)});
        return std::nullopt;
    }
    return v;
}

// The rule itself lives in CheckRepetitions; this adds the option's name and the limits to its
// reason. The stored number is used only when the check has passed.
std::optional<std::int32_t> RepetitionsOf(const Words& w, std::string& error) {
    const std::string& text = w.at("--wiederholungen");
    const RepetitionsCheckResult r = CheckRepetitions(text);
    if (r.result != RepetitionsCheck::Passed) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "--wiederholungen: %1 (%2 bis %3)"),
                  {RepetitionsCheckMessage(r.result, EscapedForTerminal(text)), std::to_string(MinRepetitions), std::to_string(MaxRepetitions)});
        return std::nullopt;
    }
    return r.stored;
}

// The event of a probability dialog and its bounds over 0..n, checked the
// way the dialog's OK does (strictUpper: the normal dialog's rule).
std::optional<std::optional<ExportEvent>> EventOption(const Words& w, std::int32_t n, bool strictUpper,
                                                  std::string& error) {
    // The result has two layers: an empty outer optional means an error, a filled outer one with
    // an empty inner one means that no event was asked for. Bounds without an event are refused,
    // so that a forgotten --ereignis doesn't go unnoticed.
    if (!w.has("--ereignis")) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --ereignis 1, 2 oder 3."), {bound});
                return std::nullopt;
            }
        // Must be an empty inner optional and not std::nullopt, which SettingsOf would take for a
        // failure without a message.
        return std::optional<ExportEvent>();
    }
    const std::optional<std::int32_t> choice = WholeIn(w, "--ereignis", 1, EventCount, error);
    if (!choice) return std::nullopt;
    const ProbabilityEvent& e = EventOf(*choice);
    ExportEvent result{*choice, 0, 0};
    // Events whose bounds follow from μ and σ take none from the command line. They leave with
    // both bounds at 0 and just the number of the event set.
    if (!e.entered) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ passt nicht zu --ereignis %2: dessen Grenzen folgen aus μ und σ."),
                          {bound, std::to_string(*choice)});
                return std::nullopt;
            }
        return std::optional<ExportEvent>(result);
    }
    if (!w.has("--k1")) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "Für --ereignis %1 fehlt die Option --k1."), {std::to_string(*choice)});
        return std::nullopt;
    }
    // One comparison catches both mistakes: a needed --k2 that is absent, and a --k2 given to an
    // event with a single bound. The message is then chosen by which of the two it was.
    if (e.upperField != w.has("--k2")) {
        error = e.upperField ? T(QT_TRANSLATE_NOOP("CommandLine", "Für --ereignis %1 fehlt die Option --k2."), {std::to_string(*choice)})
                             : T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--k2“ passt nicht zu --ereignis %1: es hat nur eine Grenze."),
                                 {std::to_string(*choice)});
        return std::nullopt;
    }
    const std::string lowerText = w.at("--k1");
    const std::string upperText = e.upperField ? w.at("--k2") : std::string();
    // n is the upper end for the bounds, which is why SettingsOf reads --n before it calls this
    // function.
    const BoundError b =
        CheckEnteredBounds(e, n, lowerText, upperText, result.lower, result.upper, strictUpper);
    if (b != BoundError::None) {
        // The kind of error decides which option and which typed text the message quotes; for an
        // event between two bounds it also recalls that k2 has to lie above k1.
        const bool upper = IsUpperError(b);
        const std::string& text = upper ? upperText : lowerText;
        error = T(e.shape == EventShape::Between ? QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (0 bis %3, k2 über k1)")
                                                : QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (0 bis %3)"),
                  {upper ? "--k2" : "--k1", BoundErrorMessage(b, EscapedForTerminal(text)), std::to_string(n)});
        return std::nullopt;
    }
    // With a single bound the upper one is set to 0, whatever the check left there.
    if (!e.upperField) result.upper = 0;
    return std::optional<ExportEvent>(result);
}

// The options each module needs, in the order their values are checked.
std::vector<const char*> Required(StartModule m) {
    // SettingsOf reads these through Words::at, which throws for a missing one, so
    // ParseCommandLine goes through this list first. An option that SettingsOf reads without
    // asking has must be listed here.
    switch (m) {
        case StartModule::Binomial:
        case StartModule::Normal:
        case StartModule::Uebergang: return {"--n", "--p"};
        case StartModule::Gluecksrad: return {"--winkel", "--drehungen", "--wiederholungen"};
        case StartModule::Nagelbrett: return {"--reihen", "--p", "--wiederholungen"};
    }
    return {};
}

// Reads the values one after the other and stops at the first bad one, so the user sees one
// problem at a time. Optional options that were not given leave the defaults of the settings
// struct in place.
std::optional<ExportSettings> SettingsOf(StartModule m, const Words& w, std::string& error) {
    switch (m) {
        case StartModule::Binomial: {
            BinomialExport s;
            auto n = WholeIn(w, "--n", BinomialMinN, BinomialMaxN, error);
            if (!n) return std::nullopt;
            auto p = PercentIn(w, BinomialMinPercent, BinomialMaxPercent, error);
            if (!p) return std::nullopt;
            // A failed call returns an empty outer optional; an absent event is a filled one and
            // goes on into the settings as "no event".
            auto event = EventOption(w, *n, false, error);
            if (!event) return std::nullopt;
            s.n = *n, s.pPercent = *p, s.event = *event, s.curve = w.has("--kurve");
            return s;
        }
        case StartModule::Normal: {
            NormalExport s;
            auto n = WholeIn(w, "--n", NormalMinN, NormalMaxN, error);
            if (!n) return std::nullopt;
            auto p = PercentIn(w, NormalMinPercent, NormalMaxPercent, error);
            if (!p) return std::nullopt;
            // The true asks for the normal dialog's stricter rule on the upper bound; the binomial
            // case above passes false.
            auto event = EventOption(w, *n, true, error);
            if (!event) return std::nullopt;
            s.n = *n, s.pPercent = *p, s.event = *event;
            return s;
        }
        case StartModule::Uebergang: {
            TransitionExport s;
            auto n = WholeIn(w, "--n", TransitionMinN, TransitionMaxN, error);
            if (!n) return std::nullopt;
            auto p = PercentIn(w, TransitionMinPercent, TransitionMaxPercent, error);
            if (!p) return std::nullopt;
            // Tested first because --ansicht is not among the required options and WholeIn would
            // throw without it.
            if (w.has("--ansicht")) {
                auto view = WholeIn(w, "--ansicht", 1, 3, error);
                if (!view) return std::nullopt;
                s.view = *view;
            }
            s.n = *n, s.pPercent = *p, s.curve = w.has("--kurve");
            return s;
        }
        case StartModule::Gluecksrad: {
            WheelExport s;
            auto angle = WholeIn(w, "--winkel", 0, WheelMaxAngle, error);
            if (!angle) return std::nullopt;
            auto spins = WholeIn(w, "--drehungen", 1, WheelMaxSpins, error);
            if (!spins) return std::nullopt;
            auto repetitions = RepetitionsOf(w, error);
            if (!repetitions) return std::nullopt;
            s.angle = *angle, s.spins = *spins, s.repetitions = *repetitions, s.curve = w.has("--kurve");
            // A curve that is not allowed fails the whole call instead of being dropped, so no
            // file is written without the curve that was asked for. It can be judged only now,
            // when both spins and angle are known.
            if (s.curve && !DistributionAllowed(s.spins, s.angle)) {
                error = T(QT_TRANSLATE_NOOP("CommandLine", "--kurve: Die Normalverteilungskurve gibt es erst, wenn n·p und n·(1 − p) über 5 liegen (hier n = %1, Winkel %2°)."),
                          {std::to_string(s.spins), std::to_string(s.angle)});
                return std::nullopt;
            }
            return s;
        }
        case StartModule::Nagelbrett: {
            GaltonExport s;
            auto rows = WholeIn(w, "--reihen", 1, MaxPinRows, error);
            if (!rows) return std::nullopt;
            auto p = PercentIn(w, GaltonMinPercent, GaltonMaxPercent, error);
            if (!p) return std::nullopt;
            auto repetitions = RepetitionsOf(w, error);
            if (!repetitions) return std::nullopt;
            s.rows = *rows, s.pPercent = *p, s.repetitions = *repetitions, s.coefficients = w.has("--koeffizienten");
            return s;
        }
    }
    return std::nullopt;
}

std::optional<ExportFormat> FormatOf(const std::string& path) {
    // Looks at the last part of the path alone, so that a dot in a directory name, as in
    // "a.b/bild", is not taken for an ending.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot at position 0 is a hidden file's name, not an ending: ".pdf" has no format, "x.pdf"
    // has. A name that ends in a dot gets an empty ending and matches nothing below.
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    std::string ext = name.substr(dot + 1);
    // Lowers the letters A to Z by hand, independent of the locale, so "BILD.PDF" counts as a PDF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (ext == "pdf") return ExportFormat::Pdf;
    if (ext == "svg") return ExportFormat::Svg;
    if (ext == "png") return ExportFormat::Png;
    if (ext == "jpg" || ext == "jpeg") return ExportFormat::Jpeg;
    if (ext == "csv") return ExportFormat::Csv;
    return std::nullopt;
}

// Yields either the wish to fit the screen, with 1.0 beside it because no screen size is known
// here, or a fixed factor from 1 to 3.
std::optional<ZoomRequest> ParseZoom(const std::string& text) {
    if (text == "passend" || text == "fit") return ZoomRequest{true, 1.0};
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d || d->whole.size() > 1) return std::nullopt;
    // std::from_chars reads a decimal point in any locale but no comma, so the number is put
    // together anew: "1,5" becomes "1.5" and "2" becomes "2.0". ",5" turns into "0.5" and then
    // falls below the lower limit.
    const std::string plain = (d->whole.empty() ? "0" : d->whole) + "." + (d->fraction.empty() ? "0" : d->fraction);
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || value < 1.0 || value > 3.0) return std::nullopt;
    return ZoomRequest{false, value};
}

// A length of --breite or --hoehe: a number (decimal comma or point) and
// its unit cm, mm or px, within 1 to 100 cm or 16 to 20000 pixels.
std::optional<FigureLength> ParseLength(const std::string& text) {
    // Counts the leading characters that can belong to a number; the rest is the unit. "12,5cm"
    // splits after four characters into "12,5" and "cm". A sign stops the count at 0, and the
    // empty number is then refused.
    std::size_t digits = 0;
    while (digits < text.size() && (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == ',' ||
                                     text[digits] == '.'))
        ++digits;
    const std::optional<Decimal> d = ParseDecimal(text.substr(0, digits));
    // Six digits on each side are more than any allowed length needs and keep the rebuilt number
    // short.
    if (!d || d->whole.size() > 6 || d->fraction.size() > 6) return std::nullopt;
    const std::string plain = (d->whole.empty() ? "0" : d->whole) + "." + (d->fraction.empty() ? "0" : d->fraction);
    FigureLength length;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), length.value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    // The unit has to follow directly and in small letters: "12 cm" leaves " cm" and "12CM" leaves
    // "CM", and both are refused. So is a bare number, as there is no default unit.
    const std::string unit = text.substr(digits);
    if (unit == "cm") length.unit = FigureLength::Unit::Cm;
    else if (unit == "mm") length.unit = FigureLength::Unit::Mm;
    else if (unit == "px") length.unit = FigureLength::Unit::Px;
    else return std::nullopt;
    // Millimetres are brought to centimetres for one common limit: 80mm is 8 cm, 9mm is 0.9 cm and
    // too small. For pixels this number is computed as well but not looked at.
    const double cm = length.unit == FigureLength::Unit::Cm ? length.value : length.value / 10;
    // The conditional picks the limits by unit: below 16 or above 20000 for pixels, below 1 or
    // above 100 otherwise. The limits themselves are allowed.
    if (length.unit == FigureLength::Unit::Px ? length.value < 16 || length.value > 20000 : cm < 1 || cm > 100)
        return std::nullopt;
    return length;
}

// n of the settings of a module with a k axis.
std::int32_t KAxisEnd(const ExportSettings& settings) {
    // Gives 0 for the other modules. FigureOptionsOf doesn't build a range from that, because
    // ParseCommandLine has already refused --k-von and --k-bis for them.
    if (const auto* b = std::get_if<BinomialExport>(&settings)) return b->n;
    if (const auto* t = std::get_if<TransitionExport>(&settings)) return t->n;
    return 0;
}

// The least number of steps of k a shown part of the axis spans.
constexpr std::int32_t MinKSpan = 4;

// --nur-grafik, --breite, --hoehe, --dpi, --k-von and --k-bis of an export
// whose module values have been read.
std::optional<FigureOptions> FigureOptionsOf(const Words& w, const ExportSettings& settings, ExportFormat format,
                                             std::string& error) {
    // Needs settings that have passed SettingsOf, since the limits of the k range depend on n and,
    // for the transition, on the view.
    FigureOptions f;
    f.graphOnly = w.has("--nur-grafik");
    if (f.graphOnly && format == ExportFormat::Csv) {
        error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--nur-grafik“ gilt nicht für eine CSV-Datei."));
        return std::nullopt;
    }
    // These options shape the bare graphic, so without --nur-grafik they are refused instead of
    // being ignored.
    for (const char* word : {"--breite", "--hoehe", "--dpi", "--k-von", "--k-bis", "--teil"})
        if (w.has(word) && !f.graphOnly) {
            error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --nur-grafik."), {Shown(word)});
            return std::nullopt;
        }
    if (w.has("--dpi")) {
        // Resolution belongs to pixel formats; PDF and SVG are refused here, and CSV can't get
        // this far together with --dpi.
        if (format != ExportFormat::Png && format != ExportFormat::Jpeg) {
            error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--dpi“ gilt nur für PNG- und JPEG-Dateien."));
            return std::nullopt;
        }
        const std::optional<std::int32_t> dpi = WholeIn(w, "--dpi", 30, 1200, error);
        if (!dpi) return std::nullopt;
        f.dpi = *dpi;
    }
    // Each pair holds a pointer into f, so the parsed length is stored first and then tested for
    // being empty. A length that was not given stays empty, which tells it apart from any real
    // size.
    for (auto [word, target] : {std::pair{"--breite", &f.width}, std::pair{"--hoehe", &f.height}}) {
        if (!w.has(word)) continue;
        *target = ParseLength(w.at(word));
        if (!*target) {
            error = T(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist keine Länge von 1 bis 100 cm (z. B. 12cm, 80mm) oder 16 bis 20000 px (z. B. 800px)."),
                      {Shown(word), Q(w.at(word))});
            return std::nullopt;
        }
    }
    if (w.has("--k-von") || w.has("--k-bis")) {
        // The other views don't show the k scale, so a part of it would mean nothing there.
        if (const auto* t = std::get_if<TransitionExport>(&settings); t && t->view != 1) {
            error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Optionen „--k-von“ und „--k-bis“ gelten beim Übergang nur für --ansicht 1 (die k-Skala)."));
            return std::nullopt;
        }
        const std::int32_t n = KAxisEnd(settings);
        // Starts with the whole axis, so that giving one of the two options moves one end and
        // leaves the other at 0 or n.
        KAxisRange range{0, n};
        if (w.has("--k-von")) {
            // Leaves room for the least span at the upper end: with n = 50 the start can be 0 to
            // 46.
            const std::optional<std::int32_t> from = WholeIn(w, "--k-von", 0, n - MinKSpan, error);
            if (!from) return std::nullopt;
            range.from = *from;
        }
        if (w.has("--k-bis")) {
            // Depends on the start just read, so the order of the two blocks matters: from 20 on,
            // the end can be 24 to 50; without --k-von it can be 4 to 50.
            const std::optional<std::int32_t> to = WholeIn(w, "--k-bis", range.from + MinKSpan, n, error);
            if (!to) return std::nullopt;
            range.to = *to;
        }
        f.kRange = range;
    }
    if (w.has("--teil")) {
        // The words of both languages are accepted; without --teil the default part of
        // FigureOptions stays.
        const std::string& part = w.at("--teil");
        if (part == "diagramm" || part == "chart") {
            f.part = FigurePart::Chart;
        } else if (part == "tabelle" || part == "table") {
            f.part = FigurePart::Table;
        } else {
            error = T(QT_TRANSLATE_NOOP("CommandLine", "--teil: %1 ist kein Teil des Glücksrads (diagramm oder tabelle)."), {Q(part)});
            return std::nullopt;
        }
    }
    return f;
}

}  // namespace

// Looks at the raw words and reports no errors, so it can be asked independently of
// ParseCommandLine, which judges the same option strictly. Words it doesn't know are passed over.
std::optional<Language> LanguageOfArguments(const std::vector<std::string>& args) {
    std::optional<Language> chosen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        std::string value;
        if (word == "--sprache" || word == "--language") {
            // As the last word the option has no value; the text stays empty and is not accepted
            // below.
            if (i + 1 < args.size()) value = args[i + 1];
        } else if (word.rfind("--sprache=", 0) == 0 || word.rfind("--language=", 0) == 0) {
            value = word.substr(word.find('=') + 1);
        } else {
            continue;
        }
        Language language = Language::German;
        // Only these two codes count, whatever LanguageOfCode may know besides. An unknown code
        // leaves an earlier choice standing, and among several valid ones the last wins.
        if ((value == "de" || value == "en") && LanguageOfCode(value, language)) chosen = language;
    }
    return chosen;
}

// Gives the German name, the spelling that --modul accepts in either language. A module missing
// from the table gives an empty text, never null.
const char* ModuleName(StartModule module) {
    for (auto& [name, m] : Modules)
        if (m == module) return name;
    return "";
}

// Problems are reported in a fixed order: first the form of all words, then the options of the
// whole program, then the module's options and values. So "--help --foo" is an error, while
// "--help --modul xyz" still shows the help.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Words w;
    // First every word: unknown options, missing values and repeated options.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        // "--name=value" and "--name value" mean the same.
        std::optional<std::string> value;
        // Only long options are split, at the first '=', so a value may itself contain one. "-h=1"
        // stays whole and is reported as unknown.
        if (word.rfind("--", 0) == 0) {
            if (auto eq = word.find('='); eq != std::string::npos) {
                value = word.substr(eq + 1);
                word.resize(eq);
            }
        }
        // After the split, because the table holds bare words: "--rows=5" has become "--rows" by
        // now.
        word = GermanWord(word);
        const OptionRule* option = FindOption(word);
        if (!option) {
            if (!word.empty() && word[0] == '-') return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option %1."), {Q(word)}));
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Unerwartetes Argument %1."), {Q(word)}));
        }
        const std::string name(option->word);
        // Compares the German name, so "--rows 5 --reihen 6" counts as a repetition. A repeated
        // switch does no harm and is let through.
        if (w.has(name.c_str()) && option->takesValue) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ ist mehrfach angegeben."), {Shown(name)}));
        if (!option->takesValue) {
            if (value) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ nimmt keinen Wert."), {Shown(name)}));
            w.values[name] = "";
            continue;
        }
        // A following option word is no value: "--n --p 0,5" lacks n.
        if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        // "--n=" counts as given, with an empty value that the option's own check has to judge. A
        // value that itself begins with "--" can be passed only after '='; one with a single dash,
        // such as "-3", is taken as it is.
        if (!value) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Der Option „%1“ fehlt %2."), {Shown(name), T(option->missing)}));
        w.values[name] = *value;
    }

    CommandLine c;
    // Answered before any value is examined, and ahead of the version when both are asked for.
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
        if ((code != "de" && code != "en") || !LanguageOfCode(code, language))
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "%1 ist keine Sprache für --sprache (de oder en)."), {Q(code)}));
        c.language = language;
    }
    c.quitAfterFirstPaint = w.has("--quit-after-first-paint");
    c.highContrast = w.has("--kontrast");
    c.measureRuns = w.has("--measure-runs");
    // Each of the two ends the program in its own way after the start window's first paint, so
    // they exclude each other.
    if (c.measureRuns && c.quitAfterFirstPaint)
        return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Optionen „--measure-runs“ und „--quit-after-first-paint“ gelten nicht zusammen.")));
    if (w.has("--seed")) {
        c.seed = ParseSeed(w.at("--seed"));
        if (!c.seed)
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Startwert für --seed (ganze Zahl von 0 bis 18446744073709551615)."), {Q(w.at("--seed"))}));
    }
    if (w.has("--modul")) {
        c.module = ParseModule(w.at("--modul"));
        if (!c.module)
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Modul für --modul (gluecksrad, nagelbrett, binomial, uebergang oder normal)."),
                          {Q(w.at("--modul"))}));
    }
    if (w.has("--zoom")) {
        c.zoom = ParseZoom(w.at("--zoom"));
        if (!c.zoom) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "%1 ist kein Faktor für --zoom (Zahl von 1 bis 3 oder „passend“)."), {Q(w.at("--zoom"))}));
    }

    // A sheet: the values of its figures stand in the lines of the list.
    if (w.has("--liste") || w.has("--blatt")) {
        // A list of what is allowed, so a newly added option is refused beside a sheet until it is
        // named here. The map is sorted, so the first foreign option by alphabet is the one
        // reported.
        for (const auto& [word, value] : w.values)
            if (word != "--liste" && word != "--blatt" && word != "--titel" && word != "--sprache")
                return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit --liste; die Werte jeder Abbildung stehen in ihrer Zeile der Liste."),
                              {Shown(word)}));
        if (!w.has("--liste")) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--blatt“ braucht --liste.")));
        if (!w.has("--blatt")) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--liste“ braucht --blatt.")));
        if (w.at("--liste").empty()) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Der Option „--liste“ fehlt der Dateiname.")));
        // FormatOf returns an optional, and an empty one also differs from Pdf; a name without a
        // known ending is therefore refused by the same test.
        if (FormatOf(w.at("--blatt")) != ExportFormat::Pdf)
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "--blatt: %1 ist kein Name einer PDF-Datei (Endung .pdf)."), {Q(w.at("--blatt"))}));
        c.action = CommandLine::Action::Export;
        // The action is the same Export as for a single figure; what sets the two apart is that
        // sheetRequest is filled here and exportRequest below.
        c.sheetRequest = SheetRequest{w.at("--liste"), w.at("--blatt"), w.has("--titel") ? w.at("--titel") : ""};
        return c;
    }
    // From here on there is no sheet, so its leftover options are errors. ParseSheetLine takes
    // --tabelle out of a line before calling this function.
    if (w.has("--titel")) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--titel“ gilt nur zusammen mit --liste und --blatt.")));
    if (w.has("--tabelle")) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--tabelle“ gilt nur in einer Zeile der Liste von --liste.")));
    // These belong to no module in the table, so the loop over the module options below would let
    // them pass without --export.
    for (const char* word : {"--nur-grafik", "--breite", "--hoehe", "--dpi"})
        if (w.has(word) && !w.has("--export"))
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --export."), {Shown(word)}));

    // The options of a module: only with it, and only for an export.
    const bool exporting = w.has("--export");
    // Follows the order of the table and skips options of the whole program. Each option has to
    // pass three tests: a module is given, the module is one of the option's, and there is an
    // export.
    for (const OptionRule& o : Options) {
        if (o.modules == 0 || !w.has(std::string(o.word).c_str())) continue;
        const std::string name(o.word);
        if (!c.module) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --modul und --export."), {Shown(name)}));
        // For --winkel with --modul binomial the mask holds the wheel's bit alone, the AND is 0,
        // and the option is refused.
        if (!(o.modules & Bit(*c.module)))
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht für das Modul %2."), {Shown(name), ShownModule(*c.module)}));
        if (!exporting) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --export."), {Shown(name)}));
    }
    // Without an export the call is complete: the action keeps CommandLine's default, and module,
    // seed, zoom and the switches carry what was asked.
    if (!exporting) return c;

    if (!c.module) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--export“ braucht --modul.")));
    if (c.zoom) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--zoom“ gilt nicht zusammen mit --export.")));
    if (c.quitAfterFirstPaint) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--quit-after-first-paint“ gilt nicht zusammen mit --export.")));
    if (c.measureRuns) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--measure-runs“ gilt nicht zusammen mit --export.")));
    // An export that draws no random numbers would ignore the seed, so it is refused. Without
    // --export a seed is accepted with any module.
    if (c.seed && *c.module != StartModule::Gluecksrad && *c.module != StartModule::Nagelbrett)
        return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „--seed“ gilt beim Export nicht für das Modul %1: es zieht keine Zufallszahlen."),
                      {ShownModule(*c.module)}));
    const std::string& path = w.at("--export");
    if (path.empty()) return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Der Option „--export“ fehlt der Dateiname.")));
    const std::optional<ExportFormat> format = FormatOf(path);
    if (!format)
        return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "--export: %1 hat keine bekannte Dateiendung (.pdf, .svg, .png, .jpg oder .csv)."), {Q(path)}));
    // Must stay ahead of SettingsOf, which reads these options without asking whether they are
    // there.
    for (const char* needed : Required(*c.module))
        if (!w.has(needed))
            return Fail(T(QT_TRANSLATE_NOOP("CommandLine", "Für --modul %1 fehlt die Option %2."), {ShownModule(*c.module), Shown(needed)}));
    std::string error;
    std::optional<ExportSettings> settings = SettingsOf(*c.module, w, error);
    if (!settings) return Fail(error);
    // Comes second because the k range is checked against the n and the view that SettingsOf has
    // accepted.
    const std::optional<FigureOptions> figure = FigureOptionsOf(w, *settings, *format, error);
    if (!figure) return Fail(error);
    c.action = CommandLine::Action::Export;
    // The settings are moved out here, so nothing after this may read them; FigureOptionsOf has
    // already had its turn.
    c.exportRequest = ExportRequest{*c.module, std::move(*settings), path, *format, *figure, c.seed};
    return c;
}

// Splits at spaces, tabs and carriage returns, with both kinds of quotation marks holding a word
// together. An empty result means an unclosed quotation mark, while a blank line gives a valid
// list of no words.
std::optional<std::vector<std::string>> SplitSheetLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) return words;
        std::string word;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"' || line[i] == '\'') {
                const char quote = line[i];
                // Everything up to the next mark of the same kind is taken as it stands, so the
                // other kind can appear inside and a backslash has no special meaning.
                const std::size_t close = line.find(quote, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                // Appends to the current word instead of starting one, so marks may stand in its
                // middle: --x='a b'c gives the single word --x=a bc. A pair with nothing between
                // still produces an empty word.
                word.append(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

CommandLine ParseSheetLine(const std::vector<std::string>& words) {
    CommandLine c;
    // Set at the start so that the early returns below have just the text to fill in.
    c.action = CommandLine::Action::Error;
    std::vector<std::string> args;
    bool table = false;
    for (const std::string& word : words) {
        const std::string name = GermanWord(word.substr(0, word.find('=')));
        // Taken out and remembered, because ParseCommandLine refuses this option. "--tabelle=1" is
        // not taken here; as an option of the whole program it fails the next test.
        if (name == "--tabelle" && word.find('=') == std::string::npos) {
            table = true;
            continue;
        }
        const OptionRule* option = FindOption(name);
        // Of the options of the whole program, five make sense for a single figure. Unknown
        // options have no table row and go on to ParseCommandLine, which has the message for them.
        if (option && option->modules == 0 && name != "--modul" && name != "--seed" && name != "--nur-grafik" &&
            name != "--breite" && name != "--hoehe") {
            c.error = T(QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht in einer Zeile der Liste."), {Shown(name)});
            return c;
        }
        args.push_back(word);
    }
    // Asked here because ParseCommandLine would complain in terms of --export, which the writer of
    // the line never typed.
    if (std::none_of(args.begin(), args.end(),
                     [](const std::string& a) { return GermanWord(a.substr(0, a.find('='))) == "--modul"; })) {
        c.error = T(QT_TRANSLATE_NOOP("CommandLine", "Der Zeile fehlt die Option --modul."));
        return c;
    }
    // Makes the line an export, so that the module's values are demanded and checked. The ending
    // just has to be one FormatOf knows. Standing last, --export is also not swallowed as the
    // value of an option that lacks one, since it begins with "--".
    args.insert(args.end(), {"--export", "Abbildung.pdf"});
    c = ParseCommandLine(args);
    if (c.action == CommandLine::Action::Error) {
        // The line's problem alone: the list's reader says where it is.
        const std::string frame = T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1 (Hilfe: zenoval --help)"));
        const std::size_t at = frame.find("%1");
        // Splits the frame of Fail at its place for the text, in the current language. From
        // "zenoval: Unbekannte Option „--x“. (Hilfe: zenoval --help)" the middle sentence remains.
        const std::string head = frame.substr(0, at), tail = at == std::string::npos ? std::string() : frame.substr(at + 2);
        // Head and tail are each removed only where they really match, so a message in another
        // form stays as it is.
        if (c.error.rfind(head, 0) == 0) c.error.erase(0, head.size());
        if (c.error.size() >= tail.size() && c.error.compare(c.error.size() - tail.size(), tail.size(), tail) == 0)
            c.error.resize(c.error.size() - tail.size());
        return c;
    }
    // exportRequest is filled here: help, version and the sheet options were refused above, so the
    // call could succeed only as a single export. The file name added above is dropped again, as
    // the figure goes onto a sheet.
    c.exportRequest->path.clear();
    c.exportRequest->figure.table = table;
    return c;
}

// The whole text is one message id, so a change to any line also needs its translation entry
// changed. The ranges are written out by hand and have to follow the limits that SettingsOf,
// ParseZoom and FigureOptionsOf check.
std::string HelpText() {
    return T(QT_TRANSLATE_NOOP("CommandLine", "Aufruf: zenoval [OPTION]...\n"
           "       zenoval --modul MODUL [WERTE] [--seed N] --export DATEI\n"
           "Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung.\n"
           "\n"
           "Optionen:\n"
           "  --modul MODUL  öffnet nach dem Start das Modul, wie sein Menübefehl:\n"
           "                 gluecksrad, nagelbrett, binomial, uebergang oder normal\n"
           "  --seed N       die Simulationen ziehen aus einem Zufallsgenerator mit dem\n"
           "                 Startwert N (ganze Zahl ab 0) statt der Uhrzeit: gleiche\n"
           "                 Eingaben geben denselben Ablauf\n"
           "  --zoom F       vergrößert alle Fenster um den Faktor F (1 bis 3, z. B. 1,5),\n"
           "                 etwa für einen Beamer; --zoom passend wählt den größten\n"
           "                 Faktor, bei dem jedes Fenster ganz auf den Bildschirm passt\n"
           "  --sprache SPRACHE\n"
           "                 de (Deutsch) oder en (Englisch), auch --language; sonst gilt\n"
           "                 die im Startfenster gewählte Sprache, dann die der Umgebung\n"
           "                 (LANG)\n"
           "  --kontrast     zeichnet Texte und Linien in hohem Kontrast (mindestens 7:1),\n"
           "                 auch in den mit --export geschriebenen Bildern\n"
           "  --export DATEI schreibt das Bild oder die Tabelle des Moduls ohne Fenster in\n"
           "                 DATEI; das Format folgt der Endung: .pdf, .svg, .png, .jpg\n"
           "                 oder .csv\n"
           "  --nur-grafik   schreibt mit --export nur die Grafik des Moduls mit Achsen,\n"
           "                 Beschriftung und Ergebnis, ohne Bedienelemente\n"
           "  --breite L, --hoehe L\n"
           "                 Größe der Grafik (mit --nur-grafik): L in cm, mm oder px,\n"
           "                 z. B. 12cm; mit nur einer bleibt das Seitenverhältnis\n"
           "  --dpi D        Auflösung von PNG und JPEG (30 bis 1200; sonst 96)\n"
           "  --k-von K, --k-bis K\n"
           "                 zeigt nur diesen Teil der k-Achse (binomial und uebergang\n"
           "                 in Ansicht 1, mit --nur-grafik; 0 bis n, min. 4 Schritte)\n"
           "  --teil T       beim Glücksrad mit --nur-grafik: diagramm (sonst) oder\n"
           "                 tabelle\n"
           "  --liste DATEI --blatt BLATT.pdf [--titel TEXT]\n"
           "                 setzt bis zu 6 Abbildungen mit Unterschrift auf ein A4-Blatt:\n"
           "                 jede Zeile der DATEI hält die Werte einer Abbildung wie hier\n"
           "                 ohne --export, dazu wahlweise --tabelle (ihre Zahlen darunter)\n"
           "  --quit-after-first-paint\n"
           "                 endet, sobald das Startfenster gezeichnet ist (zum Messen der\n"
           "                 Startzeit)\n"
           "  --measure-runs lässt, sobald das Startfenster gezeichnet ist, das Glücksrad\n"
           "                 (10000 Wiederholungen) und das Nagelbrett (10000 Kugeln) ohne\n"
           "                 Pause laufen, öffnet 200-mal jedes Fenster und jeden Dialog,\n"
           "                 schreibt die Laufzeiten und den Speicherbedarf in eine Zeile\n"
           "                 und endet (zum Messen)\n"
           "  -h, --help     zeigt diese Hilfe und endet\n"
           "  -V, -v, --version\n"
           "                 zeigt die Version und endet\n"
           "\n"
           "Werte für --export (p mit Dezimalkomma oder -punkt, in Schritten von 0,01):\n"
           "  binomial    --n 20..100 --p 0,20..0,90 [--ereignis 1..8 --k1 K [--k2 K]]\n"
           "              [--kurve]\n"
           "  normal      --n 10..1000 --p 0,10..0,90 [--ereignis 1..8 --k1 K [--k2 K]]\n"
           "  uebergang   --n 30..100 --p 0,30..0,70 [--ansicht 1..3] [--kurve]\n"
           "  gluecksrad  --winkel 0..360 --drehungen 1..20 --wiederholungen 10..10000\n"
           "              [--kurve]\n"
           "  nagelbrett  --reihen 1..10 --p 0,01..0,99 --wiederholungen 10..10000\n"
           "              [--koeffizienten]\n"
           "  --ereignis 1 bis 3 brauchen die Grenze --k1 (3 auch --k2), 4 bis 8 nehmen\n"
           "  ihre Grenzen aus μ und σ; --seed gilt für gluecksrad und nagelbrett.\n"
           "\n"
           "Beispiele (je Modul ein Export):\n"
           "  zenoval --modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve \\\n"
           "          --export bild.pdf\n"
           "  zenoval --modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 \\\n"
           "          --export bild.svg\n"
           "  zenoval --modul uebergang --n 50 --p 0,5 --ansicht 3 --kurve \\\n"
           "          --export bild.png\n"
           "  zenoval --modul gluecksrad --winkel 120 --drehungen 15 \\\n"
           "          --wiederholungen 1000 --kurve --seed 7 --export tabelle.csv\n"
           "  zenoval --modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 \\\n"
           "          --koeffizienten --seed 7 --export bild.jpg\n"
           "Das Bild ist das des Modulfensters mit diesen Werten (bei den Simulationen\n"
           "nach dem ganzen Durchlauf), wie es sein Menü „Speichern“ schreibt.\n"
           "\n"
           "Ohne Optionen startet Zenoval mit dem Startfenster.\n"
           "Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler (kein Bildschirm, Datei nicht\n"
           "geschrieben), 2 bei einem fehlerhaften Aufruf.\n"));
}

const char* ProgramVersion() { return ZENOVAL_VERSION; }

std::string VersionText() {
    // The version is filled in as an argument, so a new number leaves the message id and its
    // translations untouched.
    return T(QT_TRANSLATE_NOOP("CommandLine",
                               "Zenoval %1\n"
                               "Copyright (C) 2026 Die Zenoval-Entwickler\n"
                               "Lizenz: GNU GPL Version 3 oder später\n"
                               "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
                               "Es gibt KEINE GARANTIE, soweit das Gesetz es erlaubt.\n"),
             {ZENOVAL_VERSION});
}

// Goes through the text byte by byte: printable ASCII and sound UTF-8 are copied, control
// characters and broken bytes become visible escapes. An escape byte before "[31m" comes out as
// "\x1B[31m" and colours nothing. A backslash is copied unchanged, so the result is for reading
// and can't be turned back.
std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    auto hex = [&](const char* form, unsigned value) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, form, value);
        out += buffer;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c == '\r') out += "\\r";
            else if (c < 0x20 || c == 0x7F) hex("\\x%02X", c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One UTF-8 sequence: its length, its code point, and whether it is sound.
        // F5 to FF never begin a sequence.
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // Keeps the payload bits of the first byte; the loop adds six from each following one. For
        // E2 82 AC: 2, then 2 * 64 + 2 = 0x82, then 0x82 * 64 + 0x2C = 0x20AC, the euro sign.
        char32_t cp = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
        // A sequence cut off by the end of the text is unsound, and this test keeps the loop from
        // reading past the end.
        bool sound = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; sound && k < length; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            sound = (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (sound) {
            // Refuses a code point written longer than necessary, such as E0 80 AF for "/", which
            // needs one byte and not three. Surrogates and values above 0x10FFFF are no characters
            // either.
            const std::size_t needed = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
            sound = needed == length && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!sound) {
            // Escapes this one byte and goes on with the next, so a sound character behind a
            // broken start is kept: E2 followed by "A" gives "\xE2A".
            hex("\\x%02X", c);
            ++i;
            continue;
        }
        // Sound characters that would still act on the terminal: the C1 controls, and the marks
        // that embed, override or isolate the writing direction and could make a line read in
        // another order.
        const bool control = (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
                             (cp >= 0x2066 && cp <= 0x2069);
        if (control) hex("\\u%04X", static_cast<unsigned>(cp));
        else out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// The marks are part of the message, so each translation brings its own. The text is escaped
// before it is filled in.
std::string QuotedUserText(std::string_view text) {
    return T(QT_TRANSLATE_NOOP("CommandLine", "„%1“"), {EscapedForTerminal(text)});
}

std::string WithoutIsolates(std::string text) {
    // U+2068 and U+2069 open and close a stretch of text with its own direction. Each is several
    // bytes in UTF-8, hence the strlen, and the search repeats until none is left.
    for (const char* isolate : {"\u2068", "\u2069"})
        for (std::size_t at; (at = text.find(isolate)) != std::string::npos;) text.erase(at, std::strlen(isolate));
    return text;
}

std::string TerminalLine(std::string_view message) {
    return EscapedForTerminal(WithoutIsolates(std::string(message)));
}

}  // namespace zenoval

namespace zenoval {

// The largest factor at which the scaled window and its unscaled frame still fit both ways. With
// 1920 × 1080 available, a window of 1000 × 700 and a frame of 20 × 40, the width allows 1.9 and
// the height 1.485…, so the result is 1.48.
double FittingZoom(PixelSize available, PixelSize window, PixelSize frame) {
    // A window without a size would mean a division by zero; it gets no enlargement.
    if (window.width <= 0 || window.height <= 0) return 1.0;
    const double across = double(available.width - frame.width) / window.width;
    const double down = double(available.height - frame.height) / window.height;
    // Rounds down to hundredths, as rounding up could exceed the screen. The tiny addition makes
    // up for binary fractions: 1.15 * 100 comes out just under 115 and would otherwise drop to
    // 114.
    const double hundredths = std::floor(std::min(across, down) * 100.0 + 1e-9);
    // Keeps to the range of --zoom. A screen too small for the window gives 1.0, so windows are
    // never shrunk.
    return std::clamp(hundredths / 100.0, 1.0, 3.0);
}

// Returns a message only when the given factor is readable, enlarges, and is too big for the
// screen; otherwise there is nothing to tell. An unknown screen size also counts as nothing to
// tell.
std::optional<std::string> ZoomFallback(const std::optional<std::string>& scaleFactor, PixelSize available) {
    if (!scaleFactor || available.width <= 0 || available.height <= 0) return std::nullopt;
    double factor = 0;
    const char* first = scaleFactor->data();
    const auto [end, ec] = std::from_chars(first, first + scaleFactor->size(), factor);
    // Written as a negation so that a "nan", which std::from_chars accepts, is turned away too.
    if (ec != std::errc() || end != first + scaleFactor->size() || !(factor > 1.0)) return std::nullopt;
    // Just the window grows with the factor while the allowance for the frame is added as it is,
    // the same reckoning as in FittingZoom.
    if (BiggestWindow.width * factor + FrameAllowance.width <= available.width &&
        BiggestWindow.height * factor + FrameAllowance.height <= available.height)
        return std::nullopt;
    // Factors as the reader writes them: "1,5" in German, "1.5" in English, "2".
    auto shown = [](double f) {
        // "1.50" loses its last zero and gets the language's separator, "1,5" in German; "2.00"
        // shrinks to "2." and then to "2". The point stops the removal of zeros, so those of the
        // whole part are kept.
        std::string text = ScaleFactorText(f);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        std::replace(text.begin(), text.end(), '.', DecimalSeparator());
        return text;
    };
    return T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: Mit dem Faktor %1 passen die Fenster nicht auf den Bildschirm "
                                              "(%2 × %3); sie werden mit dem Faktor %4 gezeigt."),
             {shown(factor), std::to_string(available.width), std::to_string(available.height),
              shown(FittingZoom(available))});
}

std::string ScaleFactorText(double factor) {
    char buffer[32];
    // Two decimals hold exactly the hundredths that FittingZoom rounds down to.
    std::snprintf(buffer, sizeof buffer, "%.2f", factor);
    return buffer;
}

// Foretells whether Qt will find a display, so that a clear message can be given instead. An empty
// result means that nothing stands in the way. The two functions do the actual opening and are
// called only with a display name that is set and not empty.
std::optional<std::string> DisplayProblem(const DisplayEnvironment& env, bool (*opensX)(const std::string&),
                                          bool (*opensWayland)(const std::string&)) {
    // Which platforms Qt will try: those chosen, in their order (Qt takes the
    // first that starts), or X11 and (where its driver is installed) Wayland.
    bool tryX = true, tryWayland = env.waylandDriver;
    const bool xSet = env.display && !env.display->empty();
    const bool waylandSet = env.waylandDisplay && !env.waylandDisplay->empty();
    if (env.platform && !env.platform->empty()) {
        // With a chosen list, X11 and Wayland count only if they are named in it; the loop
        // switches them on again.
        tryX = tryWayland = false;
        std::vector<std::string> unknown;
        bool any = false;
        // The condition includes the end of the text, so a trailing ';' yields one more, empty
        // entry, which is skipped below. Since at moves past each separator, the loop ends after
        // the last entry.
        for (std::size_t at = 0; at <= env.platform->size();) {
            std::size_t end = env.platform->find(';', at);
            if (end == std::string::npos) end = env.platform->size();
            const std::string entry = env.platform->substr(at, end - at);
            at = end + 1;
            const std::string name = entry.substr(0, entry.find(':'));  // "xcb:arguments"
            if (name.empty()) continue;
            // The prefix also covers variants such as "wayland-egl".
            const bool x = name == "xcb", wayland = name.rfind("wayland", 0) == 0;
            // An empty list of platforms means that nothing is known about them, so each name gets
            // the benefit of the doubt. Wayland is judged by its own driver flag and not by the
            // list.
            const bool installed = env.installedPlatforms.empty()
                                       ? true
                                       : wayland ? env.waylandDriver
                                                 : std::find(env.installedPlatforms.begin(),
                                                             env.installedPlatforms.end(),
                                                             name) != env.installedPlatforms.end();
            if (!installed) {
                unknown.push_back(name);
                continue;
            }
            // At least one entry is usable, so a later failure is about displays and not about
            // wrong names.
            any = true;
            if (x && xSet && opensX(*env.display)) return std::nullopt;
            if (wayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
            if (!x && !wayland) return std::nullopt;  // offscreen, minimal, vnc, ...: no display needed
            // Notes what was tried without success; the messages at the end speak only of X11 when
            // this is set.
            tryX = tryX || x;
            tryWayland = tryWayland || wayland;
        }
        if (!any) {
            std::string names, known;
            // The unknown names come from the user and are quoted and escaped; the installed ones
            // are listed plainly.
            for (const std::string& n : unknown) names += (names.empty() ? "" : ", ") + QuotedUserText(n);
            for (const std::string& n : env.installedPlatforms) known += (known.empty() ? "" : ", ") + n;
            if (unknown.empty()) return std::nullopt;  // only separators: Qt chooses itself
            if (known.empty())
                return unknown.size() == 1
                           ? T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht"), {names})
                           : T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht"), {names});
            return unknown.size() == 1
                       ? T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2"),
                           {names, known})
                       : T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2"),
                           {names, known});
        }
    } else {
        // No platform was chosen: X11 is tried first, then Wayland where its driver is present,
        // and the first that opens settles it.
        if (tryX && xSet && opensX(*env.display)) return std::nullopt;
        if (tryWayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
    }

    const std::string hint = T(QT_TRANSLATE_NOOP("CommandLine", " – bitte in einer Desktop-Sitzung starten oder unter einem virtuellen X-Server: xvfb-run -a zenoval"));
    std::string problem;
    // Reaching this point with a name set means that opening it failed. The next two cases tell an
    // empty DISPLAY from one that is not set at all, as the remedy differs.
    if (tryX && xSet)
        problem = T(QT_TRANSLATE_NOOP("CommandLine", "der Bildschirm %1 (DISPLAY) lässt sich nicht öffnen"), {QuotedUserText(*env.display)});
    else if (tryX && env.display)
        problem = T(QT_TRANSLATE_NOOP("CommandLine", "kein Bildschirm gefunden (DISPLAY ist leer)"));
    else if (tryX)
        problem = T(QT_TRANSLATE_NOOP("CommandLine", "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)"));
    if (waylandSet) {
        const std::string wayland = T(tryWayland ? QT_TRANSLATE_NOOP("CommandLine", "die Wayland-Anzeige %1 (WAYLAND_DISPLAY) lässt sich nicht öffnen")
                                                  : QT_TRANSLATE_NOOP("CommandLine", "die Wayland-Anzeige %1 (WAYLAND_DISPLAY) ist ohne Qts Wayland-Treiber nicht nutzbar"),
                                       {QuotedUserText(*env.waylandDisplay)});
        // Both problems are named when there are two, joined through a message so that a
        // translation can order them.
        problem = problem.empty() ? wayland : T(QT_TRANSLATE_NOOP("CommandLine", "%1, %2"), {problem, wayland});
    } else if (!tryX) {
        problem = T(QT_TRANSLATE_NOOP("CommandLine", "keine Wayland-Anzeige gefunden (WAYLAND_DISPLAY ist nicht gesetzt)"));
    }
    // The problem is not empty here: if X11 was to be tried, one of its three texts is set, and if
    // not, one of the Wayland texts is.
    return T(QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1%2"), {problem, hint});
}

}  // namespace zenoval
