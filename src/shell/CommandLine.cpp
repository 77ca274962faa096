#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "distributions/BinomialModel.h"
#include "toolkit/Format.h"
#include "distributions/BinomialNormalModel.h"
#include "distributions/NormalModel.h"
#include "simulations/WheelRules.h"
#include "simulations/NagelbrettModel.h"
#include "simulations/Repetitions.h"
#include "toolkit/ProbabilityEvents.h"

#ifndef ZENOVAL_VERSION
#define ZENOVAL_VERSION "4.0"
#endif

namespace zenoval {
namespace {

constexpr std::array<std::pair<const char*, StartModule>, 5> Modules{{
    {"gluecksrad", StartModule::Gluecksrad},
    {"nagelbrett", StartModule::Nagelbrett},
    {"binomial", StartModule::Binomial},
    {"uebergang", StartModule::Uebergang},
    {"normal", StartModule::Normal},
}};

constexpr unsigned Bit(StartModule m) { return 1u << static_cast<unsigned>(m); }
constexpr unsigned Wheel_ = Bit(StartModule::Gluecksrad), Galton_ = Bit(StartModule::Nagelbrett),
                   Binom_ = Bit(StartModule::Binomial), Trans_ = Bit(StartModule::Uebergang),
                   Norm_ = Bit(StartModule::Normal);

// Every option: its word, whether it takes a value, the modules it belongs to
// (0: it belongs to the whole program), and what its missing value is called.
struct OptionRule {
    std::string_view word;
    bool takesValue;
    unsigned modules;
    const char* missing;
};
constexpr std::array<OptionRule, 23> Options{{
    {"-h", false, 0, nullptr},
    {"--help", false, 0, nullptr},
    {"-V", false, 0, nullptr},
    {"-v", false, 0, nullptr},
    {"--version", false, 0, nullptr},
    {"--quit-after-first-paint", false, 0, nullptr},
    {"--measure-runs", false, 0, nullptr},
    {"--seed", true, 0, "die Zahl"},
    {"--modul", true, 0, "der Name des Moduls"},
    {"--zoom", true, 0, "der Faktor"},
    {"--export", true, 0, "der Dateiname"},
    {"--n", true, Binom_ | Norm_ | Trans_, "die Zahl"},
    {"--p", true, Binom_ | Norm_ | Trans_ | Galton_, "die Wahrscheinlichkeit"},
    {"--ereignis", true, Binom_ | Norm_, "die Nummer des Ereignisses"},
    {"--k1", true, Binom_ | Norm_, "die Grenze"},
    {"--k2", true, Binom_ | Norm_, "die Grenze"},
    {"--kurve", false, Binom_ | Trans_ | Wheel_, nullptr},
    {"--ansicht", true, Trans_, "die Nummer der Ansicht"},
    {"--winkel", true, Wheel_, "der Winkel"},
    {"--drehungen", true, Wheel_, "die Zahl"},
    {"--wiederholungen", true, Wheel_ | Galton_, "die Zahl"},
    {"--reihen", true, Galton_, "die Zahl"},
    {"--koeffizienten", false, Galton_, nullptr},
}};

const OptionRule* FindOption(const std::string& word) {
    for (const OptionRule& o : Options)
        if (o.word == word) return &o;
    return nullptr;
}

// A failed command line: one line, the problem and where help is.
CommandLine Fail(const std::string& problem) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = WithoutIsolates("zenoval: " + problem + " (Hilfe: zenoval --help)");
    return c;
}

std::string Q(std::string_view text) { return QuotedUserText(text); }

// "N" of --seed: decimal digits only, 0 .. 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<StartModule> ParseModule(const std::string& text) {
    for (auto& [name, module] : Modules)
        if (text == name) return module;
    return std::nullopt;
}

// A decimal number with a comma or a point ("0,5", "0.25", "2", ",5"), split
// into its whole part and its fraction digits; nothing when it is none.
struct Decimal {
    std::string whole, fraction;
};
std::optional<Decimal> ParseDecimal(const std::string& text) {
    const std::size_t sep = text.find_first_of(",.");
    Decimal d{text.substr(0, sep), sep == std::string::npos ? std::string() : text.substr(sep + 1)};
    auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (d.whole.empty() && d.fraction.empty()) return std::nullopt;
    if (!digits(d.whole) || !digits(d.fraction)) return std::nullopt;
    if (sep != std::string::npos && d.fraction.empty()) return std::nullopt;  // "1," is a typo, not 1
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
    return d;
}

// p in whole hundredths, or nothing when the text is no decimal number or is
// finer than a hundredth or larger than 1.
std::optional<std::int32_t> ParseHundredths(const std::string& text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d || d->fraction.size() > 2 || d->whole.size() > 1) return std::nullopt;
    const std::string f = d->fraction + std::string(2 - d->fraction.size(), '0');
    const int whole = d->whole.empty() ? 0 : d->whole[0] - '0';
    const std::int32_t value = whole * 100 + (f[0] - '0') * 10 + (f[1] - '0');
    if (value > 100) return std::nullopt;
    return value;
}

std::string HundredthsText(std::int32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d,%02d", v / 100, v % 100);
    return buffer;
}

// The option values of one command line, read word by word.
struct Words {
    std::map<std::string, std::string> values;  // option word -> its value ("" for a switch)
    bool has(const char* word) const { return values.count(word) != 0; }
    const std::string& at(const char* word) const { return values.at(word); }
};

// A whole number from..to for an option, with the message naming it.
std::optional<std::int32_t> WholeIn(const Words& w, const char* word, std::int32_t from, std::int32_t to,
                                    std::string& error) {
    const std::string& text = w.at(word);
    const std::optional<std::int32_t> v = ParseWholeNumber(text);
    if (!v) {
        error = std::string(word) + ": " + Q(text) + " ist keine gültige ganze Zahl.";
        return std::nullopt;
    }
    if (*v < from || *v > to) {
        error = std::string(word) + ": " + Q(text) + " liegt nicht im erlaubten Bereich von " + std::to_string(from) +
                " bis " + std::to_string(to) + ".";
        return std::nullopt;
    }
    return v;
}

std::optional<std::int32_t> PercentIn(const Words& w, std::int32_t from, std::int32_t to, std::string& error) {
    const std::string& text = w.at("--p");
    const std::optional<std::int32_t> v = ParseHundredths(text);
    if (!v || *v < from || *v > to) {
        error = "--p: " + Q(text) + " ist keine Wahrscheinlichkeit von " + HundredthsText(from) + " bis " +
                HundredthsText(to) + " in Schritten von 0,01 (Dezimalkomma oder -punkt).";
        return std::nullopt;
    }
    return v;
}

std::optional<std::int32_t> RepetitionsOf(const Words& w, std::string& error) {
    const std::string& text = w.at("--wiederholungen");
    const RepetitionsCheckResult r = CheckRepetitions(text);
    if (r.result != RepetitionsCheck::Passed) {
        error = "--wiederholungen: " + RepetitionsCheckMessage(r.result, EscapedForTerminal(text)) + " (" +
                std::to_string(MinRepetitions) + " bis " + std::to_string(MaxRepetitions) + ")";
        return std::nullopt;
    }
    return r.stored;
}

// The event of a probability dialog and its bounds over 0..n, checked the
// way the dialog's OK does (strictUpper: the normal dialog's rule).
std::optional<std::optional<ExportEvent>> EventOption(const Words& w, std::int32_t n, bool strictUpper,
                                                  std::string& error) {
    if (!w.has("--ereignis")) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                error = std::string("Die Option „") + bound + "“ gilt nur zusammen mit --ereignis 1, 2 oder 3.";
                return std::nullopt;
            }
        return std::optional<ExportEvent>();
    }
    const std::optional<std::int32_t> choice = WholeIn(w, "--ereignis", 1, EventCount, error);
    if (!choice) return std::nullopt;
    const ProbabilityEvent& e = EventOf(*choice);
    ExportEvent result{*choice, 0, 0};
    if (!e.entered) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                error = std::string("Die Option „") + bound + "“ passt nicht zu --ereignis " +
                        std::to_string(*choice) + ": dessen Grenzen folgen aus μ und σ.";
                return std::nullopt;
            }
        return std::optional<ExportEvent>(result);
    }
    if (!w.has("--k1")) {
        error = "Für --ereignis " + std::to_string(*choice) + " fehlt die Option --k1.";
        return std::nullopt;
    }
    if (e.upperField != w.has("--k2")) {
        error = e.upperField ? "Für --ereignis " + std::to_string(*choice) + " fehlt die Option --k2."
                             : "Die Option „--k2“ passt nicht zu --ereignis " + std::to_string(*choice) +
                                   ": es hat nur eine Grenze.";
        return std::nullopt;
    }
    const std::string lowerText = w.at("--k1");
    const std::string upperText = e.upperField ? w.at("--k2") : std::string();
    const BoundError b =
        CheckEnteredBounds(e, n, lowerText, upperText, result.lower, result.upper, strictUpper);
    if (b != BoundError::None) {
        const bool upper = IsUpperError(b);
        const std::string& text = upper ? upperText : lowerText;
        error = std::string(upper ? "--k2: " : "--k1: ") +
                BoundErrorMessage(b, EscapedForTerminal(text)) + " (0 bis " +
                std::to_string(n) + (e.shape == EventShape::Between ? ", k2 über k1" : "") + ")";
        return std::nullopt;
    }
    if (!e.upperField) result.upper = 0;
    return std::optional<ExportEvent>(result);
}

// The options each module needs, in the order their values are checked.
std::vector<const char*> Required(StartModule m) {
    switch (m) {
        case StartModule::Binomial:
        case StartModule::Normal:
        case StartModule::Uebergang: return {"--n", "--p"};
        case StartModule::Gluecksrad: return {"--winkel", "--drehungen", "--wiederholungen"};
        case StartModule::Nagelbrett: return {"--reihen", "--p", "--wiederholungen"};
    }
    return {};
}

std::optional<ExportSettings> SettingsOf(StartModule m, const Words& w, std::string& error) {
    switch (m) {
        case StartModule::Binomial: {
            BinomialExport s;
            auto n = WholeIn(w, "--n", BinomialMinN, BinomialMaxN, error);
            if (!n) return std::nullopt;
            auto p = PercentIn(w, BinomialMinPercent, BinomialMaxPercent, error);
            if (!p) return std::nullopt;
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
            if (s.curve && !DistributionAllowed(s.spins, s.angle)) {
                error = "--kurve: Die Normalverteilungskurve gibt es erst, wenn n·p und n·(1 − p) über 5 liegen "
                        "(hier n = " + std::to_string(s.spins) + ", Winkel " + std::to_string(s.angle) + "°).";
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
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (ext == "pdf") return ExportFormat::Pdf;
    if (ext == "svg") return ExportFormat::Svg;
    if (ext == "png") return ExportFormat::Png;
    if (ext == "jpg" || ext == "jpeg") return ExportFormat::Jpeg;
    if (ext == "csv") return ExportFormat::Csv;
    return std::nullopt;
}

std::optional<ZoomRequest> ParseZoom(const std::string& text) {
    if (text == "passend") return ZoomRequest{true, 1.0};
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d || d->whole.size() > 1) return std::nullopt;
    const std::string plain = (d->whole.empty() ? "0" : d->whole) + "." + (d->fraction.empty() ? "0" : d->fraction);
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || value < 1.0 || value > 3.0) return std::nullopt;
    return ZoomRequest{false, value};
}

}  // namespace

const char* ModuleName(StartModule module) {
    for (auto& [name, m] : Modules)
        if (m == module) return name;
    return "";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Words w;
    // First every word: unknown options, missing values and repeated options.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        // "--name=value" and "--name value" mean the same.
        std::optional<std::string> value;
        if (word.rfind("--", 0) == 0) {
            if (auto eq = word.find('='); eq != std::string::npos) {
                value = word.substr(eq + 1);
                word.resize(eq);
            }
        }
        const OptionRule* option = FindOption(word);
        if (!option) {
            if (!word.empty() && word[0] == '-') return Fail("Unbekannte Option " + Q(word) + ".");
            return Fail("Unerwartetes Argument " + Q(word) + ".");
        }
        const std::string name(option->word);
        if (w.has(name.c_str()) && option->takesValue) return Fail("Die Option „" + name + "“ ist mehrfach angegeben.");
        if (!option->takesValue) {
            if (value) return Fail("Die Option „" + name + "“ nimmt keinen Wert.");
            w.values[name] = "";
            continue;
        }
        // A following option word is no value: "--n --p 0,5" lacks n.
        if (!value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) value = args[++i];
        if (!value) return Fail("Der Option „" + name + "“ fehlt " + option->missing + ".");
        w.values[name] = *value;
    }

    CommandLine c;
    if (w.has("-h") || w.has("--help")) {
        c.action = CommandLine::Action::Help;
        return c;
    }
    if (w.has("-V") || w.has("-v") || w.has("--version")) {
        c.action = CommandLine::Action::Version;
        return c;
    }
    c.quitAfterFirstPaint = w.has("--quit-after-first-paint");
    c.measureRuns = w.has("--measure-runs");
    if (c.measureRuns && c.quitAfterFirstPaint)
        return Fail("Die Optionen „--measure-runs“ und „--quit-after-first-paint“ gelten nicht zusammen.");
    if (w.has("--seed")) {
        c.seed = ParseSeed(w.at("--seed"));
        if (!c.seed)
            return Fail(Q(w.at("--seed")) + " ist kein Startwert für --seed (ganze Zahl von 0 bis 18446744073709551615).");
    }
    if (w.has("--modul")) {
        c.module = ParseModule(w.at("--modul"));
        if (!c.module)
            return Fail(Q(w.at("--modul")) +
                        " ist kein Modul für --modul (gluecksrad, nagelbrett, binomial, uebergang oder normal).");
    }
    if (w.has("--zoom")) {
        c.zoom = ParseZoom(w.at("--zoom"));
        if (!c.zoom) return Fail(Q(w.at("--zoom")) + " ist kein Faktor für --zoom (Zahl von 1 bis 3 oder „passend“).");
    }

    // The options of a module: only with it, and only for an export.
    const bool exporting = w.has("--export");
    for (const OptionRule& o : Options) {
        if (o.modules == 0 || !w.has(std::string(o.word).c_str())) continue;
        const std::string name(o.word);
        if (!c.module) return Fail("Die Option „" + name + "“ gilt nur zusammen mit --modul und --export.");
        if (!(o.modules & Bit(*c.module)))
            return Fail("Die Option „" + name + "“ gilt nicht für das Modul " + ModuleName(*c.module) + ".");
        if (!exporting) return Fail("Die Option „" + name + "“ gilt nur zusammen mit --export.");
    }
    if (!exporting) return c;

    if (!c.module) return Fail("Die Option „--export“ braucht --modul.");
    if (c.zoom) return Fail("Die Option „--zoom“ gilt nicht zusammen mit --export.");
    if (c.quitAfterFirstPaint) return Fail("Die Option „--quit-after-first-paint“ gilt nicht zusammen mit --export.");
    if (c.measureRuns) return Fail("Die Option „--measure-runs“ gilt nicht zusammen mit --export.");
    if (c.seed && *c.module != StartModule::Gluecksrad && *c.module != StartModule::Nagelbrett)
        return Fail(std::string("Die Option „--seed“ gilt beim Export nicht für das Modul ") + ModuleName(*c.module) +
                    ": es zieht keine Zufallszahlen.");
    const std::string& path = w.at("--export");
    if (path.empty()) return Fail("Der Option „--export“ fehlt der Dateiname.");
    const std::optional<ExportFormat> format = FormatOf(path);
    if (!format)
        return Fail("--export: " + Q(path) + " hat keine bekannte Dateiendung (.pdf, .svg, .png, .jpg oder .csv).");
    for (const char* needed : Required(*c.module))
        if (!w.has(needed))
            return Fail(std::string("Für --modul ") + ModuleName(*c.module) + " fehlt die Option " + needed + ".");
    std::string error;
    std::optional<ExportSettings> settings = SettingsOf(*c.module, w, error);
    if (!settings) return Fail(error);
    c.action = CommandLine::Action::Export;
    c.exportRequest = ExportRequest{*c.module, std::move(*settings), path, *format};
    return c;
}

std::string HelpText() {
    return "Aufruf: zenoval [OPTION]...\n"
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
           "  --export DATEI schreibt das Bild oder die Tabelle des Moduls ohne Fenster in\n"
           "                 DATEI; das Format folgt der Endung: .pdf, .svg, .png, .jpg\n"
           "                 oder .csv\n"
           "  --quit-after-first-paint\n"
           "                 endet, sobald das Startfenster gezeichnet ist (zum Messen der\n"
           "                 Startzeit)\n"
           "  --measure-runs lässt, sobald das Startfenster gezeichnet ist, das Glücksrad\n"
           "                 (10000 Wiederholungen) und das Nagelbrett (1000 Kugeln) ohne\n"
           "                 Pause laufen, öffnet jedes Fenster 100-mal, schreibt die\n"
           "                 Laufzeiten und den Speicherbedarf in eine Zeile und endet\n"
           "                 (zum Messen)\n"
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
           "geschrieben), 2 bei einem fehlerhaften Aufruf.\n";
}

const char* ProgramVersion() { return ZENOVAL_VERSION; }

std::string VersionText() {
    return "Zenoval " ZENOVAL_VERSION "\n"
           "Copyright (C) 2026 Die Zenoval-Entwickler\n"
           "Lizenz: GNU GPL Version 3 oder später\n"
           "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
           "Es gibt KEINE GARANTIE, soweit das Gesetz es erlaubt.\n";
}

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
        char32_t cp = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
        bool sound = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; sound && k < length; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            sound = (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (sound) {
            const std::size_t needed = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
            sound = needed == length && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!sound) {
            hex("\\x%02X", c);
            ++i;
            continue;
        }
        const bool control = (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
                             (cp >= 0x2066 && cp <= 0x2069);
        if (control) hex("\\u%04X", static_cast<unsigned>(cp));
        else out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string QuotedUserText(std::string_view text) {
    return "„" + EscapedForTerminal(text) + "“";
}

std::string WithoutIsolates(std::string text) {
    for (const char* isolate : {"\u2068", "\u2069"})
        for (std::size_t at; (at = text.find(isolate)) != std::string::npos;) text.erase(at, std::strlen(isolate));
    return text;
}

std::string TerminalLine(std::string_view message) {
    return EscapedForTerminal(WithoutIsolates(std::string(message)));
}

}  // namespace zenoval

namespace zenoval {

double FittingZoom(PixelSize available, PixelSize window, PixelSize frame) {
    if (window.width <= 0 || window.height <= 0) return 1.0;
    const double across = double(available.width - frame.width) / window.width;
    const double down = double(available.height - frame.height) / window.height;
    const double hundredths = std::floor(std::min(across, down) * 100.0 + 1e-9);
    return std::clamp(hundredths / 100.0, 1.0, 3.0);
}

std::optional<std::string> ZoomFallback(const std::optional<std::string>& scaleFactor, PixelSize available) {
    if (!scaleFactor || available.width <= 0 || available.height <= 0) return std::nullopt;
    double factor = 0;
    const char* first = scaleFactor->data();
    const auto [end, ec] = std::from_chars(first, first + scaleFactor->size(), factor);
    if (ec != std::errc() || end != first + scaleFactor->size() || !(factor > 1.0)) return std::nullopt;
    if (BiggestWindow.width * factor + FrameAllowance.width <= available.width &&
        BiggestWindow.height * factor + FrameAllowance.height <= available.height)
        return std::nullopt;
    // Factors as a German reader writes them: "1,5", "2".
    auto shown = [](double f) {
        std::string text = ScaleFactorText(f);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    return "zenoval: Mit dem Faktor " + shown(factor) + " passen die Fenster nicht auf den Bildschirm (" +
           std::to_string(available.width) + " × " + std::to_string(available.height) +
           "); sie werden mit dem Faktor " + shown(FittingZoom(available)) + " gezeigt.";
}

std::string ScaleFactorText(double factor) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", factor);
    return buffer;
}

std::optional<std::string> DisplayProblem(const DisplayEnvironment& env, bool (*opensX)(const std::string&),
                                          bool (*opensWayland)(const std::string&)) {
    // Which platforms Qt will try: those chosen, in their order (Qt takes the
    // first that starts), or X11 and (where its driver is installed) Wayland.
    bool tryX = true, tryWayland = env.waylandDriver;
    const bool xSet = env.display && !env.display->empty();
    const bool waylandSet = env.waylandDisplay && !env.waylandDisplay->empty();
    if (env.platform && !env.platform->empty()) {
        tryX = tryWayland = false;
        std::vector<std::string> unknown;
        bool any = false;
        for (std::size_t at = 0; at <= env.platform->size();) {
            std::size_t end = env.platform->find(';', at);
            if (end == std::string::npos) end = env.platform->size();
            const std::string entry = env.platform->substr(at, end - at);
            at = end + 1;
            const std::string name = entry.substr(0, entry.find(':'));  // "xcb:arguments"
            if (name.empty()) continue;
            const bool x = name == "xcb", wayland = name.rfind("wayland", 0) == 0;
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
            any = true;
            if (x && xSet && opensX(*env.display)) return std::nullopt;
            if (wayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
            if (!x && !wayland) return std::nullopt;  // offscreen, minimal, vnc, ...: no display needed
            tryX = tryX || x;
            tryWayland = tryWayland || wayland;
        }
        if (!any) {
            std::string names, known;
            for (const std::string& n : unknown) names += (names.empty() ? "" : ", ") + QuotedUserText(n);
            for (const std::string& n : env.installedPlatforms) known += (known.empty() ? "" : ", ") + n;
            if (unknown.empty()) return std::nullopt;  // only separators: Qt chooses itself
            return "zenoval: " + std::string(unknown.size() == 1 ? "die Plattform " : "die Plattformen ") + names +
                   " (QT_QPA_PLATFORM) " + "gibt es nicht" +
                   (known.empty() ? std::string() : "; vorhanden: " + known);
        }
    } else {
        if (tryX && xSet && opensX(*env.display)) return std::nullopt;
        if (tryWayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
    }

    const std::string hint = " – bitte in einer Desktop-Sitzung starten oder unter einem virtuellen X-Server: "
                             "xvfb-run -a zenoval";
    std::string problem;
    if (tryX && xSet)
        problem = "der Bildschirm " + QuotedUserText(*env.display) + " (DISPLAY) lässt sich nicht öffnen";
    else if (tryX && env.display)
        problem = "kein Bildschirm gefunden (DISPLAY ist leer)";
    else if (tryX)
        problem = "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)";
    if (waylandSet) {
        const std::string wayland = "die Wayland-Anzeige " + QuotedUserText(*env.waylandDisplay) +
                                    (tryWayland ? " (WAYLAND_DISPLAY) lässt sich nicht öffnen"
                                                : " (WAYLAND_DISPLAY) ist ohne Qts Wayland-Treiber nicht nutzbar");
        problem = problem.empty() ? wayland : problem + ", " + wayland;
    } else if (!tryX) {
        problem = "keine Wayland-Anzeige gefunden (WAYLAND_DISPLAY ist nicht gesetzt)";
    }
    return "zenoval: " + problem + hint;
}

}  // namespace zenoval
