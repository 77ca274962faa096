/*
 * Feeds word lists to ParseCommandLine and checks the CommandLine that comes back: its action, the
 * seed and module if given, and the error text. The parser gets the words without the program's
 * name and reports mistakes through Action::Error and the error text. ModuleName, HelpText and
 * VersionText are checked against the same option and module words, so a renamed module has to
 * change in several tests here.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

using namespace zenoval;
using Action = CommandLine::Action;

TEST(CommandLine, NoWordsStartsThePlainProgram) {
    const CommandLine c = ParseCommandLine({});
    EXPECT_EQ(c.action, Action::Run);
    EXPECT_FALSE(c.seed);
    EXPECT_FALSE(c.module);
    EXPECT_FALSE(c.quitAfterFirstPaint);
}

TEST(CommandLine, SeedAndModuleInBothSpellings) {
    // The seeds cover both ends of 64 bits, 0 and 18446744073709551615, and leading zeros: "007"
    // reads as 7.
    const struct {
        std::vector<std::string> args;
        std::uint64_t seed;
        StartModule module;
    } cases[] = {
        {{"--seed", "42", "--modul", "gluecksrad"}, 42, StartModule::Gluecksrad},
        {{"--modul=nagelbrett", "--seed=0"}, 0, StartModule::Nagelbrett},
        {{"--seed", "18446744073709551615", "--modul", "binomial"}, 18446744073709551615ull, StartModule::Binomial},
        {{"--modul", "uebergang", "--seed", "007"}, 7, StartModule::Uebergang},
        {{"--seed=1", "--modul=normal"}, 1, StartModule::Normal},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        ASSERT_EQ(c.action, Action::Run) << c.error;
        // Tests that a seed was given, not its value: "--seed=0" must pass here too. ASSERT, since
        // the next line dereferences it.
        ASSERT_TRUE(c.seed);
        EXPECT_EQ(*c.seed, t.seed);
        ASSERT_TRUE(c.module);
        EXPECT_EQ(*c.module, t.module);
    }
}

TEST(CommandLine, EveryModuleNameReadsBackAsItself) {
    for (const char* name : {"gluecksrad", "nagelbrett", "binomial", "uebergang", "normal"}) {
        const CommandLine c = ParseCommandLine({"--modul", name});
        ASSERT_TRUE(c.module) << name;
        // STREQ compares the characters; EXPECT_EQ would compare two pointers.
        EXPECT_STREQ(ModuleName(*c.module), name);
    }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElseButMistakes) {
    EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::Help);
    EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::Help);
    EXPECT_EQ(ParseCommandLine({"--seed", "3", "--help"}).action, Action::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::Version);
    EXPECT_EQ(ParseCommandLine({"-V", "--modul", "normal"}).action, Action::Version);
    // The mistake comes after --help, so the parser can't stop at the first help word; it has to
    // read the rest before it settles the action.
    EXPECT_EQ(ParseCommandLine({"--help", "--bogus"}).action, Action::Error);

    const std::string help = HelpText();
    for (const char* word : {"--modul", "--seed", "--help", "--version", "gluecksrad", "nagelbrett", "binomial",
                             "uebergang", "normal", "Aufruf: zenoval"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // The option is accepted but stays out of the help.
    EXPECT_EQ(help.find("quit-after-first-paint"), std::string::npos);
    EXPECT_EQ(VersionText(), "Zenoval 4.0\n");
}

TEST(CommandLine, TheBenchmarksQuitOptionIsAccepted) {
    EXPECT_TRUE(ParseCommandLine({"--quit-after-first-paint"}).quitAfterFirstPaint);
}

TEST(CommandLine, MistakesGiveOneGermanLineThatNamesTheProblemAndTheHelp) {
    // "--seed" at the end lacks its number, while "--seed=" has an empty one, hence two messages.
    // The word after --seed is its value even with a dash, so "-1" is a bad seed, not an unknown
    // option. 18446744073709551616 is one past the largest seed and must be refused, not wrapped
    // to 0. A repeated option is an error; the last one doesn't win.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "Unbekannte Option „--bogus“"},
        {{"-x"}, "Unbekannte Option „-x“"},
        {{"datei.txt"}, "Unerwartetes Argument „datei.txt“"},
        {{"--seed"}, "fehlt die Zahl"},
        {{"--seed="}, "„“ ist kein Startwert"},
        {{"--seed", "abc"}, "„abc“ ist kein Startwert"},
        {{"--seed", "-1"}, "„-1“ ist kein Startwert"},
        {{"--seed", "+5"}, "„+5“ ist kein Startwert"},
        {{"--seed", "1.5"}, "„1.5“ ist kein Startwert"},
        {{"--seed", "18446744073709551616"}, "„18446744073709551616“ ist kein Startwert"},
        {{"--seed", "1", "--seed", "2"}, "mehrfach"},
        {{"--modul"}, "fehlt der Name des Moduls"},
        {{"--modul", "Binomial"}, "„Binomial“ ist kein Modul"},
        {{"--modul=glücksrad"}, "„glücksrad“ ist kein Modul"},
        {{"--modul", "normal", "--modul", "binomial"}, "mehrfach"},
        {{"--help=1"}, "nimmt keinen Wert"},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        EXPECT_EQ(c.action, Action::Error) << t.named;
        EXPECT_NE(c.error.find(t.named), std::string::npos) << c.error;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(c.error.rfind("zenoval: ", 0), 0u) << c.error;
        EXPECT_NE(c.error.find("zenoval --help"), std::string::npos) << c.error;
        EXPECT_EQ(c.error.find('\n'), std::string::npos) << c.error;
    }
}
