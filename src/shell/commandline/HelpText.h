#pragma once
// The texts of --help and --version, in the program's language.
#include <string>

namespace zenoval {

std::string HelpText();
std::string VersionText();
// The program's version number ("4.0").
const char* ProgramVersion();

}  // namespace zenoval
