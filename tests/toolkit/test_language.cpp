// The program's language in the code without Qt: the choice from the locale,
// the decimal separator of numbers and CSV files, the English words of the
// command line, and messages taken from the chosen translation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "export/CsvTable.h"
#include "shell/CommandLine.h"
#include "toolkit/Format.h"
#include "toolkit/Language.h"

using namespace zenoval;

namespace {

// Every test leaves the program German, as it starts.
struct InEnglish : ::testing::Test {
    // No translation is handed over, since the fixture's tests look only at numbers and CSV text,
    // not at messages.
    void SetUp() override { UseLanguage(Language::English, nullptr); }
    // The language is state shared by the whole test program. Google Test runs TearDown even after
    // a failed ASSERT, so a later test never finds decimal points where it expects commas.
    void TearDown() override { UseLanguage(Language::German, nullptr); }
};

// The first of the three values that is neither null nor empty decides alone. With "",
// "en_GB.UTF-8" and "de_DE.UTF-8" the middle one is taken and the answer is English, although the
// last one is German. Territory and character set play no part: de_AT and de_DE.UTF-8 both give
// German.
TEST(LanguageChoice, FromTheLocaleGermanForDeAndTheNeutralLocaleEnglishOtherwise) {
    struct Case {
        const char *all, *messages, *lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, "de_AT", Language::German},
        {nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {nullptr, nullptr, "C", Language::German},
        {nullptr, nullptr, "C.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, Language::German},
        {"", "", "", Language::German},
        {"en_US.UTF-8", nullptr, "de_DE.UTF-8", Language::English},   // LC_ALL decides first
        {nullptr, "de_CH.UTF-8", "en_GB.UTF-8", Language::German},     // then LC_MESSAGES
        {"", "en_GB.UTF-8", "de_DE.UTF-8", Language::English},         // an empty variable counts as unset
    };
    // A null pointer must not be streamed as a C string, so an unset variable is shown as "-" in
    // the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.all, c.messages, c.lang), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(LanguageChoice, PlaceholdersAreFilledInTheirOrderWhereverTheyStand) {
    // The number picks the argument, not the position in the text: %2 takes "b" although it stands
    // first. This lets a translation change the word order.
    EXPECT_EQ(Filled("%2 vor %1", {"a", "b"}), "b vor a");
    // One argument may be used twice, and the percent sign after %3 is ordinary text, so "50"
    // becomes "50%".
    EXPECT_EQ(Filled("%1 – %1 (%3%)", {"x", "y", "50"}), "x – x (50%)");
    EXPECT_EQ(Filled("100 % und %4", {"a"}), "100 % und %4");  // a missing argument leaves its mark
}

TEST_F(InEnglish, NumbersGetTheDecimalPointWithTheSameRounding) {
    EXPECT_EQ(FormatFixed(0.13415L, 4), "0.1342");
    EXPECT_EQ(FormatFixed(-0.15L, 2), "-0.15");
    // Two decimals are asked for, but with 7 as the third argument this large number comes out in
    // exponent form with seven significant digits: 1.2345678901 is rounded to 1.234568.
    EXPECT_EQ(FormatFixed(12345678901.0L, 2, 7), "1.234568E+10");
    EXPECT_EQ(FormatFixed(16.835L, 2), "16.84");
    // The switch acts on the very next call. The digits stay those checked above and only the
    // separator changes, so rounding must not depend on the language.
    UseLanguage(Language::German, nullptr);
    EXPECT_EQ(FormatFixed(0.13415L, 4), "0,1342");
    EXPECT_EQ(FormatFixed(16.835L, 2), "16,84");
}

TEST_F(InEnglish, CsvHasCommasBetweenCellsAndDecimalPointsQuotedAsRfc4180Says) {
    CsvTable t;
    t.rows.push_back({"k", "P(H = k)", "x"});
    t.rows.push_back({3LL, 0.36, "a,b"});
    t.rows.push_back({4LL, 0.25f, "a;b \"c\""});
    // The text starts with the UTF-8 byte order mark and each row ends in CR LF. "a,b" is quoted
    // because the comma separates cells here. The last cell is quoted because it holds quotation
    // marks, which are doubled inside it.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk,P(H = k),x\r\n3,0.36,\"a,b\"\r\n4,0.25,\"a;b \"\"c\"\"\"\r\n");
    UseLanguage(Language::German, nullptr);
    // With the semicolon as separator, a,b and the number 0,36 need no quotes, while the last cell
    // still does.
    EXPECT_EQ(CsvText(t), "\xEF\xBB\xBFk;P(H = k);x\r\n3;0,36;a,b\r\n4;0,25;\"a;b \"\"c\"\"\"\r\n");
}

TEST(CommandLineLanguage, EnglishWordsMeanWhatTheGermanOnesDoInEitherLanguage) {
    struct Case {
        std::vector<std::string> english, german;
    };
    // The pairs also mix the forms "--name=value" and "--name value", and 0.3 with 0,3. As each
    // pair is parsed in both languages, either decimal separator must be accepted whatever the
    // language is.
    const Case cases[] = {
        {{"--module", "wheel", "--angle", "120", "--spins", "15", "--repetitions", "1000", "--curve", "--seed", "7",
          "--export", "t.csv"},
         {"--modul", "gluecksrad", "--winkel", "120", "--drehungen", "15", "--wiederholungen", "1000", "--kurve",
          "--seed", "7", "--export", "t.csv"}},
        {{"--module=galton", "--rows", "4", "--p", "0.3", "--repetitions=50", "--coefficients", "--export", "g.png"},
         {"--modul", "nagelbrett", "--reihen", "4", "--p", "0,3", "--wiederholungen", "50", "--koeffizienten",
          "--export", "g.png"}},
        {{"--module", "transition", "--n", "50", "--p", "0.5", "--view", "3", "--curve", "--export", "b.svg"},
         {"--modul", "uebergang", "--n", "50", "--p", "0,5", "--ansicht", "3", "--kurve", "--export", "b.svg"}},
        {{"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "3", "--k1", "10", "--k2", "20", "--export", "b.pdf"},
         {"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "3", "--k1", "10", "--k2", "20", "--export", "b.pdf"}},
        {{"--module", "normal", "--zoom", "fit"}, {"--modul", "normal", "--zoom", "passend"}},
        {{"--language", "en"}, {"--sprache", "en"}},
        {{"--contrast"}, {"--kontrast"}},
    };
    for (const Language language : {Language::German, Language::English}) {
        UseLanguage(language, nullptr);
        for (const Case& c : cases) {
            const CommandLine e = ParseCommandLine(c.english), g = ParseCommandLine(c.german);
            // Two command lines that both fail would agree in their action, so an error has to be
            // ruled out before the comparison means anything.
            ASSERT_NE(e.action, CommandLine::Action::Error) << e.error;
            EXPECT_EQ(e.action, g.action);
            EXPECT_EQ(e.module, g.module);
            EXPECT_EQ(e.zoom, g.zoom);
            EXPECT_EQ(e.language, g.language);
            EXPECT_EQ(e.highContrast, g.highContrast);
            EXPECT_EQ(e.exportRequest.has_value(), g.exportRequest.has_value());
            // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked again
            // before they are dereferenced.
            if (e.exportRequest && g.exportRequest) {
                EXPECT_EQ(e.exportRequest->settings, g.exportRequest->settings);
            }
        }
    }
    UseLanguage(Language::German, nullptr);
}

TEST(CommandLineLanguage, TheLanguageIsReadFirstAndOnlyDeOrEnIsOne) {
    EXPECT_EQ(LanguageOfArguments({"--modul", "binomial", "--language", "en"}), Language::English);
    EXPECT_EQ(LanguageOfArguments({"--sprache=de"}), Language::German);
    EXPECT_EQ(LanguageOfArguments({"--sprache", "en", "--language=de"}), Language::German);  // the last one counts
    EXPECT_EQ(LanguageOfArguments({"--sprache", "fr"}), std::nullopt);
    // Here "en" is the value of another option and must not be taken for a language.
    EXPECT_EQ(LanguageOfArguments({"--n", "en"}), std::nullopt);
    EXPECT_EQ(ParseCommandLine({"--sprache", "en"}).language, Language::English);
    // The word must match exactly: the empty value, a longer word and capital letters are all
    // errors. Reading the language in advance only yields nothing for "fr"; it is the full parse
    // that reports it.
    for (const char* bad : {"fr", "", "english", "DE"}) {
        const CommandLine c = ParseCommandLine({"--sprache", bad});
        EXPECT_EQ(c.action, CommandLine::Action::Error) << bad;
        // Only the option's name is looked for, so the sentence around it can change without
        // breaking the test.
        EXPECT_NE(c.error.find("--sprache"), std::string::npos) << c.error;
    }
}

// A stand-in translation: the command line's messages come from it, with
// their placeholders filled, and the options are named by their English words.
std::string FakeEnglish(const char* context, const char* id) {
    // The German text is itself the key, so an entry is found only if it matches the program's
    // text byte for byte, typographic quotes included.
    static const std::map<std::string, std::string> texts = {
        {"zenoval: %1 (Hilfe: zenoval --help)", "zenoval: %1 (help: zenoval --help)"},
        {"Die Option „%1“ gilt nur zusammen mit --modul und --export.", "The option “%1” needs --module and --export."},
        {"%1: %2 ist keine gültige ganze Zahl.", "%1: %2 is not a whole number."},
        {"„%1“", "“%1”"},
        {"zenoval: Mit dem Faktor %1 passen die Fenster nicht auf den Bildschirm (%2 × %3); sie werden mit dem Faktor %4 gezeigt.",
         "zenoval: With the factor %1 the windows do not fit on the screen (%2 × %3); they are shown with the factor %4."},
        {"zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2",
         "zenoval: the platforms %1 (QT_QPA_PLATFORM) do not exist; available: %2"},
    };
    // An unknown context or an unknown text gives an empty string.
    if (std::string(context) != "CommandLine" && std::string(context) != "Format") return {};
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}

TEST(CommandLineLanguage, MessagesComeFromTheTranslationWithTheEnglishOptionWords) {
    UseLanguage(Language::English, FakeEnglish);
    // The option is typed in German, yet the message must call it --rows: the name follows the
    // language in use, not the word the user typed.
    const CommandLine rows = ParseCommandLine({"--reihen", "3"});
    const CommandLine spins =
        ParseCommandLine({"--module", "wheel", "--angle", "12x", "--spins", "3", "--repetitions", "10", "--export", "a.png"});
    // The messages are already stored as finished text, so changing the language back does not
    // alter them.
    UseLanguage(Language::German, nullptr);
    EXPECT_EQ(rows.error, "zenoval: The option “--rows” needs --module and --export. (help: zenoval --help)");
    // Three translated texts are nested here: 12x is put into the quotation marks, the result into
    // the sentence about whole numbers after --angle, and that into the frame with the program's
    // name and the help hint.
    EXPECT_EQ(spins.error, "zenoval: --angle: “12x” is not a whole number. (help: zenoval --help)");
    // German, as it was.
    EXPECT_EQ(ParseCommandLine({"--rows", "3"}).error,
              "zenoval: Die Option „--reihen“ gilt nur zusammen mit --modul und --export. (Hilfe: zenoval --help)");
}

}  // namespace

// The start-up notes are whole sentences of the translation, their factors
// written with the language's decimal separator, user text quoted its way.
TEST(CommandLineLanguage, StartUpNotesComeFromTheTranslation) {
    UseLanguage(Language::English, FakeEnglish);
    const std::optional<std::string> zoom = ZoomFallback(std::string("2"), {1280, 1024});
    DisplayEnvironment env;
    // The semicolon separates two platform names. Neither is among the installed ones below, so
    // both have to appear in the message.
    env.platform = "nonsense;vnx";
    env.installedPlatforms = {"offscreen", "xcb"};
    // Both callbacks answer false to every question, so nothing about the machine running the test
    // enters through them.
    const std::optional<std::string> platforms =
        DisplayProblem(env, [](const std::string&) { return false; }, [](const std::string&) { return false; });
    UseLanguage(Language::German, nullptr);
    // The factor 1.25 is worked out by the program and must carry the decimal point, although the
    // sentence around it comes from the translation.
    EXPECT_EQ(zoom, "zenoval: With the factor 2 the windows do not fit on the screen (1280 × 1024); they are shown with "
                    "the factor 1.25.");
    // Each requested name gets its own pair of translated quotation marks, while the installed
    // names are listed without any.
    EXPECT_EQ(platforms, "zenoval: the platforms “nonsense”, “vnx” (QT_QPA_PLATFORM) do not exist; available: "
                         "offscreen, xcb");
}
