/*
 * Generates exercise sets from fixed seeds and checks them against results worked out here by a
 * different route. Dump flattens a set to text for comparing whole sets, while Recomputed reads an
 * answer's label, takes the bounds out of it and evaluates them with Term, Sum and Phi. Further
 * tests check the figures' axis ranges, the simulated counts and the notation of the solutions.
 * The last two turn to the quiz file, with its escaping, encodings and number format, and then the
 * XML built from two groups. No state passes between tests, and a failure repeats with the same
 * seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <sstream>

#include "exercises/Exercises.h"
#include "exercises/MoodleXml.h"
#include "toolkit/FittedAxis.h"

namespace zenoval {
namespace {

constexpr std::array Themes{ExerciseTheme::Binomial, ExerciseTheme::Sigma, ExerciseTheme::Normal,
                            ExerciseTheme::Simulation};

// Everything a set says, as one text: the same seed must give these bytes.
std::string Dump(const ExerciseSet& set) {
    // Only the exercises are written, with no heading for the set. That lets the text of three
    // tasks be a prefix of the text of eight, and lets two sets with different seeds compare by
    // content alone.
    std::ostringstream out;
    for (const Exercise& e : set.exercises) {
        out << e.number << '|' << e.context << '\n';
        for (const std::string& line : e.table) out << line << '\n';
        for (const ExercisePart& part : e.parts) {
            out << part.question << '\n';
            for (const ExerciseAnswer& a : part.answers) out << a.label << '=' << a.Text() << '\n';
            for (const std::string& line : part.solution) out << line << '\n';
        }
    }
    return out.str();
}

// b(n; p; k) by another route: the logarithm of the factorials.
long double Term(int n, long double p, int k) {
    // Outside 0 to n the event cannot happen, so the term is zero.
    if (k < 0 || k > n) return 0;
    // lgamma(n + 1) is ln n!, so the product is formed as a sum of logarithms and large factorials
    // cannot overflow. For n = 2, p = 0,5, k = 1 this is exp(ln 2 + 2 ln 0,5) = 0,5. It needs p
    // strictly between 0 and 1.
    return std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
}
long double Sum(int n, long double p, int from, int to) {
    // An empty range, with from above to, gives 0. The figure test relies on this when an axis
    // starts at 0 and nothing lies to its left.
    long double s = 0;
    for (int k = to; k >= from; --k) s += Term(n, p, k);  // summed from the other end
    return s;
}
// Rounded to four decimals like a printed table, so Phi(1) is 0,8413 and not 0,84134.
long double Phi(long double z) { return std::round(0.5L * std::erfc(-z / std::sqrt(2.0L)) * 10000) / 10000; }

// The numbers a text names after a prefix: "P(3 ≤ H ≤ 9)" → 3, 9.
std::vector<int> Bounds(const std::string& label) {
    std::vector<int> found;
    const std::regex number("(\\d+)");
    // Skips everything before the first bracket. The text must contain one, because substr throws
    // when find reports no position.
    const std::string inside = label.substr(label.find('('));
    for (auto it = std::sregex_iterator(inside.begin(), inside.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stoi((*it)[1]));
    return found;
}

// An answer recomputed from its label and the task's n and p alone.
std::optional<long double> Recomputed(const Exercise& e, const ExerciseAnswer& a, std::size_t part) {
    const int n = e.n;
    // One operand is widened before dividing, since two whole numbers would give 0 for 1/6.
    const long double p = static_cast<long double>(e.p.numerator) / e.p.denominator;
    const std::string& l = a.label;
    if (l == "μ") return n * p;
    if (l == "σ") return std::sqrt(n * p * (1 - p));
    // The smallest n with 1 - (1 - p)^n at least 0,9. For p = 1/6 the quotient is about 12,63, so
    // n = 13. The small subtraction keeps a quotient that should be whole, such as 1 for p = 0,9,
    // from being lifted to the next number by rounding error.
    if (l == "n") return std::ceil(std::log(0.1L) / std::log(1 - p) - 1e-12L);
    if (l == "P(Y ≥ 1)") {
        // Y counts the first m trials, m the only number of the question.
        std::smatch m;
        const std::string& question = e.parts[part].question;
        EXPECT_TRUE(std::regex_search(question, m, std::regex("(\\d+)"))) << question;
        // Complement of no success in m trials: p = 1/6 and m = 4 give 1 - (5/6)^4, about 0,5177.
        return 1 - std::pow(1 - p, std::stold(m[1]));
    }
    if (l.rfind("h(", 0) == 0) return std::nullopt;  // from the simulation's counts, checked below
    // In a normal task only the first part is exact binomial; the later parts go through the table
    // of Phi below.
    const bool normal = e.theme == ExerciseTheme::Normal && part > 0;
    if (l.rfind("P(", 0) == 0 && !normal) {
        const std::vector<int> b = Bounds(l);
        // A label with neither sign asks for a single value of k.
        if (l.find("≤") == std::string::npos && l.find("≥") == std::string::npos) return Term(n, p, b[0]);
        // Two bounds are tested before the single "≤", because a label such as "P(3 ≤ H ≤ 9)"
        // contains that sign too.
        if (b.size() == 2) return Sum(n, p, b[0], b[1]);
        if (l.find("≤") != std::string::npos) return Sum(n, p, 0, b[0]);
        return Sum(n, p, b[0], n);
    }
    if (l.rfind("P(", 0) == 0) {
        // The table of Phi at z rounded to two decimals, with the correction in part c).
        const long double mu = n * p, s = std::sqrt(n * p * (1 - p)), h = part == 2 ? 0.5L : 0;
        const std::vector<int> b = Bounds(l);
        // z is rounded to two decimals before the lookup, as a reader of the table would do. With
        // mu = 50 and s = 5, the bound 55 gives z = 1 and 0,8413, while the correction h = 0,5
        // gives z = 1,1 and 0,8643.
        auto z = [&](long double x) { return std::round((x - mu) / s * 100) / 100; };
        // The correction widens the interval on both sides, so it is added to the upper bound and
        // taken from the lower one.
        if (b.size() == 2) return Phi(z(b[1] + h)) - Phi(z(b[0] - h));
        if (l.find("≤") != std::string::npos) return Phi(z(b[0] + h));
        return 1 - Phi(z(b[0] - h));
    }
    // An unknown label yields no value, and the caller then skips the comparison. The count of
    // checked answers guards against this happening too often.
    return std::nullopt;
}

TEST(Exercises, SameSeedGivesTheSameTasksAndOtherSeedsOthers) {
    struct Case {
        ExerciseTheme theme;
        std::uint64_t seed;
        int variant;
    };
    for (const Case c : {Case{ExerciseTheme::Binomial, 1, 0}, Case{ExerciseTheme::Binomial, 18446744073709551615ULL, 2},
                         Case{ExerciseTheme::Sigma, 7, 1}, Case{ExerciseTheme::Normal, 42, 0},
                         Case{ExerciseTheme::Simulation, 3, 1}}) {
        const std::string first = Dump(MakeExercises(c.theme, 8, c.seed, c.variant));
        EXPECT_EQ(first, Dump(MakeExercises(c.theme, 8, c.seed, c.variant))) << c.seed;
        // For the largest seed, adding 1 wraps to 0, which is well defined for unsigned numbers
        // and still a different seed.
        EXPECT_NE(first, Dump(MakeExercises(c.theme, 8, c.seed + 1, c.variant))) << c.seed;
        // Fewer tasks are the first of more: a task does not depend on the count after it.
        const std::string three = Dump(MakeExercises(c.theme, 3, c.seed, c.variant));
        // Works because Dump writes tasks one after another; a task drawn from numbers that depend
        // on the count would break the prefix.
        EXPECT_EQ(first.substr(0, three.size()), three);
    }
}

TEST(Exercises, VariantsShareTheStructureWithNumbersOfTheirOwn) {
    for (const ExerciseTheme theme : Themes) {
        // Same theme, count and seed; only the variant differs, as for two groups sitting the same
        // test.
        const ExerciseSet a = MakeExercises(theme, 6, 11, 0), b = MakeExercises(theme, 6, 11, 1);
        ASSERT_EQ(a.exercises.size(), b.exercises.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.exercises.size(); ++i) {
            const Exercise &x = a.exercises[i], &y = b.exercises[i];
            // Equal sizes are asserted, not just expected, because the loops below index both
            // tasks with the same positions.
            ASSERT_EQ(x.parts.size(), y.parts.size());
            for (std::size_t j = 0; j < x.parts.size(); ++j) {
                ASSERT_EQ(x.parts[j].answers.size(), y.parts[j].answers.size());
                // The same kind of question: its text without numbers.
                const std::regex digits("[0-9]+");
                // A whole run of digits becomes one "#", so 7 and 13 look alike and only the
                // wording and punctuation are compared.
                EXPECT_EQ(std::regex_replace(x.parts[j].question, digits, "#"), std::regex_replace(y.parts[j].question, digits, "#"));
            }
            EXPECT_EQ(x.figure.has_value(), y.figure.has_value());
            // Each task is wrapped in a set of its own, so the comparison is made task by task.
            differing += Dump({theme, 0, 0, {x}}) != Dump({theme, 0, 0, {y}});
        }
        // One of the six tasks may agree in both groups by chance, but not more.
        EXPECT_GE(differing, 5) << ExerciseThemeWord(theme);
    }
}

TEST(Exercises, EveryAnswerAgreesWithAnIndependentSumAndShowsAsNeitherZeroNorOne) {
    // Counts the answers that were really recomputed, so the test cannot pass by skipping nearly
    // all of them.
    int checked = 0;
    for (const ExerciseTheme theme : Themes)
        for (std::uint64_t seed = 1; seed <= 25; ++seed)
            for (const Exercise& e : MakeExercises(theme, 6, seed * 7919, int(seed % 3)).exercises) {
                ASSERT_EQ(e.parts.size(), 3u);
                EXPECT_LE(e.n, 200);
                for (std::size_t i = 0; i < e.parts.size(); ++i) {
                    ASSERT_FALSE(e.parts[i].answers.empty());
                    ASSERT_FALSE(e.parts[i].solution.empty());
                    for (const ExerciseAnswer& a : e.parts[i].answers) {
                        // Labels with a bracket are probabilities or relative frequencies; μ, σ
                        // and n have none and may take other values.
                        if (a.label.find('(') != std::string::npos) {
                            // Works with the four decimals a pupil sees: 0,00004 would show as
                            // 0,0000 and 0,99996 as 1,0000, and both are rejected.
                            const long double shown = std::round(a.value * 10000);
                            EXPECT_GT(shown, 0) << a.label << " in " << e.context;
                            EXPECT_LT(shown, 10000) << a.label << " in " << e.context;
                        }
                        // The solution's last line of a part shows its value as the answer does.
                        bool inSolution = false;
                        // A plain text search, so the solution must use the same rounding and the
                        // same decimal comma as the answer.
                        for (const std::string& line : e.parts[i].solution) inSolution |= line.find(a.Text()) != std::string::npos;
                        EXPECT_TRUE(inSolution) << a.label << " " << a.Text();
                        const std::optional<long double> expected = Recomputed(e, a, i);
                        if (!expected) continue;
                        // The normal table holds four decimals in single precision.
                        const long double tolerance = e.theme == ExerciseTheme::Normal && i > 0 ? 2e-4L : 1e-12L;
                        EXPECT_NEAR(static_cast<double>(a.value), static_cast<double>(*expected), static_cast<double>(tolerance))
                            << a.label << " in " << e.context;
                        ++checked;
                    }
                }
            }
    EXPECT_GT(checked, 1000);
}

// Binomial tasks draw n over the school range: few trials where the situation
// has few, up to 200 where it allows that many, and a peak above 0,28 stays
// (the figure's axes are fitted to it). Each figure shows the part of the k
// axis that holds the distribution and the event's bound.
TEST(Exercises, BinomialTasksSpanTheSchoolRangeWithFiguresFittedToThem) {
    struct Setting {
        const char* word;  // in the context
        int from, to;      // the n it allows
        // Tallies filled in while the tasks are drawn and judged once after the loop, since a
        // single task says nothing about the spread.
        int smallSeen = 0, largeSeen = 0;
    };
    std::vector<Setting> settings{{"Würfel", 5, 200},    {"Münze", 5, 200},      {"Test hat", 5, 60},   {"Samen", 10, 200},
                                  {"Maschine", 50, 200}, {"Basketball", 5, 60}, {"Glücksrad", 5, 200}, {"Nagelbrett", 5, 40}};
    int tallPeaks = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        for (const Exercise& e : MakeExercises(ExerciseTheme::Binomial, 6, seed * 104729, int(seed % 3)).exercises) {
            SCOPED_TRACE(e.context);
            // The first setting whose word occurs in the context wins, so a context should contain
            // just one of these words.
            auto setting = std::find_if(settings.begin(), settings.end(),
                                        [&](const Setting& s) { return e.context.find(s.word) != std::string::npos; });
            ASSERT_NE(setting, settings.end());
            EXPECT_GE(e.n, setting->from);
            EXPECT_LE(e.n, setting->to);
            setting->smallSeen += e.n < 20;
            setting->largeSeen += e.n > 100;
            long double peak = 0;
            // The highest bar is found with Term and not taken from the figure, which keeps the
            // check independent of the code that fits the axes.
            for (int k = 0; k <= e.n; ++k) peak = std::max(peak, Term(e.n, e.p.Value(), k));
            tallPeaks += peak > 0.28L;

            ASSERT_TRUE(e.figure);
            const ExerciseFigure& f = *e.figure;
            // The text is filled only for a p written as a fraction; a decimal p leaves it empty.
            EXPECT_EQ(f.pText, e.p.fraction ? e.p.Text() : std::string());
            EXPECT_EQ(static_cast<double>(f.p), static_cast<double>(e.p.Value()));
            // The fitted span, widened to the event's bound and to five bars at least.
            const KSpan span = FittedKSpan(e.n, e.p.Value());
            // Together these bounds keep the order 0, kFrom, lower, upper, kTo, n, so the event is
            // inside the axis and the axis inside the distribution.
            EXPECT_LE(0, f.kFrom);
            EXPECT_LE(f.kFrom, std::min(span.from, f.lower));
            EXPECT_LE(f.lower, f.upper);
            EXPECT_GE(f.kTo, std::max(span.to, f.upper));
            EXPECT_LE(f.kTo, e.n);
            // Five bars are four steps apart, and a smaller n can offer only n steps.
            EXPECT_GE(f.kTo - f.kFrom, std::min(4, e.n));
            // Nothing to be seen is left out, and the axis holds no long empty stretch.
            EXPECT_LT(Sum(e.n, e.p.Value(), 0, f.kFrom - 1) + Sum(e.n, e.p.Value(), f.kTo + 1, e.n), 1e-3L);
            // Eight sigma is four to each side of mu, and the 2 leaves room for rounding outwards.
            // For n = 200 and p = 0,5 sigma is about 7,07, so the axis may span at most 58 steps.
            // The floor of 8 takes over when sigma is below 0,75.
            EXPECT_LE(f.kTo - f.kFrom, std::max(8.0L, 8 * std::sqrt(e.n * e.p.Value() * (1 - e.p.Value())) + 2));
        }
    for (const Setting& s : settings) {
        // Judged over 240 tasks: a setting that starts below 20 must have produced a small n, and
        // one that starts higher must never have done so.
        if (s.from < 20) EXPECT_GT(s.smallSeen, 0) << s.word;
        else EXPECT_EQ(s.smallSeen, 0) << s.word;
        if (s.to > 100) EXPECT_GT(s.largeSeen, 0) << s.word;
        else EXPECT_EQ(s.largeSeen, 0) << s.word;
    }
    EXPECT_GT(tallPeaks, 0);
}

TEST(Exercises, SimulationFrequenciesAreTheTablesCounts) {
    for (std::uint64_t seed : {1u, 2u, 5u}) {
        for (const Exercise& e : MakeExercises(ExerciseTheme::Simulation, 4, seed).exercises) {
            ASSERT_EQ(e.table.size(), 2u);
            std::istringstream head(e.table[0]), counts(e.table[1]);
            std::string word;
            // The first word of each row is its label and is dropped, so that only numbers follow
            // in the row of counts.
            head >> word;
            counts >> word;
            std::vector<long> h;
            // Reading stops at the first failed extraction, normally the end of the row; the size
            // check below catches a row that broke off early.
            for (long v; counts >> v;) h.push_back(v);
            ASSERT_EQ(h.size(), std::size_t(e.n + 1));
            const long total = std::accumulate(h.begin(), h.end(), 0L);
            // Each repetition falls on exactly one k, so the counts must add up to the number of
            // repetitions.
            EXPECT_EQ(total, e.figure->repetitions);
            const ExerciseAnswer& a = e.parts[0].answers[0];
            EXPECT_NEAR(double(a.value), double(h[std::size_t(Bounds(a.label)[0])]) / total, 1e-15);
            const ExerciseAnswer& c = e.parts[2].answers[0];
            const int upTo = Bounds(c.label)[0];
            // The end of the range is exclusive, hence the + 1: for a bound of 3 the counts h[0]
            // to h[3] are added.
            EXPECT_NEAR(double(c.value), double(std::accumulate(h.begin(), h.begin() + upTo + 1, 0L)) / total, 1e-15);
        }
    }
}

TEST(Exercises, ThemeWordsInBothLanguages) {
    // Words of both languages lead to the same theme. Matching is case-sensitive, so "Binomial" is
    // refused, as are unknown words and an empty one.
    const std::map<std::string, std::optional<ExerciseTheme>> cases{
        {"binomial", ExerciseTheme::Binomial}, {"sigmaregeln", ExerciseTheme::Sigma}, {"sigma-rules", ExerciseTheme::Sigma},
        {"sigma", ExerciseTheme::Sigma},        {"normalverteilung", ExerciseTheme::Normal},
        {"simulations", ExerciseTheme::Simulation}, {"Binomial", std::nullopt}, {"", std::nullopt}, {"wuerfel", std::nullopt}};
    for (const auto& [word, theme] : cases) EXPECT_EQ(ParseExerciseTheme(word), theme) << word;
}

TEST(Exercises, SchoolNotationOfTheSolutions) {
    // A coin: p and 1 - p written as fractions, the sum from 0 to k.
    for (const Exercise& e : MakeExercises(ExerciseTheme::Binomial, 20, 5).exercises)
        for (const ExercisePart& part : e.parts)
            for (const std::string& line : part.solution)
                if (line.rfind("P(H ≤ ", 0) == 0) {
                    // The line goes on with more numbers after the bound, but the first one inside
                    // the bracket is k.
                    const int k = Bounds(line)[0];
                    const std::string n = std::to_string(e.n);
                    // A fraction needs brackets, because 1/6^k would raise only the denominator; a
                    // decimal number stands without them.
                    const std::string p = e.p.fraction ? "(" + e.p.Text() + ")" : e.p.Text();
                    const std::string q = e.p.fraction ? "(" + e.p.Complement().Text() + ")" : e.p.Complement().Text();
                    // For n = 10, k = 3 and p = 1/6 the line must contain "Σ_{k=0}^{3} C(10, k) ·
                    // (1/6)^k · (5/6)^{10−k}", with the typographic minus sign in the exponent.
                    EXPECT_NE(line.find("Σ_{k=0}^{" + std::to_string(k) + "} C(" + n + ", k) · " + p + "^k · " + q +
                                        "^{" + n + "−k}"),
                              std::string::npos)
                        << line;
                }
    // The complement keeps the denominator and the notation, so 1/6 becomes 5/6 and stays a
    // fraction.
    EXPECT_EQ((ExerciseProbability{1, 6, true}.Complement()), (ExerciseProbability{5, 6, true}));
    EXPECT_EQ((ExerciseProbability{7, 10, false}.Text()), "0,7");
    EXPECT_EQ((ExerciseProbability{13, 20, false}.Text()), "0,65");
    // The last digit is rounded up here, not cut off, which would give 0,1341.
    EXPECT_EQ((ExerciseAnswer{"", 0.13415L, 4}.Text()), "0,1342");
    EXPECT_EQ((ExerciseAnswer{"", 31, 0}.Text()), "31");
}

// ---- The quiz file ---------------------------------------------------------

TEST(MoodleXml, EscapingAndEncodings) {
    // All five special characters become entities, while the control character is dropped, since
    // XML 1.0 does not allow it even when escaped.
    EXPECT_EQ(XmlEscaped("a<b & \"c\" 'd' >\x01"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;");
    // The inputs of one, two and three bytes cover both kinds of padding and none. The binary
    // sample is built with its length, because a string made from the literal alone would end at
    // the zero byte.
    const std::map<std::string, std::string> base64{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                                                    {"foob", "Zm9vYg=="}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [bytes, text] : base64) EXPECT_EQ(Base64(bytes), text);
    // The quiz file takes a decimal point, unlike the comma in the tasks. Trailing zeros are
    // dropped, and small values are written out without an exponent.
    EXPECT_EQ(MoodleNumber(0.1341L, 4), "0.1341");
    EXPECT_EQ(MoodleNumber(31, 0), "31");
    EXPECT_EQ(MoodleNumber(0.00005L, 5), "0.00005");
    EXPECT_EQ(MoodleNumber(44.2L, 4), "44.2");
}

TEST(MoodleXml, OneCategoryPerGroupAndANumericalQuestionPerAnswer) {
    std::vector<ExerciseSet> sets{MakeExercises(ExerciseTheme::Binomial, 3, 9, 0), MakeExercises(ExerciseTheme::Binomial, 3, 9, 1)};
    // A context holding what XML must escape, and the end of a CDATA section.
    sets[0].exercises[0].context = "a < b & c ]]> d";
    // The callback supplies the picture as raw bytes. It returns some only for the second task of
    // a set, and an empty string means that a task has no picture.
    const std::string xml = MoodleXml(sets, [](const ExerciseSet&, const Exercise& e) {
        return e.number == 2 ? std::string("\x89PNG\r\n", 6) : std::string();
    });
    auto count = [&](const std::string& what) {
        int found = 0;
        // The search resumes one character after each hit, so matches that overlap would be
        // counted as well.
        for (std::size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1)) ++found;
        return found;
    };
    // The expected number comes from the sets themselves, so it stays right when the generator
    // changes how many answers a part has.
    int answers = 0;
    for (const ExerciseSet& set : sets)
        for (const Exercise& e : set.exercises)
            for (const ExercisePart& part : e.parts) answers += int(part.answers.size());
    EXPECT_EQ(count("<question type=\"category\">"), 2);
    EXPECT_EQ(count("$course$/Zenoval/Binomialverteilung/Gruppe A"), 1);
    EXPECT_EQ(count("$course$/Zenoval/Binomialverteilung/Gruppe B"), 1);
    // Each answer becomes a question of its own, with one full-mark solution and one tolerance, so
    // these three counts must agree.
    EXPECT_EQ(count("<question type=\"numerical\">"), answers);
    EXPECT_EQ(count("<answer fraction=\"100\""), answers);
    EXPECT_EQ(count("<tolerance>"), answers);
    // In the HTML of the question text, so that no text can end its CDATA section.
    EXPECT_NE(xml.find("<![CDATA[<p>a &lt; b &amp; c ]]&gt; d</p>"), std::string::npos);
    // The second task's picture in each of its questions, named in its text.
    EXPECT_EQ(count("<file name=\"aufgabe-A-2.png\" path=\"/\" encoding=\"base64\">iVBORw0K</file>"), count("Aufgabe 2 ") / 2);
    // An embedded file and its reference in the text have to come in pairs: a file alone would not
    // show, and a reference alone would be a broken picture.
    EXPECT_EQ(count("@@PLUGINFILE@@/aufgabe-A-2.png"), count("<file name=\"aufgabe-A-2.png\""));
    EXPECT_EQ(count("aufgabe-A-1.png"), 0);
}

}  // namespace
}  // namespace zenoval
