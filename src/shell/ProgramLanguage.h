#pragma once
// The language the program speaks: chosen at start from --sprache, the choice
// remembered from the start window's "Optionen → Sprache", or the locale;
// German is the program's own language, every other comes from a translation
// built into the program (":/i18n/zenoval_xx.qm").
#include <optional>
#include <QString>

#include "toolkit/Language.h"

namespace zenoval {

// The language remembered from "Optionen → Sprache", if any.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

// The language to speak: the command line's, else the remembered one, else
// the locale's (LC_ALL, LC_MESSAGES, LANG).
Language StartLanguage(std::optional<Language> commandLine);

// Makes `language` the program's: its translation for the program's texts
// (also those of the code without Qt) and its decimal separator. Works before the QApplication exists; the translations
// reach Qt's tr() once InstallLanguage is called with an application.
void UseProgramLanguage(Language language);
// Hands the chosen translations to the running QApplication (again after a
// change of language).
void InstallLanguage();

}  // namespace zenoval
