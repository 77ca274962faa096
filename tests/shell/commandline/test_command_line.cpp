/*
 * Feeds word lists straight into the command line parser and checks the CommandLine value that
 * comes back, so no window is opened and no file is written. A parse ends in an action, with its
 * options and at most the requests that action needs filled in, or in Action::Error with a
 * message. Most tests walk a table of cases and label a failure with the row's words or expected
 * text. Two entry points are covered: ParseCommandLine for the words of a terminal, and
 * ParseSheetLine for one line of a sheet's list, whose errors are worded differently. The expected
 * messages are German, so the language in force has to be German whenever these tests run.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "shell/CommandLine.h"

using namespace zenoval;
using Action = CommandLine::Action;

TEST(CommandLine, NoWordsStartsThePlainProgram) {
    const CommandLine c = ParseCommandLine({});
    EXPECT_EQ(c.action, Action::Run);
    // The seed and the module are optionals: false here means that no such option was given. A
    // seed of 0 is a given seed and has to stay distinct from none, which the --seed=0 row of the
    // next test checks.
    EXPECT_FALSE(c.seed);
    EXPECT_FALSE(c.module);
    EXPECT_FALSE(c.quitAfterFirstPaint);
}

TEST(CommandLine, SeedAndModuleInBothSpellings) {
    // The rows mix the separate and the joined spelling and both orders of the two options.
    // 18446744073709551615 is 2^64 - 1, the largest value the 64-bit seed can hold, so it must
    // arrive without being narrowed. The leading zeros of 007 are allowed and give 7.
    const struct {
        std::vector<std::string> args;
        std::uint64_t seed;
        StartModule module;
    } cases[] = {
        {{"--seed", "42", "--modul", "gluecksrad"}, 42, StartModule::Wheel},
        {{"--modul=nagelbrett", "--seed=0"}, 0, StartModule::Galton},
        {{"--seed", "18446744073709551615", "--modul", "binomial"}, 18446744073709551615ull, StartModule::Binomial},
        {{"--modul", "uebergang", "--seed", "007"}, 7, StartModule::Transition},
        {{"--seed=1", "--modul=normal"}, 1, StartModule::Normal},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        // This and the two ASSERT_TRUE lines guard the dereferences: reading an empty optional is
        // undefined behaviour, so the test has to stop first. A failing ASSERT leaves the whole
        // test function, not just this pass, so the rows after it are not tried.
        ASSERT_EQ(c.action, Action::Run) << c.error;
        ASSERT_TRUE(c.seed);
        EXPECT_EQ(*c.seed, t.seed);
        ASSERT_TRUE(c.module);
        EXPECT_EQ(*c.module, t.module);
    }
}

TEST(CommandLine, EveryModuleNameReadsBackAsItself) {
    for (const char* name : {"gluecksrad", "nagelbrett", "binomial", "uebergang", "normal"}) {
        // The name goes through the parser to a StartModule and back through ModuleName, so the
        // two tables cannot drift apart unnoticed. EXPECT_STREQ compares the characters; EXPECT_EQ
        // on two C strings would compare their addresses.
        const CommandLine c = ParseCommandLine({"--modul", name});
        ASSERT_TRUE(c.module) << name;
        EXPECT_STREQ(ModuleName(*c.module), name);
    }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElseButMistakes) {
    // Help or version is chosen wherever it stands among valid words, as in --seed 3 --help. The
    // last row has the unknown word after --help and still expects an error, so the parser may not
    // return as soon as it meets --help but has to look at the remaining words too.
    const struct {
        std::vector<std::string> args;
        Action action;
    } cases[] = {
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--seed", "3", "--help"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"-V", "--modul", "normal"}, Action::Version},
        {{"-v"}, Action::Version},
        {{"--help", "--bogus"}, Action::Error},
    };
    for (const auto& t : cases) EXPECT_EQ(ParseCommandLine(t.args).action, t.action) << t.args.front();

    const std::string help = HelpText();
    for (const char* word : {"--modul", "--seed", "--help", "--version", "gluecksrad", "nagelbrett", "binomial",
                             "uebergang", "normal", "Aufruf: zenoval"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    const std::string version = VersionText();
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // the same form is used below for the program's name before an error. The newline inside the
    // text pins the whole first line, so nothing may follow the number on it.
    EXPECT_EQ(version.rfind("Zenoval 4.0\n", 0), 0u) << version;
    for (const char* line : {"Copyright (C) 2026 Die Zenoval-Entwickler", "Lizenz: GNU GPL Version 3 oder später",
                             "KEINE GARANTIE"})
        EXPECT_NE(version.find(line), std::string::npos) << line;
}

// A terminal of 80 columns shows every line of the help and the version
// whole, without the cursor wrapping at the last column.
TEST(CommandLine, HelpAndVersionLinesFitIn79Columns) {
    // Both texts are walked byte by byte with a column count that starts again at each newline.
    // The limit is 79 and not 80 because a character in the last column can already make a
    // terminal wrap.
    for (const std::string& text : {HelpText(), VersionText()}) {
        std::size_t column = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                column = 0;
                continue;
            }
            // UTF-8 continuation bytes have the form 10xxxxxx, which the mask turns into 0x80. For
            // an ö, stored as C3 B6, the first byte gives C0 and is counted, the second gives 80
            // and is not, so the letter takes one column. The count assumes that no character is
            // two columns wide.
            if ((c & 0xC0) != 0x80) ++column;  // one column per character, not per UTF-8 byte
            // The label starts after the last newline at or before i. In the first line rfind
            // finds none and returns npos; adding 1 wraps it to 0, which is the start of the text,
            // so that case needs no branch of its own.
            EXPECT_LE(column, 79u) << text.substr(text.rfind('\n', i) + 1, 90);
            // One overlong line would otherwise report a failure for each further character. The
            // break leaves the walk through this text, so its later lines go unchecked until the
            // line is shortened; the other text is still walked.
            if (column > 79) break;
        }
    }
}

TEST(CommandLine, TheMeasuringOptionsAreAcceptedButNotInTheUsersHelp) {
    EXPECT_TRUE(ParseCommandLine({"--quit-after-first-paint"}).quitAfterFirstPaint);
    const CommandLine runs = ParseCommandLine({"--seed", "1", "--measure-runs"});
    EXPECT_EQ(runs.action, CommandLine::Action::Run);
    EXPECT_TRUE(runs.measureRuns);
    EXPECT_FALSE(ParseCommandLine({}).measureRuns);
    const std::string help = HelpText();
    for (const char* option : {"--quit-after-first-paint", "--measure-runs"}) {
        EXPECT_EQ(help.find(option), std::string::npos) << option;
        // That the help lacks a word proves little by itself, since a misspelled option would be
        // missing there too. The lookup makes sure the option exists under exactly this name, and
        // it has to come before the arrow on the next line. The use field is a set of flags, of
        // which the Measuring one has to be set.
        ASSERT_TRUE(commandline::FindOption(option)) << option;
        EXPECT_TRUE(commandline::FindOption(option)->use & commandline::Measuring) << option;
    }
    EXPECT_EQ(help.find("zum Messen"), std::string::npos);
    // Both end the program their own way: never together.
    EXPECT_EQ(ParseCommandLine({"--measure-runs", "--quit-after-first-paint"}).action, CommandLine::Action::Error);
}

TEST(CommandLine, TheHighContrastOptionGoesWithTheWindowsAndWithAnExport) {
    EXPECT_FALSE(ParseCommandLine({}).highContrast);
    const CommandLine plain = ParseCommandLine({"--kontrast"});
    EXPECT_EQ(plain.action, CommandLine::Action::Run);
    EXPECT_TRUE(plain.highContrast);
    // The switch stands between the value of --p and --export, so this also checks that it does
    // not swallow the word after it. The export has to keep the flag as well, because the picture
    // is drawn from this same result.
    const CommandLine exported = ParseCommandLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--kontrast", "--export", "b.png"});
    EXPECT_EQ(exported.action, CommandLine::Action::Export) << exported.error;
    EXPECT_TRUE(exported.highContrast);
    EXPECT_NE(HelpText().find("--kontrast"), std::string::npos);
    // A switch is on by being present, so a value joined to it is a mistake even when it means
    // yes. The other switches below, such as --strom and --graustufen, follow the same rule.
    EXPECT_EQ(ParseCommandLine({"--kontrast=ja"}).action, CommandLine::Action::Error);
}

TEST(CommandLine, TheStreamOptionStartsTheGaltonBoardAsAStream) {
    EXPECT_FALSE(ParseCommandLine({}).stream);
    // The loop runs over a braced list, whose element type is deduced only from elements that name
    // their type. The bare braces after the first take no part in that, so one element has to be
    // spelled out as std::vector<std::string> or the loop does not compile.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--strom"}, {"--stream"}, {"--modul", "nagelbrett", "--strom"}, {"--stream", "--seed", "4", "--module", "galton"}}) {
        const CommandLine c = ParseCommandLine(args);
        EXPECT_EQ(c.action, CommandLine::Action::Run) << args.front() << ": " << c.error;
        EXPECT_TRUE(c.stream) << args.front();
    }
    // Only for the window: an export, a sheet and a value are mistakes.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--modul", "nagelbrett", "--reihen", "4", "--p", "0,5", "--wiederholungen", "100", "--strom",
                                   "--export", "b.csv"},
          {"--liste", "l.txt", "--blatt", "b.pdf", "--strom"},
          {"--strom=ja"}}) {
        const CommandLine c = ParseCommandLine(args);
        EXPECT_EQ(c.action, CommandLine::Action::Error) << args.back();
        // Without --strom the first row is a complete export and the second a complete sheet.
        // Looking for the option's name in the message shows that they were refused because of it
        // and not for some other reason.
        EXPECT_NE(c.error.find("--strom"), std::string::npos) << c.error;
    }
    EXPECT_NE(HelpText().find("--strom"), std::string::npos);
}

TEST(CommandLine, QtsOwnOptionsAreHandedToQtInItsOneDashForm) {
    using V = std::vector<std::string>;
    // The field qt holds what should be passed on, in the order given. Two dashes become one, a
    // value joined by = becomes a word of its own, and the program's own options are left out:
    // -reverse --modul normal --widgetcount gives -reverse -widgetcount. The flags without a value
    // must not take the next word, or --modul would be lost here.
    const struct {
        V args;
        V qt;
    } cases[] = {
        {{"-style", "fusion"}, {"-style", "fusion"}},
        {{"-style=fusion"}, {"-style", "fusion"}},
        {{"--style", "fusion"}, {"-style", "fusion"}},
        {{"--style=fusion"}, {"-style", "fusion"}},
        {{"-platform", "offscreen", "--kontrast"}, {"-platform", "offscreen"}},
        {{"-reverse", "--modul", "normal", "--widgetcount"}, {"-reverse", "-widgetcount"}},
        {{"-stylesheet", "a.qss", "-qwindowgeometry", "800x600+0+0"}, {"-stylesheet", "a.qss", "-qwindowgeometry", "800x600+0+0"}},
        {{"-display", ":1", "-platformpluginpath", "/p", "-plugin", "evdevtouch"},
         {"-display", ":1", "-platformpluginpath", "/p", "-plugin", "evdevtouch"}},
        {{"-session", "abc", "-platformtheme", "xdgdesktopportal", "-name", "z"},
         {"-session", "abc", "-platformtheme", "xdgdesktopportal", "-name", "z"}},
        {{"-geometry", "+10+10", "-title", "T", "-icon", "i.png", "-nograb", "-dograb"},
         {"-geometry", "+10+10", "-title", "T", "-icon", "i.png", "-nograb", "-dograb"}},
        // Qt takes a repeated option too; the value may look like an option of one dash.
        {{"-style", "fusion", "-style", "windows", "-qwindowtitle", "-x-"}, {"-style", "fusion", "-style", "windows", "-qwindowtitle", "-x-"}},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        ASSERT_EQ(c.action, Action::Run) << t.args[0] << ": " << c.error;
        EXPECT_EQ(c.qtArguments, t.qt) << t.args[0];
    }
    // The program's own words keep their meaning beside Qt's.
    const CommandLine mixed = ParseCommandLine({"-reverse", "--kontrast", "--modul", "binomial", "--seed", "3"});
    ASSERT_EQ(mixed.action, Action::Run) << mixed.error;
    EXPECT_TRUE(mixed.highContrast);
    EXPECT_EQ(*mixed.module, StartModule::Binomial);
    EXPECT_EQ(*mixed.seed, 3u);
    // --title is the sheet's title, not Qt's window title.
    const CommandLine title = ParseCommandLine({"--title", "x"});
    // The same word with one dash is accepted above with the value T. With two dashes it is the
    // English word for --titel, which needs a list and a sheet, so alone it is an error. The
    // message uses the German name, and the empty qtArguments show that the word was not handed on
    // as well.
    EXPECT_EQ(title.action, Action::Error);
    EXPECT_NE(title.error.find("--titel"), std::string::npos) << title.error;
    EXPECT_TRUE(title.qtArguments.empty());
    // Help and version still win, and an export goes on with Qt's options beside it.
    EXPECT_EQ(ParseCommandLine({"-style", "fusion", "--help"}).action, Action::Help);
    const CommandLine exporting =
        ParseCommandLine({"-platform", "xcb", "--modul", "normal", "--n", "50", "--p", "0,5", "--export", "b.png"});
    EXPECT_EQ(exporting.action, Action::Export) << exporting.error;
}

TEST(CommandLine, QtsOptionsWithoutTheirValueOrWithAStrayValueAreMistakes) {
    // A word with two dashes is not taken as the value of the option before it, so -stylesheet
    // --kontrast lacks its value, whereas the test above accepts the one-dash word -x- as a value.
    // Names have to match whole and in case: neither -styles nor -Style is read as -style.
    // Messages show the one-dash form even when two dashes were typed.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"-style"}, "Der Option „-style“ fehlt ihr Wert"},
        {{"--platform"}, "Der Option „-platform“ fehlt ihr Wert"},
        {{"-stylesheet", "--kontrast"}, "Der Option „-stylesheet“ fehlt ihr Wert"},
        {{"-reverse=1"}, "„-reverse“ nimmt keinen Wert"},
        {{"--widgetcount=yes"}, "„-widgetcount“ nimmt keinen Wert"},
        {{"-styles", "x"}, "Unbekannte Option „-styles“"},
        {{"-Style", "x"}, "Unbekannte Option „-Style“"},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        EXPECT_EQ(c.action, Action::Error) << t.named;
        EXPECT_NE(c.error.find(t.named), std::string::npos) << c.error;
    }
}

TEST(CommandLine, MistakesGiveOneGermanLineThatNamesTheProblemAndTheHelp) {
    // An option without a following word is reported as lacking its value, while --seed= does have
    // one, the empty text, and is refused with that text in quotes. 18446744073709551616 is 2^64,
    // one more than a seed can hold; it has to be refused and not wrap round to 0. A sign is
    // refused too, so -1 cannot turn into a huge unsigned number. Module names match in exact case
    // and only in their spelling without umlauts.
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
        // These three lines hold the shape of a message for the terminal: the program's name
        // first, a pointer to the help, and no newline. A value typed by the user is quoted inside
        // the text, so the message has to stay on one line around it.
        EXPECT_EQ(c.error.rfind("zenoval: ", 0), 0u) << c.error;
        EXPECT_NE(c.error.find("zenoval --help"), std::string::npos) << c.error;
        EXPECT_EQ(c.error.find('\n'), std::string::npos) << c.error;
    }
}

namespace {

// Splits a case's line at blanks and drops empty pieces, so leading, trailing and doubled blanks
// do no harm. The cases below rely on this when they join a base line ending in a blank with
// further options. Quotes have no meaning here, so a value with a blank in it, or an empty word,
// cannot be written this way.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // A word is stored when the blank after it is met, so the last one, which usually has none,
    // has to be stored here. The check for emptiness keeps a trailing blank from adding an empty
    // word.
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

TEST(CommandLineExport, EveryModulesValuesArriveAsTheWindowHoldsThem) {
    // The probability is held in whole hundredths: 0,5 and 0.5 give 50, ,2 gives 20 and 0,01 gives
    // 1. An event is held as its number and two bounds, where a bound it does not use stays 0, as
    // in {1, 16, 0} or {8, 0, 0}. The bounds may carry a plus sign, so +95 is read as 95. The
    // format comes from the ending after the last dot in any case of letters, and the path is kept
    // as typed: /tmp/x.y/b.svg is an SVG and n.Jpg a JPEG.
    const struct {
        const char* line;
        StartModule module;
        ExportSettings settings;
        ExportFormat format;
        const char* path;
    } cases[] = {
        {"--modul binomial --n 40 --p 0,5 --export bild.pdf", StartModule::Binomial,
         BinomialExport{40, 50, std::nullopt, false, std::nullopt}, ExportFormat::Pdf, "bild.pdf"},
        {"--modul binomial --n 40 --p 0.5 --ereignis 1 --k1 16 --kurve --export b.PDF", StartModule::Binomial,
         BinomialExport{40, 50, ExportEvent{1, 16, 0}, true, std::nullopt}, ExportFormat::Pdf, "b.PDF"},
        {"--modul binomial --n=100 --p=0,9 --ereignis=3 --k1=0 --k2=100 --export=/tmp/x.y/b.svg",
         StartModule::Binomial, BinomialExport{100, 90, ExportEvent{3, 0, 100}, false, std::nullopt}, ExportFormat::Svg,
         "/tmp/x.y/b.svg"},
        // The binomial dialog admits k2 = k1; events 4..8 take no bounds.
        {"--modul binomial --n 20 --p ,2 --ereignis 3 --k1 7 --k2 7 --export b.png", StartModule::Binomial,
         BinomialExport{20, 20, ExportEvent{3, 7, 7}, false, std::nullopt}, ExportFormat::Png, "b.png"},
        {"--modul binomial --n 20 --p 0,20 --ereignis 8 --export b.jpeg", StartModule::Binomial,
         BinomialExport{20, 20, ExportEvent{8, 0, 0}, false, std::nullopt}, ExportFormat::Jpeg, "b.jpeg"},
        {"--modul normal --n 500 --p 0,5 --export bild.svg", StartModule::Normal,
         NormalExport{500, 50, std::nullopt, std::nullopt}, ExportFormat::Svg, "bild.svg"},
        {"--modul normal --n 1000 --p 0.1 --ereignis 2 --k1 +95 --export n.csv", StartModule::Normal,
         NormalExport{1000, 10, ExportEvent{2, 95, 0}, std::nullopt}, ExportFormat::Csv, "n.csv"},
        {"--modul normal --n 10 --p 0,90 --ereignis 3 --k1 2 --k2 3 --export n.Jpg", StartModule::Normal,
         NormalExport{10, 90, ExportEvent{3, 2, 3}, std::nullopt}, ExportFormat::Jpeg, "n.Jpg"},
        {"--modul uebergang --n 50 --p 0,5 --export bild.png", StartModule::Transition,
         TransitionExport{50, 50, 1, false}, ExportFormat::Png, "bild.png"},
        {"--modul uebergang --n 30 --p 0,7 --ansicht 3 --kurve --export u.pdf", StartModule::Transition,
         TransitionExport{30, 70, 3, true}, ExportFormat::Pdf, "u.pdf"},
        {"--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 1000 --seed 7 --export t.csv",
         StartModule::Wheel, WheelExport{90, 20, 1000, false}, ExportFormat::Csv, "t.csv"},
        {"--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 500 --kurve --export t.svg",
         StartModule::Wheel, WheelExport{120, 15, 500, true}, ExportFormat::Svg, "t.svg"},
        {"--modul gluecksrad --winkel 0 --drehungen 1 --wiederholungen 10 --export t.png", StartModule::Wheel,
         WheelExport{0, 1, 10, false}, ExportFormat::Png, "t.png"},
        {"--modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 --koeffizienten --seed 7 --export b.jpg",
         StartModule::Galton, GaltonExport{10, 30, 1000, true}, ExportFormat::Jpeg, "b.jpg"},
        {"--modul nagelbrett --reihen 1 --p 0,01 --wiederholungen 10000 --export b.svg", StartModule::Galton,
         GaltonExport{1, 1, 10000, false}, ExportFormat::Svg, "b.svg"},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(Words(t.line));
        ASSERT_EQ(c.action, Action::Export) << t.line << "\n" << c.error;
        // The action alone does not say which request is filled, because a sheet and an exercise
        // request are exports too. The optional is therefore checked before the lines below read
        // through it.
        ASSERT_TRUE(c.exportRequest) << t.line;
        EXPECT_EQ(c.exportRequest->module, t.module) << t.line;
        EXPECT_TRUE(c.exportRequest->settings == t.settings) << t.line;
        EXPECT_EQ(c.exportRequest->format, t.format) << t.line;
        EXPECT_EQ(c.exportRequest->path, t.path) << t.line;
    }
    // The seed stands before the module it belongs to, and the parser has to accept that order. It
    // is read from the command line's own seed field here; for a line of a sheet the tests look
    // for it in the line's request instead.
    const CommandLine seeded = ParseCommandLine(Words(
        "--seed 7 --modul nagelbrett --reihen 2 --p 0,5 --wiederholungen 10 --export b.csv"));
    ASSERT_TRUE(seeded.seed);
    EXPECT_EQ(*seeded.seed, 7u);
}

TEST(CommandLineExport, EveryBadOrMissingValueIsNamedInOneLine) {
    // Each of these five bases is a complete export that would be accepted alone. A row adds one
    // or a few options to it, so the error can come only from what was added. The blank at the end
    // separates the added words, and the values matter to the limits: with n = 40 the bound 41 is
    // just outside, with n = 500 it is 501.
    const std::string wheel = "--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 100 --export t.png ";
    const std::string galton = "--modul nagelbrett --reihen 5 --p 0,5 --wiederholungen 100 --export b.png ";
    const std::string binom = "--modul binomial --n 40 --p 0,5 --export b.pdf ";
    const std::string normal = "--modul normal --n 500 --p 0,5 --export n.pdf ";
    const std::string trans = "--modul uebergang --n 50 --p 0,5 --export u.pdf ";
    // The expected text is only a part of the message, so a row can name the option, the value or
    // just the limits. The limits differ by module: n runs from 20 to 100 for binomial, 10 to 1000
    // for normal and 30 to 100 for uebergang, and most rows try the number right beside a limit.
    // The rows with +-0 and +-40 make sure that dropping a plus sign does not let a second sign
    // through.
    const struct {
        std::string line;
        const char* named;
    } cases[] = {
        // The export itself.
        {"--export bild.pdf", "„--export“ braucht --modul"},
        {"--modul binomial --n 40 --p 0,5 --export", "„--export“ fehlt der Dateiname"},
        {"--modul binomial --n 40 --p 0,5 --export=", "„--export“ fehlt der Dateiname"},
        {"--modul binomial --n 40 --p 0,5 --export bild.gif", "„bild.gif“ hat keine bekannte Dateiendung"},
        {"--modul binomial --n 40 --p 0,5 --export bild", "„bild“ hat keine bekannte Dateiendung"},
        {"--modul binomial --n 40 --p 0,5 --export .pdf", "hat keine bekannte Dateiendung"},
        {"--modul binomial --n 40 --p 0,5 --export ordner.pdf/bild", "hat keine bekannte Dateiendung"},
        {"--modul binomial --n 40 --p 0,5 --export a.pdf --export b.pdf", "„--export“ ist mehrfach"},
        {binom + "--measure-runs", "„--measure-runs“ gilt nicht zusammen mit --export"},
        {binom + "--zoom 2", "„--zoom“ gilt nicht zusammen mit --export"},
        {binom + "--seed 3", "„--seed“ gilt beim Export nicht für das Modul binomial"},
        // Module options out of place.
        {"--n 40", "„--n“ gilt nur zusammen mit --modul und --export"},
        {"--modul binomial --n 40 --p 0,5", "„--n“ gilt nur zusammen mit --export"},
        {"--modul binomial --kurve", "„--kurve“ gilt nur zusammen mit --export"},
        {binom + "--winkel 90", "„--winkel“ gilt nicht für das Modul binomial"},
        {binom + "--ansicht 2", "„--ansicht“ gilt nicht für das Modul binomial"},
        {normal + "--kurve", "„--kurve“ gilt nicht für das Modul normal"},
        {trans + "--ereignis 1", "„--ereignis“ gilt nicht für das Modul uebergang"},
        {wheel + "--p 0,5", "„--p“ gilt nicht für das Modul gluecksrad"},
        {galton + "--kurve", "„--kurve“ gilt nicht für das Modul nagelbrett"},
        {wheel + "--koeffizienten", "„--koeffizienten“ gilt nicht für das Modul gluecksrad"},
        {"--modul binomial --kurve=ja --export b.pdf", "„--kurve“ nimmt keinen Wert"},
        // Missing values and options.
        {"--modul binomial --p 0,5 --export b.pdf", "Für --modul binomial fehlt die Option --n."},
        {"--modul normal --n 50 --export b.pdf", "Für --modul normal fehlt die Option --p."},
        {"--modul gluecksrad --winkel 9 --drehungen 2 --export t.pdf", "fehlt die Option --wiederholungen."},
        {"--modul nagelbrett --p 0,5 --wiederholungen 10 --export t.pdf", "fehlt die Option --reihen."},
        {"--modul binomial --n --p 0,5 --export b.pdf", "Der Option „--n“ fehlt die Zahl."},
        {"--modul binomial --n 40 --p", "Der Option „--p“ fehlt die Wahrscheinlichkeit."},
        {binom + "--ereignis 1", "Für --ereignis 1 fehlt die Option --k1."},
        {binom + "--ereignis 3 --k1 4", "Für --ereignis 3 fehlt die Option --k2."},
        {binom + "--k1 4", "„--k1“ gilt nur zusammen mit --ereignis"},
        {binom + "--ereignis 2 --k1 4 --k2 9", "„--k2“ passt nicht zu --ereignis 2"},
        {binom + "--ereignis 5 --k1 4", "„--k1“ passt nicht zu --ereignis 5"},
        // Values outside the windows' and dialogs' rules.
        {"--modul binomial --n 19 --p 0,5 --export b.pdf", "--n: „19“ liegt nicht im erlaubten Bereich von 20 bis 100"},
        {"--modul binomial --n 101 --p 0,5 --export b.pdf", "von 20 bis 100"},
        {"--modul binomial --n 4x --p 0,5 --export b.pdf", "--n: „4x“ ist keine gültige ganze Zahl"},
        {"--modul normal --n 1001 --p 0,5 --export b.pdf", "von 10 bis 1000"},
        {"--modul uebergang --n 29 --p 0,5 --export b.pdf", "von 30 bis 100"},
        {"--modul binomial --n 40 --p 0,19 --export b.pdf", "--p: „0,19“ ist keine Wahrscheinlichkeit von 0,20 bis 0,90"},
        {"--modul binomial --n 40 --p 0,555 --export b.pdf", "„0,555“ ist keine Wahrscheinlichkeit"},
        {"--modul binomial --n 40 --p 0,5,5 --export b.pdf", "„0,5,5“ ist keine Wahrscheinlichkeit"},
        {"--modul binomial --n 40 --p 1, --export b.pdf", "„1,“ ist keine Wahrscheinlichkeit"},
        {"--modul binomial --n 40 --p 50% --export b.pdf", "„50%“ ist keine Wahrscheinlichkeit"},
        {"--modul uebergang --n 40 --p 0,71 --export b.pdf", "von 0,30 bis 0,70"},
        {"--modul normal --n 40 --p 0,09 --export b.pdf", "von 0,10 bis 0,90"},
        {"--modul nagelbrett --reihen 5 --p 1 --wiederholungen 10 --export b.pdf", "von 0,01 bis 0,99"},
        {"--modul nagelbrett --reihen 5 --p 0 --wiederholungen 10 --export b.pdf", "von 0,01 bis 0,99"},
        {"--modul nagelbrett --reihen 11 --p 0,5 --wiederholungen 10 --export b.pdf", "--reihen: „11“ liegt nicht im erlaubten Bereich von 1 bis 10"},
        {"--modul nagelbrett --reihen 0 --p 0,5 --wiederholungen 10 --export b.pdf", "von 1 bis 10"},
        {trans + "--ansicht 4", "--ansicht: „4“ liegt nicht im erlaubten Bereich von 1 bis 3"},
        {"--modul gluecksrad --winkel 361 --drehungen 2 --wiederholungen 10 --export t.pdf", "von 0 bis 360"},
        {"--modul gluecksrad --winkel 9 --drehungen 21 --wiederholungen 10 --export t.pdf", "--drehungen: „21“ liegt nicht im erlaubten Bereich von 1 bis 20"},
        {"--modul gluecksrad --winkel 9 --drehungen 2 --wiederholungen 9 --export t.pdf", "--wiederholungen: Die Anzahl der Versuche ist nicht im erlaubten Bereich."},
        {"--modul nagelbrett --reihen 2 --p 0,5 --wiederholungen 10001 --export t.pdf", "--wiederholungen: Die Anzahl der Versuche ist nicht im erlaubten Bereich."},
        {"--modul nagelbrett --reihen 2 --p 0,5 --wiederholungen zehn --export t.pdf", "--wiederholungen: „zehn“ ist keine gültige ganze Zahl."},
        // The wheel's dialog allows the curve only where n times the smaller share is above 5.
        {"--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 10 --kurve --export t.pdf", "--kurve: "},
        {"--modul gluecksrad --winkel 360 --drehungen 20 --wiederholungen 10 --kurve --export t.pdf", "--kurve: "},
        {binom + "--ereignis 9 --k1 3", "--ereignis: „9“ liegt nicht im erlaubten Bereich von 1 bis 8"},
        {binom + "--ereignis 0", "von 1 bis 8"},
        {binom + "--ereignis 1 --k1 41", "--k1: Die untere Grenze ist nicht im erlaubten Bereich."},
        {binom + "--ereignis 1 --k1 -1", "--k1: Die untere Grenze ist nicht im erlaubten Bereich."},
        {binom + "--ereignis 2 --k1 1,5", "--k1: „1,5“ ist keine gültige ganze Zahl."},
        {binom + "--ereignis 1 --k1 +-0", "--k1: „+-0“ ist keine gültige ganze Zahl."},
        {"--modul binomial --n +-40 --p 0,5 --export b.pdf", "--n: „+-40“ ist keine gültige ganze Zahl."},
        {binom + "--ereignis 3 --k1 9 --k2 8", "--k2: Die obere Grenze ist nicht im erlaubten Bereich."},
        {binom + "--ereignis 3 --k1 9 --k2 x", "--k2: „x“ ist keine gültige ganze Zahl."},
        // The normal dialog wants the upper bound above the lower one.
        {normal + "--ereignis 3 --k1 9 --k2 9", "--k2: Die obere Grenze ist nicht im erlaubten Bereich."},
        {normal + "--ereignis 1 --k1 501", "--k1: Die untere Grenze ist nicht im erlaubten Bereich."},
        // The zoom without an export.
        {"--zoom 0,9", "„0,9“ ist kein Faktor für --zoom"},
        {"--zoom 3,01", "„3,01“ ist kein Faktor für --zoom"},
        {"--zoom gross", "„gross“ ist kein Faktor für --zoom"},
        {"--zoom", "Der Option „--zoom“ fehlt der Faktor."},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(Words(t.line));
        EXPECT_EQ(c.action, Action::Error) << t.line;
        // A failed parse must not leave a request behind, even where the base was complete and
        // only the last option was wrong. Code that looks at the request before the action would
        // otherwise export with values that were refused.
        EXPECT_FALSE(c.exportRequest) << t.line;
        EXPECT_NE(c.error.find(t.named), std::string::npos) << t.line << "\n" << c.error;
        EXPECT_EQ(c.error.rfind("zenoval: ", 0), 0u) << c.error;
        EXPECT_EQ(c.error.find('\n'), std::string::npos) << c.error;
    }
}

TEST(CommandLineExport, HelpListsEveryOptionOfEveryModule) {
    const std::string help = HelpText();
    // The blank after each name ends the word, so a line that starts with a longer word does not
    // pass for the module's. The lists follow what the tests above accept for each module, so an
    // option added to a module has to be added here and in the help.
    const struct {
        const char* module;
        std::vector<const char*> options;
    } modules[] = {
        {"binomial ", {"--n", "--p", "--ereignis", "--k1", "--k2", "--kurve"}},
        {"normal ", {"--n", "--p", "--ereignis", "--k1", "--k2"}},
        {"uebergang ", {"--n", "--p", "--ansicht", "--kurve"}},
        {"gluecksrad ", {"--winkel", "--drehungen", "--wiederholungen", "--kurve"}},
        {"nagelbrett ", {"--reihen", "--p", "--wiederholungen", "--koeffizienten"}},
    };
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < help.size();) {
        // For a last line without a newline, end is npos. The length end - at is then far too
        // large, which substr cuts to the rest of the text, and at is set to the size so that the
        // loop ends. Adding 1 to npos instead would give 0 and start again from the top.
        const std::size_t end = help.find('\n', at);
        lines.push_back(help.substr(at, end - at));
        at = end == std::string::npos ? help.size() : end + 1;
    }
    for (const auto& m : modules) {
        // The module's line and the deeper indented lines that continue it.
        std::string entry;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The prefix is exactly two blanks and the name, so a continuation line cannot match:
            // its third character is a blank as well. The lines that follow are added for as long
            // as they begin with six blanks, and the break keeps to the first entry of that name.
            if (lines[i].rfind(std::string("  ") + m.module, 0) != 0) continue;
            entry = lines[i];
            while (i + 1 < lines.size() && lines[i + 1].rfind("      ", 0) == 0) entry += lines[++i];
            break;
        }
        ASSERT_FALSE(entry.empty()) << m.module;
        for (const char* option : m.options) EXPECT_NE(entry.find(option), std::string::npos) << m.module << option;
    }
    for (const char* word : {"--export", "--zoom", "passend", ".svg", ".png", ".csv"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(CommandLine, ZoomTakesAFactorFromOneToThreeOrFitsTheScreen) {
    // The first field says whether the zoom fits the screen, the second is the factor, which is
    // 1.0 for passend. A factor of 0 is not a zoom but this table's mark for a text that has to be
    // refused: 2, ends in a comma with no digit after it.
    const struct {
        const char* text;
        ZoomRequest zoom;
    } cases[] = {
        {"1", {false, 1.0}}, {"1,5", {false, 1.5}}, {"1.25", {false, 1.25}}, {"3", {false, 3.0}},
        {"3,0", {false, 3.0}}, {"2,", {false, 0}}, {"passend", {true, 1.0}},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine({"--zoom", t.text});
        if (t.zoom.factor == 0) {
            EXPECT_EQ(c.action, Action::Error) << t.text;
            continue;
        }
        ASSERT_EQ(c.action, Action::Run) << t.text << c.error;
        ASSERT_TRUE(c.zoom);
        // Comparing the factors exactly is sound here because 1, 1.25, 1.5 and 3 have exact binary
        // forms. A row such as 1,1 would depend on the parser rounding exactly as the compiler
        // does.
        EXPECT_EQ(*c.zoom, t.zoom) << t.text;
    }
    EXPECT_TRUE(ParseCommandLine({"--zoom=passend", "--modul", "normal"}).module);
}

// The help's examples are exports the program accepts, one for each module.
TEST(CommandLineExport, HelpShowsAnAcceptedExportOfEveryModule) {
    // This is a copy to be changed: the loop below joins continued lines in it before the examples
    // are picked out. Without that, an example spread over two lines would be cut off at its
    // backslash and fail as incomplete.
    std::string help = HelpText();
    // Lines continued with " \" are one command.
    for (std::size_t at; (at = help.find(" \\\n")) != std::string::npos;) {
        // The pattern is three characters long: blank, backslash and newline. In the text a,
        // blank, backslash, newline, four blanks, b the match is at 1, next moves from 4 to 8, and
        // the erase takes away positions 2 to 7, which leaves a, one blank, b. Each pass removes
        // the match it found, so the search comes to an end.
        std::size_t next = at + 3;
        while (next < help.size() && help[next] == ' ') ++next;
        help[at] = ' ';
        help.erase(at + 1, next - at - 1);
    }
    std::set<StartModule> shown;
    // The search starts at the examples' heading so that the usage line above it is not taken for
    // one. If the heading were missing, at would be npos, the next find would fail as well and the
    // body would not run; the count at the end then reports it. The two blanks before the name are
    // part of the pattern.
    for (std::size_t at = help.find("Beispiele"); (at = help.find("  zenoval --modul", at)) != std::string::npos;) {
        const std::size_t end = help.find('\n', at);
        std::istringstream line(help.substr(at, end - at));
        std::vector<std::string> words;
        for (std::string word; line >> word;) words.push_back(word);
        // The first word is the program's name. The parser takes the words after it, and the name
        // would otherwise be refused as an unexpected argument.
        words.erase(words.begin());
        const CommandLine c = ParseCommandLine(words);
        ASSERT_EQ(c.action, CommandLine::Action::Export) << help.substr(at, end - at) << "\n" << c.error;
        shown.insert(c.exportRequest->module);
        at = end;
    }
    // The set counts a module once however many examples it has, so 5 means that binomial, normal,
    // uebergang, gluecksrad and nagelbrett were all shown. It also catches a loop that found no
    // example at all.
    EXPECT_EQ(shown.size(), 5u);
}

// ---- Figures alone, their size and k range, and sheets ----

TEST(CommandLineFigure, SizeDensityAndKRangeArriveAsGiven) {
    using Unit = FigureLength::Unit;
    // With n = 40 the k axis can run from 0 to 40, and the ranges expected below are worked out
    // from that. --nur-grafik is in the base because the size and range options are refused
    // without it.
    const std::vector<std::string> binomial{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik"};
    // The expected options are, in order, figure only, width, height, dots per inch, k range and
    // table. 96 is the density when --dpi is not given. A bound left out is filled from the axis:
    // --k-von 36 gives 36 to 40 and --k-bis 4 gives 0 to 4. Both are the narrowest range allowed,
    // four wide, as the refusals in the next test show.
    struct Case {
        std::vector<std::string> extra;
        const char* file;
        FigureOptions expected;
    } cases[] = {
        {{}, "a.png", {true, std::nullopt, std::nullopt, 96, std::nullopt, false}},
        {{"--breite", "12cm"}, "a.svg", {true, FigureLength{12, Unit::Cm}, std::nullopt, 96, std::nullopt, false}},
        {{"--hoehe=80,5mm", "--dpi", "300"}, "a.png",
         {true, std::nullopt, FigureLength{80.5, Unit::Mm}, 300, std::nullopt, false}},
        {{"--k-von", "10", "--k-bis", "30"}, "a.pdf", {true, std::nullopt, std::nullopt, 96, KAxisRange{10, 30}, false}},
        {{"--k-von", "36"}, "a.pdf", {true, std::nullopt, std::nullopt, 96, KAxisRange{36, 40}, false}},
        {{"--k-bis", "4"}, "a.jpg", {true, std::nullopt, std::nullopt, 96, KAxisRange{0, 4}, false}},
    };
    for (const Case& t : cases) {
        std::vector<std::string> args = binomial;
        args.insert(args.end(), t.extra.begin(), t.extra.end());
        args.insert(args.end(), {"--export", t.file});
        const CommandLine c = ParseCommandLine(args);
        ASSERT_EQ(c.action, Action::Export) << c.error;
        EXPECT_EQ(c.exportRequest->figure, t.expected) << t.extra.size();
    }
    // The transition's k scale takes a range too, within its n.
    const CommandLine t = ParseCommandLine(
        {"--modul", "uebergang", "--n", "50", "--p", "0,5", "--nur-grafik", "--k-von", "15", "--export", "t.png"});
    ASSERT_EQ(t.action, Action::Export) << t.error;
    EXPECT_EQ(t.exportRequest->figure.kRange, (KAxisRange{15, 50}));
    // A length in centimetres becomes inches by dividing by 2.54, about 4.72 here, and the density
    // plays no part in the expected value. A length in pixels needs it: 192 pixels at 96 per inch
    // are 2 inches. The small tolerance allows for rounding in the division.
    EXPECT_NEAR((FigureLength{12, Unit::Cm}.Inches(96)), 12 / 2.54, 1e-12);
    EXPECT_NEAR((FigureLength{192, Unit::Px}.Inches(96)), 2.0, 1e-12);
}

TEST(CommandLineFigure, EveryMistakeIsOneLineNamingTheOption) {
    // The limits in a message depend on the other values of the line. With n = 40 and a range at
    // least four wide, --k-von alone may be 0 to 36 and --k-bis alone 4 to 40; once --k-von is 10,
    // --k-bis has to be 14 to 40. A length needs its unit, so --breite 12 is refused. The k range
    // is refused for normal and for the transition's view 2.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--export", "a.csv"}, "CSV"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--breite", "12cm", "--export", "a.png"}, "--nur-grafik"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--k-von", "3", "--export", "a.png"}, "--nur-grafik"},
        {{"--nur-grafik"}, "--export"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--dpi", "29", "--export", "a.png"},
         "30 bis 1200"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--breite", "12", "--export", "a.png"},
         "--breite"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--breite", "101cm", "--export", "a.png"},
         "1 bis 100 cm"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--hoehe", "15px", "--export", "a.png"},
         "16 bis 20000 px"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--k-von", "37", "--export", "a.png"},
         "0 bis 36"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--k-von", "10", "--k-bis", "13",
          "--export", "a.png"},
         "14 bis 40"},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--k-bis", "41", "--export", "a.png"},
         "4 bis 40"},
        {{"--modul", "normal", "--n", "40", "--p", "0,5", "--nur-grafik", "--k-von", "1", "--export", "a.png"},
         "normal"},
        {{"--modul", "uebergang", "--n", "40", "--p", "0,5", "--ansicht", "2", "--nur-grafik", "--k-von", "1",
          "--export", "a.png"},
         "--ansicht 1"},
        {{"--liste", "l.txt"}, "--blatt"},
        {{"--blatt", "b.pdf"}, "--liste"},
        {{"--liste", "l.txt", "--blatt", "b.png"}, ".pdf"},
        {{"--liste", "l.txt", "--blatt", "b.pdf", "--modul", "binomial"}, "--modul"},
        {{"--titel", "Blatt"}, "--liste"},
        {{"--tabelle"}, "Liste"},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.args);
        ASSERT_EQ(c.action, Action::Error) << t.args.back();
        EXPECT_NE(c.error.find(t.named), std::string::npos) << c.error;
        EXPECT_EQ(c.error.find('\n'), std::string::npos) << c.error;
        EXPECT_EQ(c.error.rfind("zenoval: ", 0), 0u) << c.error;
    }
}

// A PNG or JPEG whose both lengths are given is refused before anything is
// made when it would have more than 100 megapixels; a document (PDF, SVG, a
// sheet line) of any size is drawn as vectors and passes.
TEST(CommandLineFigure, APictureOverTheLimitIsRefusedNamingItsSizeAndTheLimit) {
    const std::vector<std::string> binomial{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik"};
    // Lengths become pixels by rounding to the nearest: 40 cm at 1200 dpi are 18897.6, so 18898.
    // The megapixels are rounded up: 10001 × 10000 is 100.01 million and is shown as 101, since
    // 100 would read as if it kept the limit. 10000 × 10000 is exactly the limit and passes.
    const struct {
        std::vector<std::string> extra;
        const char* file;
        const char* size;  // nullptr: accepted
    } cases[] = {
        {{"--breite", "100cm", "--hoehe", "100cm", "--dpi", "1200"}, "a.png", "47244 × 47244 Pixel (2232 Megapixel)"},
        {{"--breite", "60cm", "--hoehe", "40cm", "--dpi", "1200"}, "a.jpg", "28346 × 18898 Pixel (536 Megapixel)"},
        {{"--breite", "10001px", "--hoehe", "10000px"}, "a.png", "10001 × 10000 Pixel (101 Megapixel)"},
        {{"--breite", "10000px", "--hoehe", "10000px"}, "a.png", nullptr},  // exactly the limit
        {{"--breite", "20000px", "--hoehe", "20000px"}, "a.pdf", nullptr},
        {{"--breite", "100cm", "--hoehe", "100cm"}, "a.svg", nullptr},
        {{"--breite", "100cm", "--hoehe", "100cm"}, "a.png", nullptr},  // 3780 × 3780 at 96 dpi
    };
    for (const auto& t : cases) {
        std::vector<std::string> args = binomial;
        args.insert(args.end(), t.extra.begin(), t.extra.end());
        args.insert(args.end(), {"--export", t.file});
        const CommandLine c = ParseCommandLine(args);
        // The rows without a size have no message to look for, and passing their null pointer to
        // find would be undefined behaviour, so they are finished here.
        if (!t.size) {
            EXPECT_EQ(c.action, Action::Export) << c.error;
            continue;
        }
        ASSERT_EQ(c.action, Action::Error) << t.size;
        EXPECT_NE(c.error.find(t.size), std::string::npos) << c.error;
        // The memory figure follows from the limit: 100 million pixels at 4 bytes each are 400
        // million bytes. If the limit changes, both numbers in this text have to change together.
        EXPECT_NE(c.error.find("höchstens 100 Megapixel (400 MB für das Bild im Speicher)"), std::string::npos) << c.error;
        EXPECT_EQ(c.error.find('\n'), std::string::npos) << c.error;
    }
    // In English, with the options' English words.
    UseLanguage(Language::English, nullptr);
    const CommandLine english = ParseCommandLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--figure-only",
                                                  "--width", "100cm", "--height", "100cm", "--dpi", "1200", "--export", "a.png"});
    // The language is set for the whole process, and it has to go back to German before the first
    // ASSERT below. A failing ASSERT returns at once, and later tests in the same process would
    // then compare their German texts with English messages.
    UseLanguage(Language::German, nullptr);
    ASSERT_EQ(english.action, Action::Error);
    EXPECT_NE(english.error.find("--width, --height"), std::string::npos) << english.error;
    // A sheet line is drawn into a PDF: the largest size it may ask for passes.
    const CommandLine line = ParseSheetLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--breite",
                                             "20000px", "--hoehe", "100cm"});
    EXPECT_EQ(line.action, Action::Export) << line.error;
}

TEST(CommandLineSheet, TheSheetAndItsLinesAreRead) {
    const CommandLine c = ParseCommandLine({"--liste", "l.txt", "--blatt", "b.pdf", "--titel", "Übung 3"});
    // A sheet has the same action as a single export. What tells them apart is which request is
    // filled: here the sheet's, with the single export's left empty. Code that acts on
    // Action::Export has to look at both before reading one.
    ASSERT_EQ(c.action, Action::Export) << c.error;
    EXPECT_FALSE(c.exportRequest);
    ASSERT_TRUE(c.sheetRequest);
    EXPECT_EQ(c.sheetRequest->listPath, "l.txt");
    EXPECT_EQ(c.sheetRequest->sheetPath, "b.pdf");
    EXPECT_EQ(c.sheetRequest->title, "Übung 3");

    const CommandLine line = ParseSheetLine(
        {"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "16", "--nur-grafik", "--tabelle"});
    // A line of the list names no file, yet it is read as an export, since it describes one figure
    // of the sheet. --tabelle is accepted here although ParseCommandLine refuses it alone and
    // points to the list.
    ASSERT_EQ(line.action, Action::Export) << line.error;
    EXPECT_TRUE(line.exportRequest->figure.graphOnly);
    EXPECT_TRUE(line.exportRequest->figure.table);
    EXPECT_EQ(line.exportRequest->settings, ExportSettings(BinomialExport{40, 50, ExportEvent{1, 16, 0}, false, std::nullopt}));
    const CommandLine seeded = ParseSheetLine(
        {"--modul", "gluecksrad", "--winkel", "90", "--drehungen", "10", "--wiederholungen", "100", "--seed", "5"});
    ASSERT_EQ(seeded.action, Action::Export) << seeded.error;
    // The seed is kept in the line's own request, so lines of one sheet can have different seeds.
    EXPECT_EQ(seeded.exportRequest->seed, 5u);

    // A line's problem alone, without the program's name and the pointer to the help.
    const struct {
        std::vector<std::string> words;
        const char* problem;
    } bad[] = {
        {{"--n", "40"}, "Der Zeile fehlt die Option --modul."},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--export", "x.pdf"}, "Die Option „--export“ gilt nicht in einer Zeile der Liste."},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--titel", "x"}, "Die Option „--titel“ gilt nicht in einer Zeile der Liste."},
        {{"--modul", "binomial", "--n", "400", "--p", "0,5"}, "--n: „400“ liegt nicht im erlaubten Bereich von 20 bis 100. Eine Grafik mit --achsen passend nimmt n von 1 bis 1000 und p von 0,01 bis 0,99, auch als Bruch wie 1/6."},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--dpi", "300"}, "Die Option „--dpi“ gilt nicht in einer Zeile der Liste."},
    };
    for (const auto& t : bad) {
        const CommandLine b = ParseSheetLine(t.words);
        EXPECT_EQ(b.action, Action::Error);
        // The message is compared whole, not searched for a part, so a program name in front or a
        // pointer to the help at the end would fail. The same --n 40 without a module is worded
        // for a line here, not as the terminal's message about --modul and --export.
        EXPECT_EQ(b.error, t.problem);
    }
}

// The English words of the figure and sheet options ask for the same as the
// German ones, and the language may be chosen for a sheet too.
TEST(CommandLineSheet, EnglishWordsMeanTheSameAndTheLanguageGoesWithASheet) {
    const CommandLine german = ParseCommandLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik",
                                                 "--breite", "8cm", "--hoehe", "50mm", "--dpi", "150", "--k-von", "10",
                                                 "--k-bis", "30", "--export", "f.png"});
    const CommandLine english = ParseCommandLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--figure-only",
                                                  "--width=8cm", "--height", "50mm", "--dpi", "150", "--k-from", "10",
                                                  "--k-to", "30", "--export", "f.png"});
    ASSERT_EQ(german.action, Action::Export) << german.error;
    ASSERT_EQ(english.action, Action::Export) << english.error;
    // Both results are compared as whole values, so an option that is read in one language and
    // ignored in the other shows up. The next line compares with a literal range as well, because
    // two results that had both lost the range would still be equal.
    EXPECT_EQ(english.exportRequest->figure, german.exportRequest->figure);
    EXPECT_EQ(english.exportRequest->figure.kRange, (KAxisRange{10, 30}));
    EXPECT_EQ(english.exportRequest->settings, german.exportRequest->settings);

    const CommandLine sheet =
        ParseCommandLine({"--list", "l.txt", "--sheet", "b.pdf", "--title", "Exercise 3", "--language", "en"});
    ASSERT_EQ(sheet.action, Action::Export) << sheet.error;
    ASSERT_TRUE(sheet.sheetRequest);
    EXPECT_EQ(sheet.sheetRequest->listPath, "l.txt");
    EXPECT_EQ(sheet.sheetRequest->sheetPath, "b.pdf");
    EXPECT_EQ(sheet.sheetRequest->title, "Exercise 3");
    // The parser only reports the chosen language in its result. The German message expected at
    // the end of this test shows that parsing --language en does not switch the texts of the
    // parses that follow.
    EXPECT_EQ(sheet.language, Language::English);
    EXPECT_EQ(ParseCommandLine({"--liste", "l.txt", "--blatt", "b.pdf", "--sprache", "de"}).action, Action::Export);

    const CommandLine line = ParseSheetLine({"--module", "galton", "--rows", "4", "--p", "0.5", "--repetitions", "100",
                                             "--figure-only", "--width", "6cm", "--table"});
    ASSERT_EQ(line.action, Action::Export) << line.error;
    EXPECT_TRUE(line.exportRequest->figure.table);
    EXPECT_TRUE(line.exportRequest->figure.graphOnly);
    EXPECT_EQ(line.exportRequest->module, StartModule::Galton);
    EXPECT_EQ(ParseSheetLine({"--module=binomial", "--n", "40", "--p", "0.5"}).action, Action::Export);
    // The message names --blatt although --sheet was typed: an option is named in the language in
    // force, not in the spelling used. The same holds above where --title is answered with
    // --titel.
    EXPECT_EQ(ParseSheetLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--sheet", "x.pdf"}).error,
              "Die Option „--blatt“ gilt nicht in einer Zeile der Liste.");
}

TEST(CommandLineSheet, LinesSplitAtBlanksAndKeepQuotedWords) {
    // Tabs separate words like blanks, and so does the carriage return that a list saved with
    // Windows line endings leaves at the end of a line. Otherwise the last value would arrive as
    // 40 with an invisible character and be refused as a number.
    EXPECT_EQ(SplitSheetLine("  --modul binomial\t--n 40 \r"),
              (std::vector<std::string>{"--modul", "binomial", "--n", "40"}));
    // Either kind of quote keeps blanks inside a word and is itself removed. A closing quote does
    // not end the word: 'a b'c goes on to the next blank and becomes a bc.
    EXPECT_EQ(SplitSheetLine(R"(--titel "zwei Wörter" 'a b'c)"),
              (std::vector<std::string>{"--titel", "zwei Wörter", "a bc"}));
    // An empty line and an unclosed quote have to be told apart: the first gives a list without
    // words, the second gives no list at all. A caller therefore has to check the result before
    // using it, and may not treat an empty list as a mistake.
    EXPECT_EQ(SplitSheetLine(""), std::vector<std::string>{});
    EXPECT_FALSE(SplitSheetLine("--titel \"offen"));
}

// --graustufen (--greyscale) goes with every picture export and with a sheet,
// as the request's document scheme; never with a CSV table or without a file.
TEST(CommandLineFigure, GreyscaleGoesWithPicturesAndSheets) {
    const struct {
        std::vector<std::string> words;
        bool accepted;
        // The scheme is compared only for accepted rows; in the refused ones the value merely
        // fills the field. The fourth row leaves the option out and fixes the default, which is
        // colour.
        DocumentScheme scheme;
    } cases[] = {
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--nur-grafik", "--graustufen", "--export", "b.pdf"}, true, DocumentScheme::Greyscale},
        {{"--modul", "normal", "--n", "50", "--p", "0,5", "--greyscale", "--export", "n.png"}, true, DocumentScheme::Greyscale},
        {{"--modul", "gluecksrad", "--winkel", "120", "--drehungen", "5", "--wiederholungen", "10", "--graustufen", "--export", "g.svg"}, true, DocumentScheme::Greyscale},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--export", "b.pdf"}, true, DocumentScheme::Colour},
        {{"--modul", "binomial", "--n", "40", "--p", "0,5", "--graustufen", "--export", "b.csv"}, false, DocumentScheme::Colour},
        {{"--graustufen"}, false, DocumentScheme::Colour},
        {{"--graustufen=ja", "--modul", "binomial", "--n", "40", "--p", "0,5", "--export", "b.pdf"}, false, DocumentScheme::Colour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.back());
        const CommandLine line = ParseCommandLine(c.words);
        ASSERT_EQ(line.action, c.accepted ? Action::Export : Action::Error) << line.error;
        // An if without braces before an else works with these macros because GoogleTest builds
        // them so that they do not capture the else. A refused row has to name the option, so that
        // a mistake in its other words would not pass for the expected refusal.
        if (c.accepted) EXPECT_EQ(line.exportRequest->figure.scheme, c.scheme);
        else EXPECT_NE(line.error.find("--graustufen"), std::string::npos) << line.error;
    }
    const CommandLine sheet = ParseCommandLine({"--liste", "l.txt", "--blatt", "b.pdf", "--graustufen"});
    ASSERT_EQ(sheet.action, Action::Export) << sheet.error;
    EXPECT_EQ(sheet.sheetRequest->scheme, DocumentScheme::Greyscale);
    // Without the option a sheet is in colour, just like a single picture. The scheme belongs to
    // the sheet's request as a whole, which is why the line below refuses it for a single figure
    // of the list.
    EXPECT_EQ(ParseCommandLine({"--liste", "l.txt", "--blatt", "b.pdf"}).sheetRequest->scheme, DocumentScheme::Colour);
    // The sheet's option, not a line's.
    EXPECT_EQ(ParseSheetLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--graustufen"}).action, Action::Error);
    EXPECT_NE(HelpText().find("--graustufen"), std::string::npos);
}

// --aufgaben is a request of its own: beside it, --blatt is the exercise
// sheet, and only the exercises' options are accepted.
TEST(CommandLineExercises, TheRequestArrivesInBothLanguages) {
    const CommandLine german = ParseCommandLine({"--aufgaben", "sigmaregeln", "--anzahl", "20", "--seed", "7", "--varianten", "3",
                                                 "--blatt", "a.pdf", "--loesungen", "l.PDF", "--moodle", "q.xml"});
    ASSERT_EQ(german.action, Action::Export) << german.error;
    ASSERT_TRUE(german.exerciseRequest);
    // The word --blatt appears in two kinds of request. Beside --aufgaben its file goes into the
    // exercise request and the sheet request stays empty, so no list is asked for.
    EXPECT_FALSE(german.sheetRequest);
    // The fields are theme, number of tasks, number of variants, seed, then the paths of the
    // sheet, the solutions and the quiz file. The path l.PDF is kept as typed, and its ending is
    // accepted in capitals.
    EXPECT_EQ(*german.exerciseRequest, (ExerciseRequest{ExerciseTheme::Sigma, 20, 3, 7u, "a.pdf", "l.PDF", "q.xml"}));
    const CommandLine english = ParseCommandLine({"--exercises", "sigma-rules", "--count=20", "--seed", "7", "--variants", "3",
                                                  "--sheet", "a.pdf", "--solutions", "l.PDF", "--moodle", "q.xml", "--language", "en"});
    ASSERT_EQ(english.action, Action::Export) << english.error;
    EXPECT_EQ(*english.exerciseRequest, *german.exerciseRequest);
    EXPECT_EQ(english.language, Language::English);
    // Defaults: ten tasks, one group, the clock's seed; the quiz file alone is enough.
    const CommandLine quiz = ParseCommandLine({"--aufgaben", "binomial", "--moodle", "q.xml"});
    ASSERT_EQ(quiz.action, Action::Export) << quiz.error;
    // A path that was not given stays empty, which means that this file is not wanted. The seed
    // stays without a value instead of becoming 0, because 0 could also have been asked for.
    EXPECT_EQ(*quiz.exerciseRequest, (ExerciseRequest{ExerciseTheme::Binomial, 10, 1, std::nullopt, "", "", "q.xml"}));
}

TEST(CommandLineExercises, EveryMistakeIsOneLineNamingIt) {
    // At least one of the three output files is needed, and each has to carry its own ending. The
    // number rows try 0 and 51 around the range 1 to 50, and 7 just above the range 1 to 6.
    // --loesungen alone is answered with both uses it has, beside a list with its sheet or beside
    // --aufgaben, while --anzahl belongs to the exercises only.
    const struct {
        std::vector<std::string> words;
        const char* problem;
    } cases[] = {
        {{"--aufgaben", "wuerfel", "--blatt", "a.pdf"}, "„wuerfel“ ist kein Thema für --aufgaben (binomial, sigma, normal oder simulation)."},
        {{"--aufgaben", "binomial"}, "Die Option „--aufgaben“ braucht --blatt, --loesungen oder --moodle."},
        {{"--aufgaben", "binomial", "--anzahl", "0", "--blatt", "a.pdf"}, "„0“ ist keine Anzahl für --anzahl (ganze Zahl von 1 bis 50)."},
        {{"--aufgaben", "binomial", "--anzahl", "51", "--blatt", "a.pdf"}, "„51“ ist keine Anzahl für --anzahl (ganze Zahl von 1 bis 50)."},
        {{"--aufgaben", "binomial", "--varianten", "7", "--blatt", "a.pdf"}, "„7“ ist keine Zahl für --varianten (ganze Zahl von 1 bis 6)."},
        {{"--aufgaben", "binomial", "--blatt", "a.png"}, "--blatt: „a.png“ ist kein Name einer PDF-Datei (Endung .pdf)."},
        {{"--aufgaben", "binomial", "--loesungen", "l"}, "--loesungen: „l“ ist kein Name einer PDF-Datei (Endung .pdf)."},
        {{"--aufgaben", "binomial", "--moodle", "q.pdf"}, "--moodle: „q.pdf“ ist kein Name einer XML-Datei (Endung .xml)."},
        {{"--aufgaben", "binomial", "--blatt", "a.pdf", "--liste", "l.txt"}, "Die Option „--liste“ gilt nicht zusammen mit --aufgaben."},
        {{"--aufgaben", "binomial", "--blatt", "a.pdf", "--n", "40"}, "Die Option „--n“ gilt nicht zusammen mit --aufgaben."},
        {{"--loesungen", "l.pdf"}, "Die Option „--loesungen“ gilt nur zusammen mit --liste und --blatt oder mit --aufgaben."},
        {{"--anzahl", "5"}, "Die Option „--anzahl“ gilt nur zusammen mit --aufgaben."},
    };
    for (const auto& t : cases) {
        const CommandLine c = ParseCommandLine(t.words);
        EXPECT_EQ(c.action, Action::Error) << t.problem;
        // The table holds only the middle of each message; the name in front and the help at the
        // end are added here and the result compared whole. A change to that frame in the parser
        // therefore fails in all rows at once.
        EXPECT_EQ(c.error, std::string("zenoval: ") + t.problem + " (Hilfe: zenoval --help)");
    }
}
