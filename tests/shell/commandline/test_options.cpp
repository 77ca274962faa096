// The option table the parser, the sheet lines and the messages read their
// rules from: every option has its word in both languages, its help (but for
// the measuring ones), and a name for its missing value exactly when it takes
// one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/CommandLine.h"

using namespace zenoval;
using namespace zenoval::commandline;

TEST(CommandLineOptions, EveryOptionHasBothWordsAndIsInTheHelp) {
    const std::string help = HelpText();
    std::set<std::string_view> german, english;
    for (const OptionRule& o : Options()) {
        const std::string word(o.word);
        EXPECT_EQ(word.rfind('-', 0), 0u) << word;
        EXPECT_EQ(o.english.rfind('-', 0), 0u) << word;
        EXPECT_TRUE(german.insert(o.word).second) << word << " twice";
        EXPECT_TRUE(english.insert(o.english).second) << o.english << " twice";
        EXPECT_EQ(o.missing != nullptr, o.takesValue) << word;
        // The measuring options are accepted but not offered to the user.
        EXPECT_EQ(help.find(word) != std::string::npos, !(o.use & Measuring)) << word << (o.use & Measuring ? " in" : " not in") << " the help";
        EXPECT_EQ(FindOption(o.word), &o) << word;
        EXPECT_EQ(GermanWord(std::string(o.english)), word);
        EXPECT_EQ(GermanWord(word), word);
        EXPECT_EQ(Shown(o.word), word);
        UseLanguage(Language::English, nullptr);
        EXPECT_EQ(Shown(o.word), o.english);
        UseLanguage(Language::German, nullptr);
    }
    // An English word never stands for another option's German one.
    for (const OptionRule& o : Options()) {
        if (o.english == o.word) continue;
        EXPECT_EQ(german.count(o.english), 0u) << o.english;
    }
    // Among them the figure and sheet options.
    for (const char* word : {"--nur-grafik", "--breite", "--hoehe", "--dpi", "--k-von", "--k-bis", "--teil", "--liste",
                             "--blatt", "--titel", "--tabelle"})
        EXPECT_TRUE(german.count(word)) << word;
    EXPECT_EQ(FindOption("--modul")->english, "--module");
    EXPECT_EQ(FindOption("--module"), nullptr);  // the table is looked up by the German word
}

// Each option's English word asks for the same as its German one, with its
// value (or alone for a switch) and after "=": the same values, or the same
// message in German.
TEST(CommandLineOptions, TheEnglishWordOfEveryOptionMeansTheSame) {
    const std::string value = "3";
    for (const OptionRule& o : Options()) {
        if (o.english == o.word) continue;
        const std::vector<std::vector<std::string>> forms =
            o.takesValue ? std::vector<std::vector<std::string>>{{"%", value}, {"%=" + value}, {"%"}}
                         : std::vector<std::vector<std::string>>{{"%"}, {"%=1"}};
        for (const auto& form : forms) {
            auto with = [&](std::string_view word) {
                std::vector<std::string> args;
                for (std::string a : form) args.push_back(a.replace(0, 1, word));
                return args;
            };
            const CommandLine g = ParseCommandLine(with(o.word)), e = ParseCommandLine(with(o.english));
            EXPECT_EQ(e.action, g.action) << o.english;
            EXPECT_EQ(e.error, g.error) << o.english;
            EXPECT_EQ(e.language, g.language) << o.english;
        }
    }
}

TEST(CommandLineOptions, ModulesInBothLanguages) {
    const struct {
        const char *german, *english;
        StartModule module;
    } cases[] = {
        {"gluecksrad", "wheel", StartModule::Wheel}, {"nagelbrett", "galton", StartModule::Galton},
        {"binomial", "binomial", StartModule::Binomial},  {"uebergang", "transition", StartModule::Transition},
        {"normal", "normal", StartModule::Normal},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(ParseModule(t.german), t.module) << t.german;
        EXPECT_EQ(ParseModule(t.english), t.module) << t.english;
        EXPECT_STREQ(ModuleName(t.module), t.german);
        EXPECT_EQ(ShownModule(t.module), t.german);
        UseLanguage(Language::English, nullptr);
        EXPECT_EQ(ShownModule(t.module), t.english);
        UseLanguage(Language::German, nullptr);
    }
    EXPECT_FALSE(ParseModule("Wheel"));
    EXPECT_FALSE(ParseModule(""));
}
