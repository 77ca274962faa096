#include "CommandLine.h"

#include <array>
#include <charconv>
#include <utility>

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

CommandLine Fail(std::string problem) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = "zenoval: " + std::move(problem) + " (Hilfe: zenoval --help)";
    return c;
}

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

}  // namespace

const char* ModuleName(StartModule module) {
    for (auto& [name, m] : Modules)
        if (m == module) return name;
    return "";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    bool help = false, version = false;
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
        auto takeValue = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        auto noValue = [&]() { return !value.has_value(); };

        if (word == "-h" || word == "--help") {
            if (!noValue()) return Fail("Die Option „" + word + "“ nimmt keinen Wert.");
            help = true;
        } else if (word == "-V" || word == "--version") {
            if (!noValue()) return Fail("Die Option „" + word + "“ nimmt keinen Wert.");
            version = true;
        } else if (word == "--quit-after-first-paint") {
            if (!noValue()) return Fail("Die Option „" + word + "“ nimmt keinen Wert.");
            c.quitAfterFirstPaint = true;
        } else if (word == "--seed") {
            if (c.seed) return Fail("Die Option „--seed“ ist mehrfach angegeben.");
            auto text = takeValue();
            if (!text) return Fail("Der Option „--seed“ fehlt die Zahl.");
            c.seed = ParseSeed(*text);
            if (!c.seed)
                return Fail("„" + *text + "“ ist kein Startwert für --seed (ganze Zahl von 0 bis 18446744073709551615).");
        } else if (word == "--modul") {
            if (c.module) return Fail("Die Option „--modul“ ist mehrfach angegeben.");
            auto text = takeValue();
            if (!text) return Fail("Der Option „--modul“ fehlt der Name des Moduls.");
            c.module = ParseModule(*text);
            if (!c.module)
                return Fail("„" + *text +
                            "“ ist kein Modul für --modul (gluecksrad, nagelbrett, binomial, uebergang oder normal).");
        } else if (!word.empty() && word[0] == '-') {
            return Fail("Unbekannte Option „" + word + "“.");
        } else {
            return Fail("Unerwartetes Argument „" + word + "“.");
        }
    }
    if (help) c.action = CommandLine::Action::Help;
    else if (version) c.action = CommandLine::Action::Version;
    return c;
}

std::string HelpText() {
    return "Aufruf: zenoval [OPTION]...\n"
           "Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung.\n"
           "\n"
           "Optionen:\n"
           "  --modul MODUL  öffnet nach dem Start das Modul, wie sein Menübefehl:\n"
           "                 gluecksrad, nagelbrett, binomial, uebergang oder normal\n"
           "  --seed N       die Simulationen ziehen aus einem Zufallsgenerator mit dem\n"
           "                 Startwert N (ganze Zahl ab 0) statt der Uhrzeit: gleiche\n"
           "                 Eingaben geben denselben Ablauf\n"
           "  -h, --help     zeigt diese Hilfe und endet\n"
           "  -V, --version  zeigt die Version und endet\n"
           "\n"
           "Ohne Optionen startet Zenoval mit dem Startfenster.\n"
           "Rückgabewert: 0 bei Erfolg, 2 bei einem fehlerhaften Aufruf.\n";
}

std::string VersionText() { return "Zenoval " ZENOVAL_VERSION "\n"; }

}  // namespace zenoval
