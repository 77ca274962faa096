#pragma once
// The messages of the command line: texts of the context "CommandLine" in
// the program's language (Tr), their %1 ... filled.
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/Language.h"

namespace zenoval::commandline {

inline std::string T(const char* id, std::initializer_list<std::string_view> args = {}) {
    return Filled(Tr("CommandLine", id), args);
}

}  // namespace zenoval::commandline
