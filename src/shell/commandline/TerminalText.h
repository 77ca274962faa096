#pragma once
// Text made safe for a terminal line: user text escaped and quoted, messages
// without the directional isolates the windows put round user text.
#include <string>
#include <string_view>

namespace zenoval {

// User text made safe for one terminal line: control characters (also a
// newline), escape sequences, C1 controls, bidirectional embeddings and
// isolates, and bytes that are no UTF-8 are written as \n, \t, \r, \xHH or
// \uHHHH; everything else stays as it is.
std::string EscapedForTerminal(std::string_view text);
// User text quoted in a terminal line: „…“, escaped as above. A terminal
// shows the isolates the windows put round user text (U+2068 … U+2069) as
// nothing at best and as stray bytes in a log, so a terminal line has none.
std::string QuotedUserText(std::string_view text);
// A message without the directional isolates its quoting put in (user text
// in it is escaped first, so that every isolate left is one of those).
std::string WithoutIsolates(std::string text);
// A message for the terminal, as the windows word it: without isolates and
// with everything else escaped as by EscapedForTerminal.
std::string TerminalLine(std::string_view message);

}  // namespace zenoval
