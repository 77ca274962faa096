#pragma once
// The command line read into values: the options' words checked against the
// option table, their values against the modules' rules.
#include <optional>
#include <string>
#include <vector>

#include "Requests.h"

namespace zenoval {

// args: the words after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The language --sprache (or --language) asks for, read before the rest of
// the command line so that its messages are in that language; nothing when
// none or no known one is given.
std::optional<Language> LanguageOfArguments(const std::vector<std::string>& args);

}  // namespace zenoval
