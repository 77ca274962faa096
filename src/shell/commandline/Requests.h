#pragma once
// What the program was asked for on its command line, as values: the module
// to open, one export or a sheet, the zoom, and what the display check reads.
// Plain types without Qt, read before any window or display exists.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/DocumentScheme.h"
#include "exercises/Exercises.h"
#include "toolkit/Language.h"

namespace zenoval {

// The modules the start window's menu opens, in its order.
enum class StartModule { Wheel, Galton, Binomial, Transition, Normal };

// The file format of an export, taken from the file name's extension
// (case-insensitive): .pdf, .svg, .png, .jpg/.jpeg, .csv.
enum class ExportFormat { Pdf, Svg, Png, Jpeg, Csv };

// ---- The values of one export, per module ------------------------------
// Every value has passed the same checks the module's window and dialogs
// apply, so a window set to them accepts them as they are. Probabilities are
// whole hundredths (50 = 0,50): the windows' scroll bars hold p that way.

// The event of a probability dialog (--ereignis 1..8). For the events the
// user bounds (1..3) lower is --k1 and, for the event with two bounds, upper
// is --k2; for the events taken from mu and sigma (4..8) both stay 0 and the
// window derives them as its dialog does.
struct ExportEvent {
    int choice = 1;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    bool operator==(const ExportEvent&) const = default;
};

// p given finer than hundredths or as a fraction ("1/6"), which a figure laid
// out to its numbers (--achsen passend) takes: numerator / denominator.
struct ExactProbability {
    std::int32_t numerator = 0, denominator = 1;
    bool fraction = false;  // given as a fraction, and so written in the caption
    long double Value() const { return static_cast<long double>(numerator) / denominator; }
    bool operator==(const ExactProbability&) const = default;
};

// One distribution of a comparison figure (--vergleich N:P ...).
struct ComparedBinomial {
    std::int32_t n = 0;
    ExactProbability p;
    bool operator==(const ComparedBinomial&) const = default;
};
// The most distributions a comparison figure shows.
inline constexpr int MaxCompared = 3;

struct BinomialExport {         // --modul binomial
    std::int32_t n = 0;         // --n
    std::int32_t pPercent = 0;  // --p
    std::optional<ExportEvent> event;  // --ereignis, --k1, --k2; none: no result line
    bool curve = false;         // --kurve
    std::optional<ExactProbability> exactP;  // p as given with --achsen passend (pPercent then rounded)
    std::vector<ComparedBinomial> compare = {};  // --vergleich: 2 or 3 distributions on one axis (n, p then those of the first)
    bool operator==(const BinomialExport&) const = default;
};

struct NormalExport {           // --modul normal
    std::int32_t n = 0;
    std::int32_t pPercent = 0;
    std::optional<ExportEvent> event;  // bounds checked with the normal dialog's rule (k2 above k1)
    std::optional<ExactProbability> exactP;  // p as given with --achsen passend (pPercent then rounded)
    bool operator==(const NormalExport&) const = default;
};

struct TransitionExport {       // --modul uebergang
    std::int32_t n = 0;
    std::int32_t pPercent = 0;
    int view = 1;               // --ansicht: 1 k scale, 2 mu fixed, 3 z scale (TransitionView)
    bool curve = false;         // --kurve
    std::optional<ExactProbability> exactP = {};  // p as given with --achsen passend (pPercent then rounded)
    bool operator==(const TransitionExport&) const = default;
};

struct WheelExport {            // --modul gluecksrad
    std::int32_t angle = 0;     // --winkel, degrees of sector 1
    std::int32_t spins = 0;     // --drehungen
    std::int32_t repetitions = 0;  // --wiederholungen
    bool curve = false;         // --kurve, only where DistributionAllowed(spins, angle)
    bool operator==(const WheelExport&) const = default;
};

struct GaltonExport {           // --modul nagelbrett
    std::int32_t rows = 0;      // --reihen
    std::int32_t pPercent = 0;  // --p
    std::int32_t repetitions = 0;  // --wiederholungen
    bool coefficients = false;  // --koeffizienten
    bool operator==(const GaltonExport&) const = default;
};

using ExportSettings = std::variant<WheelExport, GaltonExport, BinomialExport, TransitionExport, NormalExport>;

// A length of --breite/--hoehe as given: a number and its unit.
struct FigureLength {
    enum class Unit { Cm, Mm, Px };
    double value = 0;
    Unit unit = Unit::Cm;
    // In inches; px counts at `dpi` pixels to the inch.
    double Inches(int dpi) const { return unit == Unit::Cm ? value / 2.54 : unit == Unit::Mm ? value / 25.4 : value / dpi; }
    bool operator==(const FigureLength&) const = default;
};

// The part of the k axis a binomial graph or the transition's k scale shows
// (--k-von, --k-bis): from..to, both shown.
struct KAxisRange {
    std::int32_t from = 0, to = 0;
    bool operator==(const KAxisRange&) const = default;
};

// Which part a figure shows (--teil): the wheel's chart or table, the
// binomial's cumulative graph (Chart: the module's graph).
enum class FigurePart { Chart, Table, Cumulative };

// How the picture of an export is cut and sized (--nur-grafik, --breite,
// --hoehe, --dpi, --k-von, --k-bis) and, on a sheet, whether its numbers are
// typeset under it (--tabelle).
struct FigureOptions {
    bool graphOnly = false;
    std::optional<FigureLength> width, height;
    int dpi = 96;  // pixels per inch of PNG and JPEG files
    std::optional<KAxisRange> kRange;
    bool table = false;
    FigurePart part = FigurePart::Chart;  // the wheel's chart or its table, the binomial's cumulative graph (--teil)
    bool fitAxes = false;     // --achsen passend: the axes laid out to the numbers
    bool hideResult = false;  // --ohne-ergebnis: the event marked, its result number nowhere
    std::string caption{};    // --beschriftung in a sheet's line: its own caption (empty: the generated one)
    DocumentScheme scheme = DocumentScheme::Colour;  // --graustufen: marks that survive a grey copy
    bool operator==(const FigureOptions&) const = default;
};

// One export asked for with --export FILE: build the module's window offscreen,
// give it `settings` as its dialogs would, run a simulation to its end (seeded
// with the command line's --seed when given), and write its picture or table
// to `path` in `format`. `module` always matches the alternative in `settings`.
struct ExportRequest {
    StartModule module = StartModule::Binomial;
    ExportSettings settings;
    std::string path;
    ExportFormat format = ExportFormat::Pdf;
    FigureOptions figure;
    std::optional<std::uint64_t> seed;  // --seed of this export (a sheet's line may have its own)
};

// Several figures on one A4 page (--liste FILE --blatt SHEET.pdf [--titel T]).
struct SheetRequest {
    std::string listPath;
    std::string sheetPath;
    std::string title;
    bool exerciseNumbers = false;  // --aufgaben-nummern: "Aufgabe N" in place of "Abb. N"
    std::string solutionsPath{};   // --loesungen: a second sheet with every result (empty: none)
    DocumentScheme scheme = DocumentScheme::Colour;  // --graustufen: every figure of the sheet
};
// At most this many figures go on one sheet.
inline constexpr int MaxSheetFigures = 6;

// Exercise sheets from templates (--aufgaben THEMA [--anzahl N] [--seed S]
// [--varianten V] [--blatt A.pdf] [--loesungen L.pdf] [--moodle Q.xml]):
// at least one of the three files.
struct ExerciseRequest {
    ExerciseTheme theme = ExerciseTheme::Binomial;
    int count = 10;
    int variants = 1;
    std::optional<std::uint64_t> seed;  // none: the clock's, named on the sheets
    std::string sheetPath, solutionsPath, moodlePath;
    bool operator==(const ExerciseRequest&) const = default;
};

// --zoom F (1..3) or --zoom passend (fit to the screen, computed once the
// screen's size is known).
struct ZoomRequest {
    bool fit = false;
    double factor = 1.0;  // when not fit
    bool operator==(const ZoomRequest&) const = default;
};

struct CommandLine {
    enum class Action { Run, Export, Help, Version, Error };
    Action action = Action::Run;
    std::optional<std::uint64_t> seed;          // --seed N
    std::optional<StartModule> module;          // --modul NAME
    std::optional<ZoomRequest> zoom;            // --zoom
    std::optional<ExportRequest> exportRequest; // set when action is Export and one file is asked for
    std::optional<SheetRequest> sheetRequest;   // set when action is Export and a sheet is asked for
    std::optional<ExerciseRequest> exerciseRequest;  // set when action is Export and exercises are asked for
    bool quitAfterFirstPaint = false;           // for measuring the start time
    bool measureRuns = false;                   // --measure-runs, for measuring both simulations
    bool highContrast = false;                  // --kontrast: the high-contrast look
    bool stream = false;                        // --strom: the Galton board lets its balls fall as a stream
    std::optional<Language> language;           // --sprache de|en (--language)
    // Qt's own options (-style, -platform, -reverse, ...) for the windows,
    // each as its one-dash word followed by its value when it takes one.
    std::vector<std::string> qtArguments;
    std::string error;                          // one line in the program's language when action is Error
};

// The exit status of a bad command line.
inline constexpr int BadCommandLineStatus = 2;

// A size in pixels: a window's, a screen's work area.
struct PixelSize {
    int width = 0, height = 0;
};

// What the environment says about displays, and whether each one answers.
struct DisplayEnvironment {
    std::optional<std::string> platform;        // QT_QPA_PLATFORM
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    bool waylandDriver = false;                 // Qt's Wayland platform plugin is installed
    // The names of Qt's installed platform plugins ("xcb", "offscreen", ...);
    // empty when not known, and then every chosen name is taken as installed.
    std::vector<std::string> installedPlatforms = {};
};

}  // namespace zenoval
