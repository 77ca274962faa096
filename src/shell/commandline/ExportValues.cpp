/*
 * Turns the words of an export command into checked settings for one module and into options for
 * its figure. SettingsOf comes first, since FigureOptionsOf needs its result: the end of the k
 * axis is the n found there. Both stop at the first value that fails, return nothing and leave the
 * message in the caller's error text. The helpers follow the same pattern, so a caller must test
 * the returned optional before it uses the value; where an absent option is allowed, the helper
 * returns a filled optional that says so. Apart from that error text they change nothing outside
 * themselves.
 */
#include "ExportValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/Language.h"
#include "Options.h"
#include "TerminalText.h"
#include "Values.h"
#include "distributions/BinomialModel.h"
#include "distributions/TransitionModel.h"
#include "distributions/NormalModel.h"
#include "simulations/GaltonModel.h"
#include "simulations/Repetitions.h"
#include "simulations/WheelRules.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/Format.h"
#include "toolkit/ProbabilityEvents.h"

namespace zenoval::commandline {
namespace {

std::string Q(std::string_view text) { return QuotedUserText(text); }

// A whole number from..to for an option, with the message naming it.
std::optional<std::int32_t> WholeIn(const Words& w, const char* word, std::int32_t from, std::int32_t to,
                                    std::string& error) {
    // Read without asking whether the option was given, so the caller must have made sure of it,
    // either through Required or by a has test of its own.
    const std::string& text = w.at(word);
    const std::optional<std::int32_t> v = ParseWholeNumber(text);
    if (!v) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist keine gültige ganze Zahl."), {Shown(word), Q(text)});
        return std::nullopt;
    }
    // Both limits are allowed values, and the message names them.
    if (*v < from || *v > to) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 liegt nicht im erlaubten Bereich von %3 bis %4."),
                  {Shown(word), Q(text), std::to_string(from), std::to_string(to)});
        return std::nullopt;
    }
    return v;
}

// Reads --p as whole hundredths: 0.25 is held as 25, and the limits are given in the same unit.
// Anything between two hundredths has no place here; FittedNAndP is the reader that keeps p exact.
std::optional<std::int32_t> PercentIn(const Words& w, std::int32_t from, std::int32_t to, std::string& error) {
    const std::string& text = w.at("--p");
    const std::optional<std::int32_t> v = ParseHundredths(text);
    if (!v || *v < from || *v > to) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--p: %1 ist keine Wahrscheinlichkeit von %2 bis %3 in Schritten von 0,01 (Dezimalkomma oder -punkt)."),
                  {Q(text), HundredthsText(from), HundredthsText(to)});
        return std::nullopt;
    }
    return v;
}

std::optional<std::int32_t> RepetitionsOf(const Words& w, std::string& error) {
    const std::string& text = w.at("--wiederholungen");
    // The limits come from the shared repetitions check, so there is no second range test here;
    // the value handed on is the one that check stored.
    const RepetitionsCheckResult r = CheckRepetitions(text);
    if (r.result != RepetitionsCheck::Passed) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--wiederholungen: %1 (%2 bis %3)"),
                  {RepetitionsCheckMessage(r.result, EscapedForTerminal(text)), std::to_string(MinRepetitions), std::to_string(MaxRepetitions)});
        return std::nullopt;
    }
    return r.stored;
}

// The event of a probability dialog and its bounds over 0..n, checked the
// way the dialog's OK does (strictUpper: the normal dialog's rule).
std::optional<std::optional<ExportEvent>> EventOption(const Words& w, std::int32_t n, bool strictUpper,
                                                  std::string& error) {
    // The result has two levels. An empty outer optional means an error with its message set; a
    // filled outer one around an empty inner one means that no event was asked for. Callers test
    // the outer level and pass the inner one on.
    if (!w.has("--ereignis")) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                // Bounds without an event are refused, so that a forgotten --ereignis does not
                // silently give a picture without the event.
                error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --ereignis 1, 2 oder 3."), {bound});
                return std::nullopt;
            }
        // Must be spelled out: a plain nullopt here would be the outer level and would read as an
        // error.
        return std::optional<ExportEvent>();
    }
    const std::optional<std::int32_t> choice = WholeIn(w, "--ereignis", 1, EventCount, error);
    if (!choice) return std::nullopt;
    // Looked up only after the range check, so the number is one of 1 to EventCount.
    const ProbabilityEvent& e = EventOf(*choice);
    ExportEvent result{*choice, 0, 0};
    // For an event whose bounds are not entered, both bounds stay 0 in the result; they follow
    // from μ and σ, and giving one is an error.
    if (!e.entered) {
        for (const char* bound : {"--k1", "--k2"})
            if (w.has(bound)) {
                error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ passt nicht zu --ereignis %2: dessen Grenzen folgen aus μ und σ."),
                          {bound, std::to_string(*choice)});
                return std::nullopt;
            }
        return std::optional<ExportEvent>(result);
    }
    if (!w.has("--k1")) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Für --ereignis %1 fehlt die Option --k1."), {std::to_string(*choice)});
        return std::nullopt;
    }
    // One comparison catches both mistakes: a second bound that is missing and one that the event
    // has no use for. The message then depends on which of the two it was.
    if (e.upperField != w.has("--k2")) {
        error = e.upperField ? Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Für --ereignis %1 fehlt die Option --k2."), {std::to_string(*choice)})
                             : Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--k2“ passt nicht zu --ereignis %1: es hat nur eine Grenze."),
                                 {std::to_string(*choice)});
        return std::nullopt;
    }
    const std::string lowerText = w.at("--k1");
    const std::string upperText = e.upperField ? w.at("--k2") : std::string();
    // The entered texts are turned into numbers here, and the result's two bounds receive them.
    // The upper limit for both is the n just read, so n has to be checked before the event.
    const BoundError b =
        CheckEnteredBounds(e, n, lowerText, upperText, result.lower, result.upper, strictUpper);
    if (b != BoundError::None) {
        // The error belongs to one of the two bounds; this picks the text and the option name that
        // go with it.
        const bool upper = IsUpperError(b);
        const std::string& text = upper ? upperText : lowerText;
        error = Tr("CommandLine", e.shape == EventShape::Between ? QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (0 bis %3, k2 über k1)")
                                                : QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (0 bis %3)"),
                  {upper ? "--k2" : "--k1", BoundErrorMessage(b, EscapedForTerminal(text), e, n, result.lower, strictUpper), std::to_string(n)});
        return std::nullopt;
    }
    // An event with a single bound leaves with 0 as its upper one, whatever the check stored
    // there.
    if (!e.upperField) result.upper = 0;
    return std::optional<ExportEvent>(result);
}

// n and p of a module that has both, each within the module's bounds.
struct NAndP {
    // p in hundredths, so 25 stands for 0.25.
    std::int32_t n, pPercent;
};
std::optional<NAndP> NAndPIn(const Words& w, std::int32_t minN, std::int32_t maxN, std::int32_t minPercent,
                             std::int32_t maxPercent, std::string& error) {
    // n is checked before p, so when both are wrong the message speaks of n.
    const auto n = WholeIn(w, "--n", minN, maxN, error);
    if (!n) return std::nullopt;
    const auto p = PercentIn(w, minPercent, maxPercent, error);
    if (!p) return std::nullopt;
    return NAndP{*n, *p};
}

// Whether the figure is laid out to its numbers (--achsen passend); the
// message in `error` for another word.
std::optional<bool> FitAxes(const Words& w, std::string& error) {
    // Three outcomes: false without the option, true for the known word, and an empty optional for
    // another word. A caller must therefore test the optional first and its value second; an
    // optional that holds false still counts as filled.
    if (!w.has("--achsen")) return false;
    const std::string& word = w.at("--achsen");
    // The German and the English word are both taken, whatever the program's language.
    if (word == "passend" || word == "fit") return true;
    error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--achsen: %1 ist keine Art der Achsen (passend)."), {Q(word)});
    return std::nullopt;
}

// The smallest and largest p a figure laid out to its numbers takes.
constexpr long double FitMinP = 0.01L, FitMaxP = 0.99L;

// n and p of a figure laid out to its numbers: n 1..1000, p 0,01..0,99 as
// a decimal or a fraction.
std::optional<std::pair<NAndP, ExactProbability>> FittedNAndP(const Words& w, std::string& error) {
    const auto n = WholeIn(w, "--n", 1, FittedMaxN, error);
    if (!n) return std::nullopt;
    const std::string& text = w.at("--p");
    const std::optional<ExactProbability> p = ParseProbability(text);
    // The small margin lets in a p that is meant to be exactly 0.01 or 0.99 but differs from the
    // limit by a rounding error.
    if (!p || p->Value() < FitMinP - 1e-12L || p->Value() > FitMaxP + 1e-12L) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--p: %1 ist keine Wahrscheinlichkeit von 0,01 bis 0,99 (Dezimalzahl oder Bruch wie 1/6)."),
                  {Q(text)});
        return std::nullopt;
    }
    // The nearest hundredth goes along for the fields that hold only those: 1/6 is 16.67
    // hundredths and becomes 17. The exact value is returned beside it, so nothing is lost. The
    // limits keep the whole number within 1 to 99.
    const auto hundredths = static_cast<std::int32_t>(std::clamp<long double>(std::lround(p->Value() * 100), 1, 99));
    return std::pair{NAndP{*n, hundredths}, *p};
}

// n and p within the window's ranges, or with --achsen passend within the
// figures' wider ones; a value only the wider ones take is refused with a
// message that names the option.
struct NAndPChoice {
    NAndP np;
    // Filled only for a figure laid out to its numbers; empty when p came as whole hundredths.
    std::optional<ExactProbability> exact;
};
std::optional<NAndPChoice> NAndPOf(const Words& w, bool fit, std::int32_t minN, std::int32_t maxN,
                                   std::int32_t minPercent, std::int32_t maxPercent, std::string& error) {
    // The module's own limits play no part in this branch; the wider ones of FittedNAndP replace
    // them.
    if (fit) {
        const auto fitted = FittedNAndP(w, error);
        if (!fitted) return std::nullopt;
        return NAndPChoice{fitted->first, fitted->second};
    }
    const auto np = NAndPIn(w, minN, maxN, minPercent, maxPercent, error);
    if (np) return NAndPChoice{*np, std::nullopt};
    std::string wider;
    // The values are tried a second time against the wider ranges, only to see whether the hint
    // would help. It is added to the first message when both n and p pass there; the message of
    // this second try is dropped.
    if (FittedNAndP(w, wider))
        error += Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", " Eine Grafik mit --achsen passend nimmt n von 1 bis 1000 und p von 0,01 bis 0,99, auch als Bruch wie 1/6."));
    return std::nullopt;
}

// n of the settings of a module with a k axis.
std::int32_t KAxisEnd(const ExportSettings& settings) {
    // Only the binomial distribution and the transition hand on their n; other settings give 0.
    if (const auto* b = std::get_if<BinomialExport>(&settings)) return b->n;
    if (const auto* t = std::get_if<TransitionExport>(&settings)) return t->n;
    return 0;
}

// A length's pixels at the density, as the written picture has them.
std::int64_t PixelsOf(const FigureLength& length, int dpi) {
    // Centimetres go through inches: 12 cm at 300 dpi is 12 / 2.54 * 300 = 1417.3, so 1417 pixels.
    // At least one pixel is left, however short the length.
    return std::max<std::int64_t>(1, std::llround(length.Inches(dpi) * dpi));
}

// The least number of steps of k a shown part of the axis spans.
constexpr std::int32_t MinKSpan = 4;

}  // namespace

// The options that SettingsOf reads without asking whether they were given, so a caller has to
// check them beforehand. A comparison of binomial distributions is the exception: with --vergleich
// neither --n nor --p is read. An option that SettingsOf starts to read unasked must be added here
// as well.
std::vector<const char*> Required(StartModule m) {
    switch (m) {
        case StartModule::Binomial:
        case StartModule::Normal:
        case StartModule::Transition: return {"--n", "--p"};
        case StartModule::Wheel: return {"--winkel", "--drehungen", "--wiederholungen"};
        case StartModule::Galton: return {"--reihen", "--p", "--wiederholungen"};
    }
    return {};
}

// Builds the settings of one module, checking values in a fixed order, so that of several wrong
// ones the first decides the message. The error text means something only when nothing is
// returned.
std::optional<ExportSettings> SettingsOf(StartModule m, const Words& w, std::string& error) {
    switch (m) {
        case StartModule::Binomial: {
            // A comparison brings its own n and p for each distribution and returns early; the
            // axes, the event and the curve are not looked at on this path.
            if (w.has("--vergleich")) {
                const std::string& text = w.at("--vergleich");
                const auto pairs = ParseComparison(text);
                if (!pairs) {
                    error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 sind nicht 2 oder 3 Verteilungen N:P, getrennt durch + oder Leerzeichen (z. B. 20:0,5+40:0,25; n 1 bis 1000, p 0,01 bis 0,99)."),
                              {Shown("--vergleich"), Q(text)});
                    return std::nullopt;
                }
                // The first distribution also fills the fields for a single one: 20:0.5+40:0.25
                // gives n 20, 50 hundredths and the exact 0.5, with both pairs in the list. A
                // successful parse gives two or three of them, so there is a first.
                const ComparedBinomial& first = pairs->front();
                const auto hundredths =
                    static_cast<std::int32_t>(std::clamp<long double>(std::lround(first.p.Value() * 100), 1, 99));
                return BinomialExport{first.n, hundredths, std::nullopt, false, first.p, *pairs};
            }
            const auto fit = FitAxes(w, error);
            if (!fit) return std::nullopt;
            const auto c = NAndPOf(w, *fit, BinomialMinN, BinomialMaxN, BinomialMinPercent, BinomialMaxPercent, error);
            if (!c) return std::nullopt;
            // Follows n and p because the event's bounds are checked against n. The false selects
            // the ordinary rule for the upper bound; the normal distribution below passes true.
            const auto event = EventOption(w, c->np.n, false, error);
            if (!event) return std::nullopt;
            return BinomialExport{c->np.n, c->np.pPercent, *event, w.has("--kurve"), c->exact, {}};
        }
        case StartModule::Normal: {
            const auto fit = FitAxes(w, error);
            if (!fit) return std::nullopt;
            const auto c = NAndPOf(w, *fit, NormalMinN, NormalMaxN, NormalMinPercent, NormalMaxPercent, error);
            if (!c) return std::nullopt;
            const auto event = EventOption(w, c->np.n, true, error);
            if (!event) return std::nullopt;
            return NormalExport{c->np.n, c->np.pPercent, *event, c->exact};
        }
        case StartModule::Transition: {
            const auto fit = FitAxes(w, error);
            if (!fit) return std::nullopt;
            const auto c = NAndPOf(w, *fit, TransitionMinN, TransitionMaxN, TransitionMinPercent, TransitionMaxPercent, error);
            if (!c) return std::nullopt;
            // The view is not set here, so it keeps the default of its type unless --ansicht gives
            // one.
            TransitionExport s{c->np.n, c->np.pPercent};
            s.exactP = c->exact;
            if (w.has("--ansicht")) {
                const auto view = WholeIn(w, "--ansicht", 1, 3, error);
                if (!view) return std::nullopt;
                s.view = *view;
            }
            s.curve = w.has("--kurve");
            return s;
        }
        case StartModule::Wheel: {
            WheelExport s;
            auto angle = WholeIn(w, "--winkel", 0, WheelMaxAngle, error);
            if (!angle) return std::nullopt;
            auto spins = WholeIn(w, "--drehungen", 1, WheelMaxSpins, error);
            if (!spins) return std::nullopt;
            auto repetitions = RepetitionsOf(w, error);
            if (!repetitions) return std::nullopt;
            s.angle = *angle, s.spins = *spins, s.repetitions = *repetitions, s.curve = w.has("--kurve");
            // The curve depends on angle and spins together, so it is checked after both. By the
            // rule in the message, 90° makes p 90 / 360 = 0.25: 20 spins give n·p = 5, which is
            // not above 5 and is refused, while 21 spins give 5.25 and 15.75.
            if (s.curve && !DistributionAllowed(s.spins, s.angle)) {
                error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--kurve: Die Normalverteilungskurve gibt es erst, wenn n·p und n·(1 − p) über 5 liegen (hier n = %1, Winkel %2°)."),
                          {std::to_string(s.spins), std::to_string(s.angle)});
                return std::nullopt;
            }
            return s;
        }
        case StartModule::Galton: {
            GaltonExport s;
            auto rows = WholeIn(w, "--reihen", 1, MaxPinRows, error);
            if (!rows) return std::nullopt;
            // Whole hundredths only: this module has no figure laid out to its numbers, so a
            // fraction is not taken.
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

// Checks the options that shape the picture against each other, the file format and the settings.
// The order matters: whether only the figure is wanted is settled first, and the range of k is
// settled before the axes, because later checks read both.
std::optional<FigureOptions> FigureOptionsOf(const Words& w, const ExportSettings& settings, ExportFormat format,
                                             std::string& error) {
    FigureOptions f;
    if (w.has("--graustufen")) f.scheme = DocumentScheme::Greyscale;
    f.graphOnly = w.has("--nur-grafik");
    if (f.graphOnly && format == ExportFormat::Csv) {
        error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--nur-grafik“ gilt nicht für eine CSV-Datei."));
        return std::nullopt;
    }
    // The rule comes from the option table: an option marked NeedsFigure is refused here without
    // --nur-grafik, so a new one needs only the mark and no further test.
    for (const OptionRule& o : Options())
        if ((o.use & NeedsFigure) && w.has(o.word) && !f.graphOnly) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --nur-grafik."), {Shown(o.word)});
            return std::nullopt;
        }
    if (w.has("--dpi")) {
        if (format == ExportFormat::Csv) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „--dpi“ gilt nicht für eine CSV-Datei."));
            return std::nullopt;
        }
        // The range is checked for vector formats too, so a wrong density is reported there
        // instead of being passed over.
        const std::optional<std::int32_t> dpi = WholeIn(w, "--dpi", 30, 1200, error);
        if (!dpi) return std::nullopt;
        // A vector file has no pixels: the density is checked, and changes nothing.
        if (format == ExportFormat::Png || format == ExportFormat::Jpeg) f.dpi = *dpi;
    }
    // Both lengths go through the same parsing; each is optional, and one that is not given stays
    // empty in the options.
    for (auto [word, target] : {std::pair{"--breite", &f.width}, std::pair{"--hoehe", &f.height}}) {
        if (!w.has(word)) continue;
        *target = ParseLength(w.at(word));
        // The pointer leads to an optional, so this asks whether the text could be read as a
        // length, not whether the length is zero.
        if (!*target) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 ist keine Länge von 1 bis 100 cm (z. B. 12cm, 80mm) oder 16 bis 20000 px (z. B. 800px)."),
                      {Shown(word), Q(w.at(word))});
            return std::nullopt;
        }
    }
    // A picture too large to be drawn in reasonable memory is refused before
    // anything is made. With one length the other follows the figure's
    // proportions: the writer checks that size once the figure is known.
    if ((format == ExportFormat::Png || format == ExportFormat::Jpeg) && f.width && f.height) {
        // Uses the density settled above, or its default. The 64-bit type is needed: 100 cm at
        // 1200 dpi is 47244 pixels, and a square of that size has about 2.23 billion, more than 32
        // signed bits hold.
        const std::int64_t wide = PixelsOf(*f.width, f.dpi), high = PixelsOf(*f.height, f.dpi);
        if (wide * high > MaxFigurePixels) {
            // The megapixels asked for are rounded up, so a picture just over the limit is not
            // reported as being equal to it. The memory is counted at four bytes a pixel.
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Grafik hätte %1 × %2 Pixel (%3 Megapixel); eine PNG- oder JPEG-Grafik hat höchstens %4 Megapixel (%5 MB für das Bild im Speicher). Kleinere Werte für %6, %7 oder %8 helfen."),
                      {std::to_string(wide), std::to_string(high), std::to_string((wide * high + 999'999) / 1'000'000),
                       std::to_string(MaxFigurePixels / 1'000'000), std::to_string(MaxFigurePixels * 4 / 1'000'000),
                       Shown("--breite"), Shown("--hoehe"), Shown("--dpi")});
            return std::nullopt;
        }
    }
    if (w.has("--k-von") || w.has("--k-bis")) {
        // Settings of another module give a null pointer here and pass on; only a transition in a
        // view other than the first is stopped.
        if (const auto* t = std::get_if<TransitionExport>(&settings); t && t->view != 1) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Optionen „--k-von“ und „--k-bis“ gelten beim Übergang nur für --ansicht 1 (die k-Skala)."));
            return std::nullopt;
        }
        const std::int32_t n = KAxisEnd(settings);
        // Starts as the whole axis, so giving only one end leaves the other at 0 or n.
        KAxisRange range{0, n};
        if (w.has("--k-von")) {
            // The start leaves room for the least span: with n = 20 it can be 0 to 16.
            const std::optional<std::int32_t> from = WholeIn(w, "--k-von", 0, n - MinKSpan, error);
            if (!from) return std::nullopt;
            range.from = *from;
        }
        if (w.has("--k-bis")) {
            // Read after --k-von, because the smallest end depends on the start. With n = 20 and a
            // start of 10 the end can be 14 to 20; without a start it can be 4 to 20.
            const std::optional<std::int32_t> to = WholeIn(w, "--k-bis", range.from + MinKSpan, n, error);
            if (!to) return std::nullopt;
            range.to = *to;
        }
        f.kRange = range;
    }
    if (w.has("--teil")) {
        const std::string& part = w.at("--teil");
        // Divides the words into two sets: the cumulative part belongs to the binomial
        // distribution alone, and chart and table to the other branch. A word from the wrong set
        // is refused like an unknown one.
        const bool binomial = std::holds_alternative<BinomialExport>(settings);
        if (!binomial && (part == "diagramm" || part == "chart")) {
            f.part = FigurePart::Chart;
        } else if (!binomial && (part == "tabelle" || part == "table")) {
            f.part = FigurePart::Table;
        } else if (binomial && (part == "kumuliert" || part == "cumulative")) {
            f.part = FigurePart::Cumulative;
        } else {
            error = binomial ? Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--teil: %1 ist kein Teil der Binomialverteilung (kumuliert)."), {Q(part)})
                             : Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--teil: %1 ist kein Teil des Glücksrads (diagramm oder tabelle)."), {Q(part)});
            return std::nullopt;
        }
    }
    f.hideResult = w.has("--ohne-ergebnis");
    if (w.has("--achsen")) {
        // Tested here rather than through the NeedsFigure mark, because these axes also apply to a
        // CSV file, and a CSV file excludes --nur-grafik. The word after the option is not read
        // here; FitAxes does that for SettingsOf.
        if (!f.graphOnly && format != ExportFormat::Csv) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nur zusammen mit --nur-grafik oder einer CSV-Datei."), {Shown("--achsen")});
            return std::nullopt;
        }
        // Both would decide which part of the k axis is shown, so only one of them may be given.
        // This relies on the range having been stored above.
        if (f.kRange) {
            error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht zusammen mit --k-von und --k-bis."), {Shown("--achsen")});
            return std::nullopt;
        }
        f.fitAxes = true;
    }
    return f;
}

}  // namespace zenoval::commandline
