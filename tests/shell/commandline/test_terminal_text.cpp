// User text and messages made safe for one terminal line.
#include <gtest/gtest.h>

#include <string>

#include "shell/CommandLine.h"

using namespace zenoval;
using Action = CommandLine::Action;

TEST(CommandLine, UserTextInAnErrorLineIsEscapedAndIsolated) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"plain", "plain"},
        {"zwei\nZeilen", "zwei\\nZeilen"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[31mrot\x1b[0m", "\\x1B[31mrot\\x1B[0m"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x7f", "\\x7F"},
        {"\xc2\x9b" "2J", "\\u009B2J"},                 // C1 control sequence introducer
        {"\xe2\x80\x8f" "100", "\xe2\x80\x8f" "100"},   // a right-to-left mark stays, isolated
        {"a\xe2\x81\xa9" "b\xe2\x80\xae", "a\\u2069b\\u202E"},  // a closing isolate cannot end ours early
        {"Glücksrad", "Glücksrad"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xc3", "\\xC3"},                               // cut-off sequence
        {"\xc0\xaf", "\\xC0\\xAF"},                      // overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},             // surrogate
        {"\xff\x99\x97", "\\xFF\\x99\\x97"},             // F5 to FF begin no sequence
        {"\xf5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
    };
    for (const auto& t : cases) EXPECT_EQ(EscapedForTerminal(t.text), t.shown);
    EXPECT_EQ(QuotedUserText("x\ny"), "„x\\ny“");
    // The isolates that keep user text apart in a window are invisible bytes on a terminal.
    EXPECT_EQ(WithoutIsolates("„\u2068a\u2069“ b"), "„a“ b");
    EXPECT_EQ(TerminalLine("Datei „\u2068a\tb\u2069“"), "Datei „a\\tb“");

    const CommandLine c = ParseCommandLine({"--modul", "binomial\n\x1b[2J"});
    ASSERT_EQ(c.action, Action::Error);
    EXPECT_EQ(c.error.find('\n'), std::string::npos);
    EXPECT_EQ(c.error.find('\x1b'), std::string::npos);
    EXPECT_NE(c.error.find("„binomial\\n\\x1B[2J“"), std::string::npos) << c.error;
}
