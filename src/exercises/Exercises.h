#pragma once
// Exercises made from templates: a theme's tasks with their contexts
// (dice, coins, guessing, seeds, quality control, free throws, a wheel of
// fortune, a Galton board), parameters drawn from a seed within school
// ranges, every answer computed in extended precision, and each part's
// solution as a formula in school notation. No Qt: the sheets, the quiz
// file and the tests all read these values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zenoval {

// What the tasks practise.
enum class ExerciseTheme {
    Binomial,    // P(H = k), P(H ≤ k), P(H ≥ k), P(a ≤ H ≤ b), at least one, μ and σ, the smallest n
    Sigma,       // the σ rules: the intervals μ ± 1,64σ / 1,96σ / 2,58σ and the share inside
    Normal,      // a binomial probability approximated by the normal distribution
    Simulation,  // reading a wheel's or a Galton board's table: frequencies against probabilities
};

// A theme's word in either language ("binomial", "sigmaregeln"/"sigma", ...);
// nothing for none.
std::optional<ExerciseTheme> ParseExerciseTheme(const std::string& word);
// The theme's German option word, and its name in the program's language.
const char* ExerciseThemeWord(ExerciseTheme theme);
std::string ExerciseThemeName(ExerciseTheme theme);

// A probability as a task states it: a simple fraction (1/6) or a decimal
// (0,7 written as 7/10 with `fraction` false).
struct ExerciseProbability {
    std::int32_t numerator = 1, denominator = 2;
    bool fraction = false;
    long double Value() const { return static_cast<long double>(numerator) / denominator; }
    // "1/6", "0,7" (the language's decimal separator).
    std::string Text() const;
    // 1 - p in the same form: "5/6", "0,3".
    ExerciseProbability Complement() const;
    bool operator==(const ExerciseProbability&) const = default;
};

// One number a part asks for.
struct ExerciseAnswer {
    std::string label;    // what it is: "P(H ≤ 16)", "μ", "untere Grenze"
    long double value = 0;
    int decimals = 4;     // the digits the solution shows (0: a whole number)
    // The value as the solution shows it, "0,1341".
    std::string Text() const;
    // Half a unit in the last shown digit: 0,00005 for four decimals.
    long double Tolerance() const;
};

// A sub-part a), b), c) of a task.
struct ExercisePart {
    std::string question;                // without its letter
    std::vector<ExerciseAnswer> answers;
    std::vector<std::string> solution;   // the solution's lines in school notation
};

// The figure a task shows, as values a figure face can draw: a binomial
// graph with its event shaded (axes fitted to its numbers), the normal
// distribution's graph with its event, or a simulation after its run.
struct ExerciseFigure {
    enum class Kind { Binomial, Normal, Wheel, Galton };
    Kind kind = Kind::Binomial;
    std::int32_t n = 0;              // binomial, normal: n; wheel: spins; Galton: rows
    long double p = 0;               // binomial, normal, Galton: p
    int eventChoice = 1;             // 1 at most, 2 at least, 3 between (the dialogs' events 1..3)
    std::int32_t lower = 0, upper = 0;
    std::int32_t kFrom = 0, kTo = -1;  // binomial: the part of the k axis shown (to < from: all)
    std::string pText;               // binomial, normal: p as the task writes a fraction ("1/6"); empty: a decimal
    bool boundsWithTask = true;      // normal: the bounds' k values stand on the task sheet too (not where they are its answer)
    std::int32_t angle = 0;          // wheel: degrees of its sector
    std::int32_t repetitions = 0;    // wheel: rounds; Galton: balls
    std::uint64_t seed = 0;          // the simulations' seed
    std::string caption;             // under the figure on the task sheet
    std::string solvedCaption;       // under it on the solutions, with its result
    // Shown with the task too; a simulation's figure holds the computed
    // probabilities, so it stands on the solutions alone.
    bool withTask = true;
};

struct Exercise {
    int number = 0;                  // 1.. within its sheet
    ExerciseTheme theme = ExerciseTheme::Binomial;
    std::string context;             // the situation and the random variable
    std::vector<std::string> table;  // a table of counts the task gives (two lines), or none
    std::vector<ExercisePart> parts;
    std::optional<ExerciseFigure> figure;
    std::int32_t n = 0;              // the numbers drawn, for checks and tests
    ExerciseProbability p;
};

// The tasks of one group of a class test.
struct ExerciseSet {
    ExerciseTheme theme = ExerciseTheme::Binomial;
    int variant = 0;             // 0: group A, 1: group B, ...
    std::uint64_t seed = 0;
    std::vector<Exercise> exercises;
};

inline constexpr int MaxExercises = 50;
inline constexpr int MaxExerciseVariants = 6;

// `count` tasks of the theme for group `variant`: the same seed gives the
// same tasks, every group the same structure (contexts and questions) with
// numbers of its own. Texts in the program's language.
ExerciseSet MakeExercises(ExerciseTheme theme, int count, std::uint64_t seed, int variant = 0);

// "A", "B", ...
std::string VariantName(int variant);
// "a)", "b)", ...
std::string PartLetter(std::size_t index);

// The binomial probabilities the answers come from, summed in extended
// precision: b(n; p; k) and the sum of b(n; p; k) over a <= k <= b.
long double BinomialTerm(std::int32_t n, long double p, std::int32_t k);
long double BinomialSum(std::int32_t n, long double p, std::int32_t from, std::int32_t to);

// Phi(z) as the printed table gives it: z rounded to two decimals, the
// value to four.
long double PhiOfTable(long double z);

}  // namespace zenoval
