// The options of figures for worksheets: fitted axes with school values,
// the cumulative part, hidden results, own captions and the sheet's
// numbering and solutions; and what each refusal names.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/CommandLine.h"
#include "shell/commandline/SheetLine.h"

using namespace zenoval;
using Action = CommandLine::Action;

namespace {

// Cuts at whitespace only and knows no quotes, so an argument that holds a blank itself, such as a
// caption, can't go through here. The tests that need one pass the list of words directly. Runs of
// blanks give no empty words.
std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// Runs a whole command line through the parser and checks that n and p arrive as exact integers,
// not as a rounded floating-point value.
TEST(WorksheetOptions, FittedAxesTakeSchoolValuesInBothSpellings) {
    const struct {
        const char* args;
        std::int32_t n;
        // The pair is expected as typed, not reduced: 0,125 gives 125 over 1000, not 1 over 8, and
        // 1/6 stays 1 over 6.
        std::int32_t numerator, denominator;
        // True when p was typed with a slash. It can't be told from the pair, since 1/10 and 0,1
        // would both give 1 over 10.
        bool fraction;
    } cases[] = {
        {"--modul binomial --n 10 --p 1/6 --achsen passend --nur-grafik --export a.pdf", 10, 1, 6, true},
        {"--module binomial --n 1000 --p 0.1 --axes fit --figure-only --export a.svg", 1000, 1, 10, false},
        {"--modul binomial --n 1 --p 0,01 --achsen=passend --nur-grafik --export a.png", 1, 1, 100, false},
        {"--modul normal --n 12 --p 0,125 --achsen passend --nur-grafik --export a.pdf", 12, 125, 1000, false},
        {"--modul binomial --n 30 --p 1/3 --achsen passend --export a.csv", 30, 1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandLine line = ParseCommandLine(Split(c.args));
        // Must come before the request is dereferenced. A failed ASSERT leaves the whole test, so
        // the cases after it don't run; the trace above tells which one stopped it.
        ASSERT_EQ(line.action, Action::Export) << line.error;
        EXPECT_TRUE(line.exportRequest->figure.fitAxes);
        // Stays empty if the settings hold neither of the two types asked for below, and the
        // ASSERT on p then fails instead of reading a missing value.
        std::optional<ExactProbability> p;
        std::int32_t n = 0;
        // The comma keeps both assignments under the one condition. get_if gives null when the
        // settings hold another type, so n must not be read outside it.
        if (const auto* b = std::get_if<BinomialExport>(&line.exportRequest->settings)) p = b->exactP, n = b->n;
        if (const auto* b = std::get_if<NormalExport>(&line.exportRequest->settings)) p = b->exactP, n = b->n;
        ASSERT_TRUE(p);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(p->numerator, c.numerator);
        EXPECT_EQ(p->denominator, c.denominator);
        EXPECT_EQ(p->fraction, c.fraction);
    }
}

// Several cases sit just past a limit or lack one condition: n = 1001 is refused where the test
// above takes 1000, and fitted axes without --nur-grafik are refused for a.pdf but taken there for
// a.csv.
TEST(WorksheetOptions, RefusalsNameTheOptionThatHelpsOrIsWrong) {
    const struct {
        const char* args;
        // A part of the message, so the rest of the wording may change freely. It is either the
        // option at fault or the one to use instead: --teil tabelle for binomial must lead to
        // "kumuliert", and --teil kumuliert for gluecksrad to "tabelle".
        const char* named;
    } cases[] = {
        // The window's ranges refuse school values, and say what takes them.
        {"--modul binomial --n 10 --p 0,5 --nur-grafik --export a.pdf", "--achsen passend"},
        {"--modul binomial --n 40 --p 1/6 --nur-grafik --export a.pdf", "--achsen passend"},
        {"--modul normal --n 5 --p 0,5 --nur-grafik --export a.pdf", "--achsen passend"},
        {"--modul binomial --n 1001 --p 0,5 --achsen passend --nur-grafik --export a.pdf", "--n"},
        {"--modul binomial --n 40 --p 0,995 --achsen passend --nur-grafik --export a.pdf", "--p"},
        {"--modul binomial --n 40 --p 7/6 --achsen passend --nur-grafik --export a.pdf", "--p"},
        {"--modul binomial --n 40 --p 0,5 --achsen eng --nur-grafik --export a.pdf", "--achsen"},
        {"--modul binomial --n 40 --p 0,5 --achsen passend --export a.pdf", "--achsen"},
        {"--modul binomial --n 40 --p 0,5 --achsen passend --nur-grafik --k-von 5 --export a.pdf", "--achsen"},
        {"--modul binomial --n 40 --p 0,5 --teil tabelle --nur-grafik --export a.pdf", "kumuliert"},
        {"--modul gluecksrad --winkel 90 --drehungen 5 --wiederholungen 100 --teil kumuliert --nur-grafik --export a.pdf",
         "tabelle"},
        {"--modul binomial --n 40 --p 0,5 --ohne-ergebnis --export a.pdf", "--ohne-ergebnis"},
        {"--modul binomial --n 40 --p 0,5 --beschriftung X --nur-grafik --export a.pdf", "--beschriftung"},
        {"--liste l.txt --blatt b.pdf --loesungen l.png", "--loesungen"},
        {"--liste l.txt --blatt b.pdf --loesungen b.pdf", "--loesungen"},
        {"--modul binomial --n 40 --p 0,5 --aufgaben-nummern", "--aufgaben-nummern"},
        {"--modul binomial --n 40 --p 0,5 --export a.csv --dpi 300", "--dpi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandLine line = ParseCommandLine(Split(c.args));
        ASSERT_EQ(line.action, Action::Error);
        EXPECT_NE(line.error.find(c.named), std::string::npos) << line.error;
    }
}

// A vector file keeps 96 whatever --dpi says, and only the PNG gets the 300. A CSV is different:
// there the refusals above expect --dpi to be an error.
TEST(WorksheetOptions, DpiOfAVectorFileIsAcceptedAndChangesNothing) {
    for (const char* file : {"a.svg", "a.pdf", "a.png"}) {
        SCOPED_TRACE(file);
        const CommandLine line =
            ParseCommandLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--dpi", "300", "--export", file});
        ASSERT_EQ(line.action, Action::Export) << line.error;
        // The std::string makes this compare the text; two char pointers would compare addresses.
        EXPECT_EQ(line.exportRequest->figure.dpi, std::string(file) == "a.png" ? 300 : 96);
    }
}

// A sheet line names no output file, yet it parses to an Export action. The words are passed as a
// list because the caption contains blanks.
TEST(WorksheetOptions, SheetLinesTakeTheFigureTheirCaptionAndHiddenResult) {
    const CommandLine c = ParseSheetLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1",
                                          "16", "--ohne-ergebnis", "--beschriftung", "Wie groß ist P(H ≤ 16)?",
                                          "--teil", "kumuliert", "--tabelle"});
    ASSERT_EQ(c.action, Action::Export) << c.error;
    const FigureOptions& f = c.exportRequest->figure;
    EXPECT_TRUE(f.graphOnly);  // a line without --nur-grafik takes the figure
    EXPECT_TRUE(f.hideResult);
    EXPECT_TRUE(f.table);
    // --teil and --tabelle stand side by side in one line: the first picks the part, the second
    // sets its own flag, and neither displaces the other.
    EXPECT_EQ(f.part, FigurePart::Cumulative);
    EXPECT_EQ(f.caption, "Wie groß ist P(H ≤ 16)?");
    // German and English option words may be mixed in one call. A sheet also reports Export, but
    // its data is in sheetRequest.
    const CommandLine sheet = ParseCommandLine(
        {"--liste", "l.txt", "--blatt", "b.pdf", "--exercise-numbers", "--solutions", "loesung.pdf"});
    ASSERT_EQ(sheet.action, Action::Export) << sheet.error;
    EXPECT_TRUE(sheet.sheetRequest->exerciseNumbers);
    EXPECT_EQ(sheet.sheetRequest->solutionsPath, "loesung.pdf");
    // A caption option without its value, then the same option given twice: the second is refused
    // rather than replacing the first.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--modul", "binomial", "--n", "40", "--p", "0,5", "--beschriftung"},
          std::vector<std::string>{"--modul", "binomial", "--n", "40", "--p", "0,5", "--beschriftung", "a",
                                   "--beschriftung", "b"}}) {
        const CommandLine refused = ParseSheetLine(bad);
        EXPECT_EQ(refused.action, Action::Error);
        EXPECT_NE(refused.error.find("--beschriftung"), std::string::npos) << refused.error;
    }
}

// Each pair is n:p and the pairs are joined by "+", because the comma is already the decimal sign:
// 20:0,5+40:0,25 is two pairs.
TEST(WorksheetOptions, ComparisonNamesTwoOrThreeDistributions) {
    const CommandLine c = ParseCommandLine(Split(
        "--modul binomial --vergleich 20:0,5+40:0,25+30:1/3 --nur-grafik --export v.pdf"));
    ASSERT_EQ(c.action, Action::Export) << c.error;
    const auto& b = std::get<BinomialExport>(c.exportRequest->settings);
    // Stops here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(b.compare.size(), 3u);
    EXPECT_EQ(b.compare[0].n, 20);
    // Exact comparison works because 0.25 has an exact binary form. 1/3 has none, so the third
    // pair is checked by its flag.
    EXPECT_EQ(b.compare[1].p.Value(), 0.25L);
    EXPECT_TRUE(b.compare[2].p.fraction);
    // Blanks separate the pairs too, in a quoted word of a sheet's line.
    const CommandLine line = ParseSheetLine({"--module", "binomial", "--compare", "10:1/6 10:0.5"});
    ASSERT_EQ(line.action, Action::Export) << line.error;
    EXPECT_EQ(std::get<BinomialExport>(line.exportRequest->settings).compare.size(), 2u);

    // One pair, four pairs, n = 0, p = 1 and a missing colon all blame --vergleich. The other
    // cases name what doesn't go with a comparison, or the --nur-grafik it needs for a PDF.
    const struct {
        const char* args;
        const char* named;
    } bad[] = {
        {"--modul binomial --vergleich 20:0,5 --nur-grafik --export v.pdf", "--vergleich"},  // one is no comparison
        {"--modul binomial --vergleich 20:0,5+30:0,5+40:0,5+50:0,5 --nur-grafik --export v.pdf", "--vergleich"},
        {"--modul binomial --vergleich 20:0,5+0:0,5 --nur-grafik --export v.pdf", "--vergleich"},
        {"--modul binomial --vergleich 20:0,5+30:1 --nur-grafik --export v.pdf", "--vergleich"},
        {"--modul binomial --vergleich 20-0,5+30:0,5 --nur-grafik --export v.pdf", "--vergleich"},
        {"--modul binomial --vergleich 20:0,5+30:0,5 --n 20 --nur-grafik --export v.pdf", "--n"},
        {"--modul binomial --vergleich 20:0,5+30:0,5 --ereignis 4 --nur-grafik --export v.pdf", "--ereignis"},
        {"--modul binomial --vergleich 20:0,5+30:0,5 --export v.pdf", "--nur-grafik"},
        {"--modul normal --vergleich 20:0,5+30:0,5 --nur-grafik --export v.pdf", "normal"},
    };
    for (const auto& t : bad) {
        SCOPED_TRACE(t.args);
        const CommandLine refused = ParseCommandLine(Split(t.args));
        ASSERT_EQ(refused.action, Action::Error);
        EXPECT_NE(refused.error.find(t.named), std::string::npos) << refused.error;
    }
}
