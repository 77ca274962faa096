#pragma once
// The program's licence, in the words the About box and the version output
// show. Plain text without Qt, so that the command line can use it too.

#include "toolkit/Language.h"

namespace zenoval {

inline constexpr const char* CopyrightLine = QT_TRANSLATE_NOOP("Licence", "Copyright © 2026 Die Zenoval-Entwickler");

// One sentence naming the licence and the missing warranty.
inline constexpr const char* LicenceSentence = QT_TRANSLATE_NOOP("Licence",
    "Zenoval ist freie Software unter der GNU General Public License, Version 3 oder "
    "(nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later); es wird ohne jede "
    "Gewährleistung bereitgestellt.");

// The SPDX name of the licence, as in the metainfo.
inline constexpr const char* LicenceSpdx = "GPL-3.0-or-later";

}  // namespace zenoval
