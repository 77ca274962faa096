#pragma once
// The lines of a sheet's list (--liste): each the options of one figure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Requests.h"

namespace zenoval {

// One line of a sheet's list: the options of one figure as on the command
// line without --export. Action Export with exportRequest (its path empty),
// or Error with the line's problem (without "zenoval: " and the pointer to
// the help).
CommandLine ParseSheetLine(const std::vector<std::string>& words);
// A list line split into words: blanks separate them, "…" or '…' quote a
// word with blanks; nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitSheetLine(std::string_view line);

}  // namespace zenoval
