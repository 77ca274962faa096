/*
 * Makes sets of exercises on the binomial distribution, the sigma rules, the normal approximation
 * and simulations, each with question, answers, worked solution and figure. MakeExercises first
 * draws a Plan per exercise from the seed alone, then MakeExercise draws Numbers from seed and
 * variant, so groups share the structure and differ in the numbers. Build turns plan and numbers
 * into texts and answers and gives nothing when a probability would show as 0 or 1; the numbers
 * are then drawn again. The random draws follow a fixed order, so inserting or moving one changes
 * the exercises that a seed yields.
 */
#include "Exercises.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "simulations/SimulationRuns.h"
#include "toolkit/FittedAxis.h"
#include "toolkit/Format.h"
#include "toolkit/Language.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

// The lookup context has to match the first argument of the QT_TRANSLATE_NOOP marks, or the texts
// would not be found.
constexpr const char* Context = "Exercises";

// Looks a text up in the current language; the overload further down also fills the places %1, %2
// and so on from its list.
std::string T(const char* id) { return Tr(Context, id); }
// The random variable: H in German, X in English.
std::string H() { return T(QT_TRANSLATE_NOOP("Exercises", "H")); }
std::string T(const char* id, std::initializer_list<std::string_view> args) { return Tr(Context, id, args); }
// A number with the language's separator and a minus sign, not a hyphen.
std::string Fixed(long double v, int decimals) {
    // Only a leading hyphen is replaced, since a sign can stand nowhere else in a fixed number:
    // -0.52 comes out with U+2212 in front.
    std::string text = FormatFixed(v, decimals);
    if (!text.empty() && text[0] == '-') text = "\u2212" + text.substr(1);
    return text;
}

// The situations a task is set in.
enum class Setting { Dice, Coin, Guessing, Seeds, Quality, FreeThrows, Wheel, Galton };

// What each part of a task asks.
enum class Ask {
    Exactly, AtMost, AtLeast, Between, AtLeastOne, MuSigma, SmallestN,  // binomial
    SigmaInterval,                                                       // the σ rules
    ApproxAtMost, ApproxAtLeast, ApproxBetween,                          // normal approximation
    Frequencies,                                                         // simulation
};

// A task's structure, the same in every group.
struct Plan {
    // Holds kinds and a level but no numbers, so one plan can serve several groups.
    Setting setting = Setting::Dice;
    std::array<Ask, 3> asks{};
    int level = 0;  // the σ rule: 0 → 1,64σ, 1 → 1,96σ, 2 → 2,58σ
};

// Both ends are included: Draw(random, 3, 5) adds 0, 1 or 2 to 3. It needs from <= to, because the
// width is converted to unsigned.
int Draw(RandomSource& random, int from, int to) {
    return from + static_cast<int>(random.Below(static_cast<std::uint32_t>(to - from + 1)));
}
template <typename T, std::size_t N>
T Pick(RandomSource& random, const std::array<T, N>& choices) {
    // Uses up exactly one draw whatever is chosen, and needs at least one choice.
    return choices[random.Below(static_cast<std::uint32_t>(N))];
}

// Reduced to lowest terms: 85 has the common divisor 5 with 100 and becomes 17/20. The false marks
// a p that the texts write as a decimal number.
ExerciseProbability Decimal(int hundredths) {
    const int g = std::gcd(hundredths, 100);
    return {hundredths / g, 100 / g, false};
}
// Like Decimal but written as a fraction: a sector of 72 in 360 degrees becomes 1/5.
ExerciseProbability Fraction(int numerator, int denominator) {
    const int g = std::gcd(numerator, denominator);
    return {numerator / g, denominator / g, true};
}

// The settings a theme's tasks may have.
std::vector<Setting> SettingsOf(ExerciseTheme theme) {
    // The lists are never empty, which PlanOf needs for drawing an index.
    switch (theme) {
        case ExerciseTheme::Binomial:
            return {Setting::Dice, Setting::Coin, Setting::Guessing, Setting::Seeds,
                    Setting::Quality, Setting::FreeThrows, Setting::Wheel, Setting::Galton};
        case ExerciseTheme::Sigma:
        case ExerciseTheme::Normal:
            return {Setting::Dice, Setting::Coin, Setting::Guessing, Setting::Seeds,
                    Setting::Quality, Setting::FreeThrows, Setting::Wheel};
        // RunCounts can simulate only these two settings.
        case ExerciseTheme::Simulation: return {Setting::Wheel, Setting::Galton};
    }
    return {Setting::Dice};
}

// The setting is drawn first and the questions after it. Elements of a braced list are evaluated
// from left to right, so the picks inside it keep their order too.
Plan PlanOf(ExerciseTheme theme, RandomSource& random) {
    const std::vector<Setting> settings = SettingsOf(theme);
    Plan plan;
    plan.setting = settings[random.Below(static_cast<std::uint32_t>(settings.size()))];
    switch (theme) {
        case ExerciseTheme::Binomial:
            // The first part asks for a single value or a lower sum because Build shows just this
            // part's event in the figure. The second takes a tail or an interval, the third works
            // without a given bound.
            plan.asks = {Pick(random, std::array{Ask::Exactly, Ask::AtMost}),
                         Pick(random, std::array{Ask::AtLeast, Ask::Between, Ask::AtLeastOne}),
                         Pick(random, std::array{Ask::MuSigma, Ask::SmallestN})};
            break;
        case ExerciseTheme::Sigma:
            plan.asks = {Ask::MuSigma, Ask::SigmaInterval, Ask::Between};
            // An index into RuleFactors and RulePercents, so it has to stay within 0..2.
            plan.level = Draw(random, 0, 2);
            break;
        case ExerciseTheme::Normal:
            plan.asks[0] = Ask::MuSigma;
            // Both parts ask about the same event, first without and then with the continuity
            // correction, so that the two results can be compared.
            plan.asks[1] = plan.asks[2] = Pick(random, std::array{Ask::ApproxAtMost, Ask::ApproxAtLeast, Ask::ApproxBetween});
            break;
        case ExerciseTheme::Simulation: plan.asks = {Ask::Frequencies, Ask::Exactly, Ask::AtMost}; break;
    }
    return plan;
}

// The numbers of one task, drawn for its group.
struct Numbers {
    std::int32_t n = 0;
    ExerciseProbability p;
    std::int32_t angle = 0;        // wheel
    // k is the bound of events with one limit, a and b those of an interval. In a simulation k is
    // the hit count asked for and b the bound of the cumulative question.
    std::int32_t k = 0, a = 0, b = 0;
    std::int32_t m = 0;            // the first m trials of "at least one"
    std::int32_t repetitions = 0;  // simulation
    std::uint64_t seed = 0;        // simulation
};

// p and the range of n for a setting: the school range up to 200, with few
// trials where the situation has few (a handful of throws or questions, a
// board of a few rows).
void DrawSetting(Setting setting, bool simulation, RandomSource& random, Numbers& x, int& nFrom, int& nTo) {
    // The defaults hold for settings that do not narrow them below, such as dice and coin.
    nFrom = 5;
    nTo = 200;
    switch (setting) {
        case Setting::Dice: x.p = Fraction(1, 6); break;
        case Setting::Coin: x.p = Fraction(1, 2); break;
        case Setting::Guessing:
            // The denominator is also the number of answers per question that the text names.
            x.p = Fraction(1, Draw(random, 3, 5));
            nTo = 60;
            break;
        case Setting::Seeds:
            // Steps of five per cent, from 70 to 95.
            x.p = Decimal(5 * Draw(random, 14, 19));
            nFrom = 10;
            break;
        case Setting::Quality:
            x.p = Decimal(Draw(random, 5, 10));
            // With 5 to 10 per cent faulty parts a small sample would hardly contain any, so n
            // starts at 50.
            nFrom = 50;
            break;
        case Setting::FreeThrows:
            x.p = Decimal(5 * Draw(random, 12, 17));
            nTo = 60;
            break;
        case Setting::Wheel:
            // Each angle reduces to a short fraction of 360: 45 gives 1/8, 144 gives 2/5, 180
            // gives 1/2.
            x.angle = Pick(random, std::array{45, 60, 72, 90, 120, 144, 180});
            x.p = Fraction(x.angle, 360);
            // n + 1 columns go into the table of counts, so a simulated wheel has 5 to 20 spins.
            // The Galton board below is held to 4 to 10 rows.
            if (simulation) nFrom = 5, nTo = 20;
            break;
        case Setting::Galton:
            x.p = Decimal(10 * Draw(random, 3, 7));
            if (simulation) nFrom = 4, nTo = 10;
            else nTo = 40;
            break;
    }
}

// A binomial task has few trials (up to SmallN) about every third time
// where its situation allows them, otherwise at least SmallN.
constexpr int SmallN = 20;
void DrawBand(RandomSource& random, int& nFrom, int& nTo) {
    // Where the range starts at 20 or more there is no small band, and no random number is used
    // up. Quality, starting at 50, leaves here.
    if (nFrom >= SmallN) return;
    // For dice with 5..200 this gives 5..20 in one case of three and 20..200 otherwise.
    if (random.Below(3) == 0) nTo = std::min(nTo, SmallN);
    else nFrom = SmallN;
}

// Computed from the reduced fraction in extended precision; the rounded values in the texts are
// not fed back into it.
long double Mu(const Numbers& x) { return x.n * x.p.Value(); }
long double Sigma(const Numbers& x) { return std::sqrt(x.n * x.p.Value() * (1 - x.p.Value())); }
// p as a figure's caption writes it where the task writes a fraction.
std::string PText(const ExerciseProbability& p) { return p.fraction ? p.Text() : std::string(); }
// llround takes halves away from zero, so a mean of 12.5 gives 13.
std::int32_t Near(long double v) { return static_cast<std::int32_t>(std::llround(v)); }

// ---- Texts ----------------------------------------------------------------

std::string ContextText(Setting setting, const Numbers& x, bool simulation) {
    // For seeds and quality p is a whole number of hundredths, so the percentage without decimals
    // loses nothing.
    const std::string n = std::to_string(x.n), p = x.p.Text();
    const std::string percent = FormatFixed(x.p.Value() * 100, 0);
    switch (setting) {
        case Setting::Dice:
            return T(QT_TRANSLATE_NOOP("Exercises", "Ein Würfel wird %1-mal geworfen. H ist die Anzahl der Sechsen."), {n});
        case Setting::Coin:
            return T(QT_TRANSLATE_NOOP("Exercises", "Eine Münze wird %1-mal geworfen. H ist die Anzahl der Würfe mit „Zahl“."), {n});
        case Setting::Guessing:
            return T(QT_TRANSLATE_NOOP("Exercises", "Ein Test hat %1 Fragen mit je %2 Antworten, von denen genau eine richtig ist. Jemand rät bei jeder Frage. H ist die Anzahl der richtigen Antworten."),
                     {n, std::to_string(x.p.denominator)});
        case Setting::Seeds:
            return T(QT_TRANSLATE_NOOP("Exercises", "Von einer Sorte Samen keimen %1 %. Es werden %2 Samen gesät. H ist die Anzahl der gekeimten Samen."),
                     {percent, n});
        case Setting::Quality:
            return T(QT_TRANSLATE_NOOP("Exercises", "Eine Maschine stellt Teile her, von denen %1 % fehlerhaft sind. Es werden %2 Teile geprüft. H ist die Anzahl der fehlerhaften Teile."),
                     {percent, n});
        case Setting::FreeThrows:
            return T(QT_TRANSLATE_NOOP("Exercises", "Eine Basketballspielerin trifft beim Freiwurf mit der Wahrscheinlichkeit %1. Sie wirft %2-mal. H ist die Anzahl der Treffer."),
                     {p, n});
        case Setting::Wheel:
            // The simulation text gives the angle only, leaving p = angle / 360 to be found; the
            // plain text states p as well.
            if (simulation)
                return T(QT_TRANSLATE_NOOP("Exercises", "Ein Glücksrad hat einen Sektor mit dem Winkel %1°. In einer Runde wird es %2-mal gedreht; H ist die Anzahl der Treffer im Sektor. Die Tabelle zeigt, wie oft in %3 Runden jede Trefferzahl k vorkam."),
                         {std::to_string(x.angle), n, std::to_string(x.repetitions)});
            return T(QT_TRANSLATE_NOOP("Exercises", "Ein Glücksrad hat einen Sektor mit dem Winkel %1°, also der Wahrscheinlichkeit p = %2. Es wird %3-mal gedreht. H ist die Anzahl der Treffer im Sektor."),
                     {std::to_string(x.angle), p, n});
        case Setting::Galton:
            if (simulation)
                return T(QT_TRANSLATE_NOOP("Exercises", "%1 Kugeln fallen durch ein Nagelbrett mit %2 Reihen; an jedem Nagel springt eine Kugel mit der Wahrscheinlichkeit %3 nach rechts. H ist die Anzahl der Ablenkungen nach rechts, also das Fach k, in dem die Kugel landet. Die Tabelle zeigt, wie viele Kugeln in jedes Fach fielen."),
                         {std::to_string(x.repetitions), n, p});
            return T(QT_TRANSLATE_NOOP("Exercises", "Eine Kugel fällt durch ein Nagelbrett mit %1 Reihen und springt an jedem Nagel mit der Wahrscheinlichkeit %2 nach rechts. H ist die Anzahl der Ablenkungen nach rechts."),
                     {n, p});
    }
    return {};
}

// "C(40, k) · 0,5^k · 0,5^{40−k}" with the summation letter `k`.
std::string TermText(const Numbers& x, const std::string& k) {
    // A fraction needs brackets, since 1/6^k would read as 1/(6^k); a decimal number goes without.
    auto power = [](const ExerciseProbability& q) { return q.fraction ? "(" + q.Text() + ")" : q.Text(); };
    return "C(" + std::to_string(x.n) + ", " + k + ") · " + power(x.p) + "^" + k + " · " + power(x.p.Complement()) +
           "^{" + std::to_string(x.n) + "\u2212" + k + "}";
}
// The same term with k put in. For n = 10, k = 3 and p = 1/6 it reads C(10, 3) · (1/6)^3 ·
// (5/6)^7.
std::string TermAt(const Numbers& x, std::int32_t k) {
    auto power = [](const ExerciseProbability& q) { return q.fraction ? "(" + q.Text() + ")" : q.Text(); };
    return "C(" + std::to_string(x.n) + ", " + std::to_string(k) + ") · " + power(x.p) + "^" + std::to_string(k) +
           " · " + power(x.p.Complement()) + "^" + std::to_string(x.n - k);
}
std::string SumText(const Numbers& x, std::int32_t from, std::int32_t to) {
    return "Σ_{k=" + std::to_string(from) + "}^{" + std::to_string(to) + "} " + TermText(x, "k");
}
std::string Approx(long double v, int decimals = 4) { return " ≈ " + Fixed(v, decimals); }

// The four decimals matter beyond the display: Shown recognises a probability by them and by the
// bracket in its label.
ExerciseAnswer Probability(const std::string& label, long double v) { return {label, v, 4}; }

// ---- Parts -----------------------------------------------------------------

ExercisePart MuSigmaPart(const Numbers& x, bool laplace) {
    // Used by three themes. The sentence that sigma exceeds 3 is printed without a test here, so a
    // caller may pass laplace only after checking it, as Build does.
    ExercisePart part;
    part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne den Erwartungswert μ und die Standardabweichung σ von H."));
    const long double mu = Mu(x), sigma = Sigma(x);
    // Labels without a bracket keep these two out of the check in Shown, which is meant for
    // probabilities; a mean above 1 is fine.
    part.answers = {{"μ", mu, 4}, {"σ", sigma, 4}};
    part.solution = {"μ = n · p = " + std::to_string(x.n) + " · " + x.p.Text() + Approx(mu),
                     "σ = √(n · p · (1 − p)) = √(" + std::to_string(x.n) + " · " + x.p.Text() + " · " +
                         x.p.Complement().Text() + ")" + Approx(sigma)};
    if (laplace)
        part.solution.push_back(T(QT_TRANSLATE_NOOP("Exercises", "σ > 3: die σ-Regeln und die Näherung durch die Normalverteilung sind brauchbar.")));
    return part;
}

// Handles the asks that rest on the exact distribution. For any other ask the part comes back
// empty.
ExercisePart BinomialPart(Ask ask, const Numbers& x) {
    ExercisePart part;
    const std::string k = std::to_string(x.k), a = std::to_string(x.a), b = std::to_string(x.b);
    switch (ask) {
        case Ask::Exactly: {
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Wahrscheinlichkeit P(H = %1)."), {k});
            // Uses the same n, p and k as the printed term, so the value and the worked line
            // belong together.
            const long double v = BinomialTerm(x.n, x.p.Value(), x.k);
            part.answers = {Probability("P(" + H() + " = " + k + ")", v)};
            part.solution = {"P(" + H() + " = " + k + ") = " + TermAt(x, x.k) + Approx(v)};
            break;
        }
        case Ask::AtMost: {
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Wahrscheinlichkeit, dass H höchstens %1 ist."), {k});
            const long double v = BinomialSum(x.n, x.p.Value(), 0, x.k);
            part.answers = {Probability("P(" + H() + " ≤ " + k + ")", v)};
            part.solution = {"P(" + H() + " ≤ " + k + ") = " + SumText(x, 0, x.k) + Approx(v)};
            break;
        }
        case Ask::AtLeast: {
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Wahrscheinlichkeit, dass H mindestens %1 ist."), {k});
            // Added up directly from k to n, while the worked line goes by way of the complement.
            // Both are the same number.
            const long double v = BinomialSum(x.n, x.p.Value(), x.k, x.n);
            part.answers = {Probability("P(" + H() + " ≥ " + k + ")", v)};
            // For k = 0 this would speak of P(H ≤ -1), but the value is then 1 and Shown discards
            // the whole task.
            part.solution = {"P(" + H() + " ≥ " + k + ") = 1 − P(" + H() + " ≤ " + std::to_string(x.k - 1) + ") = 1 − " +
                             SumText(x, 0, x.k - 1) + Approx(v)};
            break;
        }
        case Ask::Between: {
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Wahrscheinlichkeit P(%1 ≤ H ≤ %2)."), {a, b});
            const long double v = BinomialSum(x.n, x.p.Value(), x.a, x.b);
            part.answers = {Probability("P(" + a + " ≤ " + H() + " ≤ " + b + ")", v)};
            part.solution = {"P(" + a + " ≤ " + H() + " ≤ " + b + ") = " + SumText(x, x.a, x.b) + Approx(v)};
            break;
        }
        case Ask::AtLeastOne: {
            // Among the first m trials: over all n, 1 - q^n would mostly show as 1,0000.
            const std::string m = std::to_string(x.m);
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Y ist die Anzahl der Treffer unter den ersten %1 Versuchen. Berechne die Wahrscheinlichkeit, dass Y mindestens 1 ist."), {m});
            // The chance of no hit in m trials is q^m. For p = 1/6 and m = 3 the answer is 1 -
            // 125/216, about 0.4213.
            const long double v = 1 - BinomialTerm(x.m, x.p.Value(), 0);
            const ExerciseProbability q = x.p.Complement();
            part.answers = {Probability("P(Y ≥ 1)", v)};
            part.solution = {"P(Y ≥ 1) = 1 − P(Y = 0) = 1 − " + (q.fraction ? "(" + q.Text() + ")" : q.Text()) + "^" + m + Approx(v)};
            break;
        }
        case Ask::SmallestN: {
            part.question = T(QT_TRANSLATE_NOOP("Exercises", "Wie oft muss man mindestens wiederholen, damit H mit einer Wahrscheinlichkeit von mindestens 90 % mindestens 1 ist?"));
            const long double q = 1 - x.p.Value();
            // Counts up instead of rounding the logarithm. For p = 1/6 the quotient of the
            // logarithms is about 12.63 and the loop stops at n = 13. It needs p > 0, or q^n would
            // never fall.
            std::int32_t n = 1;
            while (1 - std::pow(q, static_cast<long double>(n)) < 0.9L) ++n;
            const std::string qt = x.p.Complement().fraction ? "(" + x.p.Complement().Text() + ")" : x.p.Complement().Text();
            // An answer with 0 decimals, so it is compared as a whole number and skipped by Shown.
            part.answers = {{"n", static_cast<long double>(n), 0}};
            part.solution = {"1 − " + qt + "^n ≥ 0" + std::string(1, DecimalSeparator()) + "9 ⇔ " + qt + "^n ≤ 0" +
                                 std::string(1, DecimalSeparator()) + "1 ⇔ n ≥ ln(0" + std::string(1, DecimalSeparator()) +
                                 "1) / ln(" + x.p.Complement().Text() + ")" + Approx(std::log(0.1L) / std::log(q), 2),
                             "n = " + std::to_string(n)};  // the answer itself
            break;
        }
        default: break;
    }
    return part;
}

// Runs parallel to RulePercents; Plan::level indexes both.
constexpr std::array<long double, 3> RuleFactors{1.64L, 1.96L, 2.58L};
constexpr std::array<const char*, 3> RulePercents{"90", "95", "99"};

// The whole numbers inside mu ± c sigma.
std::pair<std::int32_t, std::int32_t> RuleBounds(const Numbers& x, int level) {
    // Rounds inwards so that both bounds lie in the interval. For n = 100 and p = 1/2, mu is 50
    // and sigma 5; factor 1.96 gives 40.2 to 59.8, hence 41 and 59. With sigma above 3, mu =
    // sigma² / (1 - p) is more than 3 sigma, so the lower bound stays above 0, and by symmetry the
    // upper one below n.
    const long double mu = Mu(x), s = Sigma(x), c = RuleFactors[static_cast<std::size_t>(level)];
    return {static_cast<std::int32_t>(std::ceil(mu - c * s)), static_cast<std::int32_t>(std::floor(mu + c * s))};
}

ExercisePart SigmaIntervalPart(const Numbers& x, int level) {
    ExercisePart part;
    const std::string c = Fixed(RuleFactors[static_cast<std::size_t>(level)], 2);
    part.question = T(QT_TRANSLATE_NOOP("Exercises", "Gib nach der σ-Regel das Intervall μ ± %1σ an, in dem H mit etwa %2 % Wahrscheinlichkeit liegt: seine kleinste und seine größte ganze Zahl."),
                      {c, RulePercents[static_cast<std::size_t>(level)]});
    const long double mu = Mu(x), s = Sigma(x), f = RuleFactors[static_cast<std::size_t>(level)];
    const auto [lower, upper] = RuleBounds(x, level);
    part.answers = {{T(QT_TRANSLATE_NOOP("Exercises", "kleinste Zahl")), static_cast<long double>(lower), 0},
                    {T(QT_TRANSLATE_NOOP("Exercises", "größte Zahl")), static_cast<long double>(upper), 0}};
    // Shows the unrounded ends first, so that the step to whole numbers can be followed.
    part.solution = {"μ − " + c + "σ" + Approx(mu - f * s) + ",  μ + " + c + "σ" + Approx(mu + f * s),
                     T(QT_TRANSLATE_NOOP("Exercises", "ganzzahlig: %1 ≤ H ≤ %2"), {std::to_string(lower), std::to_string(upper)})};
    return part;
}

ExercisePart SigmaSharePart(const Numbers& x, int level) {
    ExercisePart part;
    // Derives the interval anew from the same level, so it agrees with the one found in the part
    // before. The question only says "this interval", so this part has to follow
    // SigmaIntervalPart.
    const auto [lower, upper] = RuleBounds(x, level);
    const std::string a = std::to_string(lower), b = std::to_string(upper);
    part.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne mit der Binomialverteilung, mit welcher Wahrscheinlichkeit H in diesem Intervall liegt, und vergleiche mit der σ-Regel."));
    const long double v = BinomialSum(x.n, x.p.Value(), lower, upper);
    part.answers = {Probability("P(" + a + " ≤ " + H() + " ≤ " + b + ")", v)};
    part.solution = {"P(" + a + " ≤ " + H() + " ≤ " + b + ") = " + SumText(x, lower, upper) + Approx(v),
                     T(QT_TRANSLATE_NOOP("Exercises", "σ-Regel: etwa %1 %"), {RulePercents[static_cast<std::size_t>(level)]})};
    return part;
}

// z rounded to two decimals, as read into the table.
long double TableZ(long double z) { return std::round(z * 100) / 100; }

// One approximation worked out: the steps are ready lines for the solution, and the event serves
// as the label of the answer.
struct Approximation {
    std::string event;  // "P(H ≤ 16)"
    long double value = 0;
    std::vector<std::string> steps;
};

Approximation Approximate(Ask ask, const Numbers& x, bool corrected) {
    const long double mu = Mu(x), s = Sigma(x), half = corrected ? 0.5L : 0;
    const std::string mus = Fixed(mu, 4), ss = Fixed(s, 4);
    // These texts must say the same as half, which is 0.5; they are printed only when the
    // correction is on.
    const std::string halfText = std::string(" + 0") + DecimalSeparator() + "5", minusHalf = std::string(" − 0") + DecimalSeparator() + "5";
    auto z = [&](std::int32_t k, long double shift, const std::string& shiftText, const std::string& name) {
        // Rounded before the lookup, so that a reader who uses the printed z in the table gets the
        // printed result.
        const long double value = TableZ((k + shift - mu) / s);
        return std::pair{value, name + " = (" + std::to_string(k) + (corrected ? shiftText : "") + " − " + mus + ") / " + ss +
                                    Approx(value, 2)};
    };
    Approximation r;
    switch (ask) {
        case Ask::ApproxAtMost: {
            const auto [z1, step] = z(x.k, half, halfText, "z");
            r.event = "P(" + H() + " ≤ " + std::to_string(x.k) + ")";
            r.value = PhiOfTable(z1);
            r.steps = {step, r.event + " ≈ Φ(" + Fixed(z1, 2) + ")" + Approx(r.value)};
            break;
        }
        case Ask::ApproxAtLeast: {
            // The shift goes down here, because the bar of k itself belongs to the event and
            // begins at k - 0.5.
            const auto [z1, step] = z(x.k, -half, minusHalf, "z");
            r.event = "P(" + H() + " ≥ " + std::to_string(x.k) + ")";
            r.value = 1 - PhiOfTable(z1);
            r.steps = {step, r.event + " ≈ 1 − Φ(" + Fixed(z1, 2) + ")" + Approx(r.value)};
            break;
        }
        // The interval from a to b: its lower bound is shifted down and its upper one up, so that
        // both end bars count in full.
        default: {
            const auto [z1, step1] = z(x.a, -half, minusHalf, "z₁");
            const auto [z2, step2] = z(x.b, half, halfText, "z₂");
            r.event = "P(" + std::to_string(x.a) + " ≤ " + H() + " ≤ " + std::to_string(x.b) + ")";
            r.value = PhiOfTable(z2) - PhiOfTable(z1);
            r.steps = {step1, step2, r.event + " ≈ Φ(" + Fixed(z2, 2) + ") − Φ(" + Fixed(z1, 2) + ")" + Approx(r.value)};
            break;
        }
    }
    return r;
}

// Takes the same bounds as Approximate for each ask, so that the exact value shown for comparison
// belongs to the same event.
long double ExactOf(Ask ask, const Numbers& x) {
    switch (ask) {
        case Ask::ApproxAtMost: return BinomialSum(x.n, x.p.Value(), 0, x.k);
        case Ask::ApproxAtLeast: return BinomialSum(x.n, x.p.Value(), x.k, x.n);
        default: return BinomialSum(x.n, x.p.Value(), x.a, x.b);
    }
}

ExercisePart ApproximationPart(Ask ask, const Numbers& x, bool corrected) {
    ExercisePart part;
    const Approximation r = Approximate(ask, x, corrected);
    // Without the P and the brackets, which the text of the question already contains.
    const std::string event = ask == Ask::ApproxAtMost    ? H() + " ≤ " + std::to_string(x.k)
                              : ask == Ask::ApproxAtLeast ? H() + " ≥ " + std::to_string(x.k)
                                                          : std::to_string(x.a) + " ≤ " + H() + " ≤ " + std::to_string(x.b);
    part.question = corrected
                        ? T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Näherung noch einmal mit Stetigkeitskorrektur (± 0,5 an den Grenzen) und vergleiche mit dem genauen Wert."))
                        : T(QT_TRANSLATE_NOOP("Exercises", "Berechne P(%1) näherungsweise mit der Normalverteilung ohne Stetigkeitskorrektur (Tabelle von Φ)."), {event});
    if (corrected) {
        // The separator of the language in "± 0,5".
        std::string& q = part.question;
        // Only this text has a number written into it. The comma sits one place after the found
        // position; a translation without "0,5" is left as it is.
        if (DecimalSeparator() != ',')
            if (const std::size_t at = q.find("0,5"); at != std::string::npos) q[at + 1] = DecimalSeparator();
    }
    part.answers = {Probability(r.event, r.value)};
    part.solution.push_back(corrected ? T(QT_TRANSLATE_NOOP("Exercises", "mit Stetigkeitskorrektur:"))
                                      : T(QT_TRANSLATE_NOOP("Exercises", "ohne Stetigkeitskorrektur:")));
    part.solution.insert(part.solution.end(), r.steps.begin(), r.steps.end());
    // The comparison with the exact value comes in the corrected part only, whose question asks
    // for it.
    if (corrected)
        part.solution.push_back(T(QT_TRANSLATE_NOOP("Exercises", "genau (Binomialverteilung): %1"), {Fixed(ExactOf(ask, x), 4)}));
    return part;
}

// The counts of a simulation's run: H(k) for k = 0..n.
std::vector<std::int32_t> RunCounts(Setting setting, const Numbers& x) {
    std::vector<std::int32_t> counts;
    if (setting == Setting::Wheel) {
        WheelSettings settings;
        settings.SectorAngle = x.angle;
        // The narrowing to eight bits loses nothing, as a simulated wheel is spun at most 20
        // times.
        settings.WheelSpins = static_cast<std::uint8_t>(x.n);
        const WheelRunState run = WheelRunOf(settings, x.repetitions, x.seed);
        // Only the first n + 1 entries are hit counts that can occur; the copy is cut to them, so
        // its index is k.
        counts.assign(run.wheel.HitCounts.begin(), run.wheel.HitCounts.begin() + x.n + 1);
    } else {
        GaltonValues values;
        values.PinRows = x.n;
        values.RightProbability = static_cast<float>(x.p.Value());
        const GaltonRunState run = GaltonRunOf(values, x.repetitions, x.seed);
        counts.assign(run.board.RightCounts.begin(), run.board.RightCounts.begin() + x.n + 1);
    }
    return counts;
}

// Fills both the table and the parts of the exercise, because two of the three parts are answered
// from the counts in the table.
void SimulationParts(Exercise& e, Setting setting, const Numbers& x) {
    const std::vector<std::int32_t> counts = RunCounts(setting, x);
    std::string head = "k:", row = T(QT_TRANSLATE_NOOP("Exercises", "Anzahl:"));
    // Tabs separate the columns, and both rows get one entry per k, so each count stands under its
    // k.
    for (std::size_t k = 0; k < counts.size(); ++k) {
        head += "\t" + std::to_string(k);
        row += "\t" + std::to_string(counts[k]);
    }
    e.table = {head, row};
    const std::string k = std::to_string(x.k), N = std::to_string(x.repetitions);
    // k was clamped to 0..n, so it is a valid index here. The cast comes before the division,
    // which would otherwise be one of whole numbers.
    const long double relative = static_cast<long double>(counts[static_cast<std::size_t>(x.k)]) / x.repetitions;
    ExercisePart a;
    a.question = T(QT_TRANSLATE_NOOP("Exercises", "Bestimme aus der Tabelle die relative Häufigkeit von H = %1."), {k});
    a.answers = {Probability("h(" + H() + " = " + k + ")", relative)};
    a.solution = {"h(" + H() + " = " + k + ") = " + std::to_string(counts[static_cast<std::size_t>(x.k)]) + " / " + N + " = " +
                  Fixed(relative, 4)};
    // Answer and worked line are taken over unchanged; only the question is replaced by one that
    // asks for the comparison.
    ExercisePart b = BinomialPart(Ask::Exactly, x);
    b.question = T(QT_TRANSLATE_NOOP("Exercises", "Berechne die Wahrscheinlichkeit P(H = %1) und vergleiche sie mit der relativen Häufigkeit."), {k});
    std::int32_t atMost = 0;
    // Adds the counts of 0 to b, matching the exact sum over the same range below. It needs b <=
    // n, which the clamping in MakeExercise ensures.
    for (std::int32_t i = 0; i <= x.b; ++i) atMost += counts[static_cast<std::size_t>(i)];
    const long double relativeAtMost = static_cast<long double>(atMost) / x.repetitions;
    const std::string bt = std::to_string(x.b);
    ExercisePart c;
    c.question = T(QT_TRANSLATE_NOOP("Exercises", "Bestimme die relative Häufigkeit von H ≤ %1 und die Wahrscheinlichkeit P(H ≤ %1)."), {bt});
    const long double v = BinomialSum(x.n, x.p.Value(), 0, x.b);
    // This part has two answers, the observed share and the exact probability.
    c.answers = {Probability("h(" + H() + " ≤ " + bt + ")", relativeAtMost), Probability("P(" + H() + " ≤ " + bt + ")", v)};
    c.solution = {"h(" + H() + " ≤ " + bt + ") = " + std::to_string(atMost) + " / " + N + " = " + Fixed(relativeAtMost, 4),
                  "P(" + H() + " ≤ " + bt + ") = " + SumText(x, 0, x.b) + Approx(v)};
    e.parts = {a, b, c};
}

// Whether every probability the task asks for shows as neither 0,0000 nor 1,0000.
bool Shown(const Exercise& e) {
    // Relative frequencies are checked as well, since their label h(...) has a bracket: a hit
    // count that never occurred in the run rejects the numbers.
    for (const ExercisePart& part : e.parts)
        for (const ExerciseAnswer& answer : part.answers)
            if (answer.decimals == 4 && answer.label.find('(') != std::string::npos) {
                // Tests the value as four decimals would show it. 0.00004 becomes 0 and is
                // refused, 0.99996 becomes 10000 and is refused too, while 0.0001 passes.
                const long double shown = std::round(answer.value * 10000);
                if (shown <= 0 || shown >= 10000) return false;
            }
    return true;
}

// Choices 1 and 2 use the lower bound alone, so callers put their single bound there. Any other
// choice is an interval, written as one value when both ends are equal.
std::string Event(int choice, std::int32_t lower, std::int32_t upper) {
    if (choice == 1) return "P(" + H() + " ≤ " + std::to_string(lower) + ")";
    if (choice == 2) return "P(" + H() + " ≥ " + std::to_string(lower) + ")";
    if (lower == upper) return "P(" + H() + " = " + std::to_string(lower) + ")";
    return "P(" + std::to_string(lower) + " ≤ " + H() + " ≤ " + std::to_string(upper) + ")";
}

// The task with its numbers, or nothing where an answer would show as 0 or 1.
std::optional<Exercise> Build(ExerciseTheme theme, const Plan& plan, const Numbers& x) {
    Exercise e;
    e.theme = theme;
    e.n = x.n;
    e.p = x.p;
    const bool simulation = theme == ExerciseTheme::Simulation;
    e.context = ContextText(plan.setting, x, simulation);
    const long double s = Sigma(x);
    // Each theme fills the parts first and the figure after them, because the solved caption is
    // taken from an answer.
    switch (theme) {
        case ExerciseTheme::Binomial: {
            for (const Ask ask : plan.asks)
                e.parts.push_back(ask == Ask::MuSigma ? MuSigmaPart(x, false) : BinomialPart(ask, x));
            ExerciseFigure f;
            f.kind = ExerciseFigure::Kind::Binomial;
            f.n = x.n;
            f.p = x.p.Value();
            f.pText = PText(x.p);
            // A single value is shown as an interval with equal ends, which Event writes as P(H =
            // k).
            f.eventChoice = plan.asks[0] == Ask::AtMost ? 1 : 3;
            f.lower = x.k;
            f.upper = x.k;
            // The fitted part of the k axis, with the event's bound and at least five bars.
            const KSpan span = FittedKSpan(x.n, x.p.Value());
            f.kFrom = std::min(span.from, f.lower);
            f.kTo = std::max(span.to, f.upper);
            // The top end moves first and the bottom end follows from it. A span 38..40 with n =
            // 40 keeps 40 at the top and becomes 36..40; a span 0..2 becomes 0..4. Five bars fit
            // because n is at least 5 here.
            if (f.kTo - f.kFrom < 4) f.kTo = std::min(x.n, f.kFrom + 4), f.kFrom = std::max(0, f.kTo - 4);
            f.caption = Event(f.eventChoice, f.lower, f.upper);
            f.solvedCaption = f.caption + Approx(e.parts[0].answers[0].value);
            e.figure = f;
            break;
        }
        case ExerciseTheme::Sigma: {
            // The first part states that sigma is above 3, so numbers that fail this must not get
            // through.
            if (s <= 3) return std::nullopt;
            // The order is part of the texts: the third part refers back to the interval of the
            // second, and the caption below reads parts[2].
            e.parts = {MuSigmaPart(x, true), SigmaIntervalPart(x, plan.level), SigmaSharePart(x, plan.level)};
            const auto [lower, upper] = RuleBounds(x, plan.level);
            ExerciseFigure f;
            f.kind = ExerciseFigure::Kind::Normal;
            f.n = x.n;
            f.p = x.p.Value();
            f.pText = PText(x.p);
            f.eventChoice = 3;
            f.lower = lower;
            f.upper = upper;
            // The interval's bounds are part b)'s answer.
            f.boundsWithTask = false;
            f.caption = "μ ± " + Fixed(RuleFactors[static_cast<std::size_t>(plan.level)], 2) + "σ";
            // Parts[2] holds the probability of the interval; parts[1] holds only its two bounds.
            f.solvedCaption = Event(3, lower, upper) + Approx(e.parts[2].answers[0].value);
            e.figure = f;
            break;
        }
        case ExerciseTheme::Normal: {
            if (s <= 3) return std::nullopt;
            const Ask ask = plan.asks[1];
            // The same ask twice: the solved caption below takes the value from parts[1], the
            // approximation without correction.
            e.parts = {MuSigmaPart(x, true), ApproximationPart(ask, x, false), ApproximationPart(ask, x, true)};
            ExerciseFigure f;
            f.kind = ExerciseFigure::Kind::Normal;
            f.n = x.n;
            f.p = x.p.Value();
            f.pText = PText(x.p);
            f.eventChoice = ask == Ask::ApproxAtMost ? 1 : ask == Ask::ApproxAtLeast ? 2 : 3;
            // Events with one bound put k at both ends, so that Event finds it in the lower one.
            f.lower = ask == Ask::ApproxBetween ? x.a : x.k;
            f.upper = ask == Ask::ApproxBetween ? x.b : x.k;
            f.caption = Event(f.eventChoice, f.lower, f.upper);
            f.solvedCaption = f.caption + Approx(e.parts[1].answers[0].value);
            e.figure = f;
            break;
        }
        case ExerciseTheme::Simulation: {
            SimulationParts(e, plan.setting, x);
            ExerciseFigure f;
            f.kind = plan.setting == Setting::Wheel ? ExerciseFigure::Kind::Wheel : ExerciseFigure::Kind::Galton;
            f.n = x.n;
            f.p = x.p.Value();
            f.angle = x.angle;
            f.repetitions = x.repetitions;
            f.seed = x.seed;
            f.caption = f.solvedCaption = T(QT_TRANSLATE_NOOP("Exercises", "die Häufigkeiten der Simulation"));
            f.withTask = false;
            e.figure = f;
            break;
        }
    }
    // Checked last, when all answers exist. The simulation's frequencies are known only after the
    // run.
    if (!Shown(e)) return std::nullopt;
    return e;
}

// Draws the numbers of a task until its answers all show.
Exercise MakeExercise(ExerciseTheme theme, const Plan& plan, RandomSource& random) {
    const bool simulation = theme == ExerciseTheme::Simulation;
    const bool laplace = theme == ExerciseTheme::Sigma || theme == ExerciseTheme::Normal;
    // Each attempt draws everything afresh, p included; just the plan stays. How many draws are
    // used depends on how many attempts fail, but the same random source gives the same exercise
    // again.
    for (int attempt = 0;; ++attempt) {
        Numbers x;
        int nFrom = 0, nTo = 0;
        DrawSetting(plan.setting, simulation, random, x, nFrom, nTo);
        if (theme == ExerciseTheme::Binomial) DrawBand(random, nFrom, nTo);
        if (laplace) {
            // sigma > 3: n p (1 - p) > 9, n up to 200.
            const long double pq = x.p.Value() * (1 - x.p.Value());
            // The smallest whole n beyond 9 / pq. For p = 1/2 the quotient is 36, where sigma
            // would be exactly 3, so n starts at 37; for p = 1/6 it is 64.8 and n starts at 65.
            nFrom = std::max(nFrom, static_cast<int>(std::floor(9 / pq)) + 1);
            // Lifts the setting's own limit: free throws at 85 per cent need n of at least 71,
            // more than their usual 60.
            nTo = 200;
            if (nFrom > nTo) continue;
        }
        x.n = Draw(random, nFrom, nTo);
        const long double mu = Mu(x), s = Sigma(x);
        // Sigma rounded up sets how far the bounds may lie from the mean. A sigma of 3.2 gives 4,
        // so k falls within 8 of the rounded mean.
        const int spread = std::max(1, static_cast<int>(std::ceil(s)));
        // Near 0 or n a drawn bound can leave the range of H; it is moved to the nearest possible
        // value.
        auto clampK = [&](long long k) { return static_cast<std::int32_t>(std::clamp<long long>(k, 0, x.n)); };
        x.k = clampK(Near(mu) + Draw(random, -2 * spread, 2 * spread));
        // At least one below the rounded mean, and b at least one above it, so the interval
        // contains the middle of the distribution.
        x.a = clampK(Near(mu) - Draw(random, 1, 2 * spread));
        x.b = clampK(Near(mu) + Draw(random, 1, 2 * spread));
        x.m = Draw(random, 2, 5);
        if (simulation) {
            // Dividing a count by any of these numbers ends after three decimals at most, so the
            // relative frequencies can be written with an equals sign.
            x.repetitions = Pick(random, std::array{100, 200, 500, 1000});
            x.seed = random.Below(1000000) + 1;
            // Replaces the k and b drawn above by values close to the mean, where a short run is
            // likely to have hits. b stays at or below the rounded mean, so that its sum keeps
            // away from 1.
            x.k = clampK(Near(mu) + Draw(random, -1, 1));
            x.b = clampK(Near(mu) + Draw(random, -1, 0));
        }
        // The redrawn b of a simulation can meet or fall below a: with a rounded mean of 5, both
        // may be 4. Such numbers are drawn again, until 1000 attempts have been made.
        if (x.a >= x.b && attempt < 1000) continue;
        // Every setting has numbers whose answers show; the bound only keeps
        // a fault from hanging the program.
        std::optional<Exercise> e = Build(theme, plan, x);
        // Once the bound is passed without success, a default Exercise with no parts is returned.
        if (e || attempt > 100000) return e ? *e : Exercise{};
    }
}

}  // namespace

// Accepts the German and English words for a theme, whatever language is in use. The comparison is
// exact, so capitals or spaces give no theme.
std::optional<ExerciseTheme> ParseExerciseTheme(const std::string& word) {
    struct Words {
        const char* german;
        const char* alsoGerman;
        const char* english;
        ExerciseTheme theme;
    };
    static constexpr std::array<Words, 4> Themes{{
        {"binomial", "binomialverteilung", "binomial", ExerciseTheme::Binomial},
        {"sigma", "sigmaregeln", "sigma-rules", ExerciseTheme::Sigma},
        {"normal", "normalverteilung", "normal", ExerciseTheme::Normal},
        {"simulation", "simulationen", "simulations", ExerciseTheme::Simulation},
    }};
    for (const Words& w : Themes)
        if (word == w.german || word == w.alsoGerman || word == w.english) return w.theme;
    return std::nullopt;
}

// Returns words that ParseExerciseTheme reads back to the same theme; they are not translated,
// unlike ExerciseThemeName.
const char* ExerciseThemeWord(ExerciseTheme theme) {
    switch (theme) {
        case ExerciseTheme::Binomial: return "binomial";
        case ExerciseTheme::Sigma: return "sigma";
        case ExerciseTheme::Normal: return "normal";
        case ExerciseTheme::Simulation: return "simulation";
    }
    return "";
}

std::string ExerciseThemeName(ExerciseTheme theme) {
    switch (theme) {
        case ExerciseTheme::Binomial: return T(QT_TRANSLATE_NOOP("Exercises", "Binomialverteilung"));
        case ExerciseTheme::Sigma: return T(QT_TRANSLATE_NOOP("Exercises", "σ-Regeln"));
        case ExerciseTheme::Normal: return T(QT_TRANSLATE_NOOP("Exercises", "Näherung durch die Normalverteilung"));
        case ExerciseTheme::Simulation: return T(QT_TRANSLATE_NOOP("Exercises", "Simulationen auswerten"));
    }
    return {};
}

std::string ExerciseProbability::Text() const {
    if (fraction) return std::to_string(numerator) + "/" + std::to_string(denominator);
    return FormatFixed(Value(), denominator <= 10 ? 1 : 2);
}

// Keeps the denominator and the way of writing: 1/6 becomes 5/6. A fraction in lowest terms stays
// so.
ExerciseProbability ExerciseProbability::Complement() const {
    return {denominator - numerator, denominator, fraction};
}

std::string ExerciseAnswer::Text() const { return Fixed(value, decimals); }

// Half a unit of the last decimal asked for: 0.00005 for four decimals, 0.5 for a whole number.
long double ExerciseAnswer::Tolerance() const { return 0.5L * std::pow(10.0L, -decimals); }

// The same theme, seed and variant give the same set again. A larger count only adds exercises at
// the end, since plans and numbers are each drawn in sequence.
ExerciseSet MakeExercises(ExerciseTheme theme, int count, std::uint64_t seed, int variant) {
    ExerciseSet set;
    set.theme = theme;
    set.variant = variant;
    set.seed = seed;
    // The structure from the seed alone, the numbers from the seed and the group.
    EngineRandom structure(seed);
    // The + 1 keeps group 0 from multiplying by 0, which would start the numbers from the same
    // seed as the structure. The product is unsigned, so an overflow wraps around in a defined
    // way.
    EngineRandom numbers(seed ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(variant + 1)));
    std::vector<Plan> plans;
    // All plans come from the first source before any numbers are drawn. Numbers that need more
    // attempts in one group therefore cannot shift the structure.
    for (int i = 0; i < count; ++i) plans.push_back(PlanOf(theme, structure));
    for (int i = 0; i < count; ++i) {
        Exercise e = MakeExercise(theme, plans[static_cast<std::size_t>(i)], numbers);
        e.number = i + 1;
        set.exercises.push_back(std::move(e));
    }
    return set;
}

// Variant 0 is A, 1 is B; single letters last up to 25.
std::string VariantName(int variant) { return std::string(1, static_cast<char>('A' + variant)); }

std::string PartLetter(std::size_t index) { return std::string(1, static_cast<char>('a' + index)) + ")"; }

// From the distribution the figures draw, so that a task's answer and its
// figure's result are the same number.
long double BinomialTerm(std::int32_t n, long double p, std::int32_t k) {
    // A count outside 0..n cannot occur, so its probability is 0 and the vector is not indexed.
    if (k < 0 || k > n) return 0;
    return BinomialDistribution(n, p)[static_cast<std::size_t>(k)];
}

long double BinomialSum(std::int32_t n, long double p, std::int32_t from, std::int32_t to) {
    const std::vector<long double> b = BinomialDistribution(n, p);
    long double sum = 0;
    // Cuts the range to 0..n, so bounds beyond it add nothing, and a range with from above to
    // gives 0.
    for (std::int32_t k = std::max(0, from); k <= std::min(n, to); ++k) sum += b[static_cast<std::size_t>(k)];
    return sum;
}

long double PhiOfTable(long double z) {
    // The table is entered with |z| in hundredths: z = -1.23 reads entry 123. Beyond 3.00 the
    // value is taken as 1.
    const long double index = std::round(std::fabs(z) * 100);
    const long double phi = index > 300 ? 1.0L : static_cast<long double>(PhiTable()[static_cast<std::size_t>(index)]);
    // The table holds four decimals; a float of them is read back as such.
    const long double value = std::round(phi * 10000) / 10000;
    // The table covers only z from 0 up; the symmetry Φ(-z) = 1 - Φ(z) gives the rest. For z =
    // -1.00 this is 1 - 0.8413 = 0.1587.
    return z < 0 ? 1 - value : value;
}

}  // namespace zenoval
