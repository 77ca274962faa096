#pragma once
// The language the program speaks: chosen at start from --sprache, the choice
// remembered from the start window's "Optionen → Sprache", or the locale;
// German is the program's own language, every other comes from a translation
// built into the program (":/i18n/zenoval_xx.qm").
#include <optional>
#include <QString>

#include "toolkit/Language.h"

namespace zenoval {

// Why a choice could not be kept for the next start: the settings file, and
// whether it could not be read as settings (else it could not be written).
struct SettingsFailure {
    QString file;
    bool unreadable = false;
};

// The language remembered from "Optionen → Sprache", if any.
std::optional<Language> RememberedLanguage();
// Remembers the language for the next start; what went wrong when it cannot
// be kept (the remembered one is then the one kept before).
std::optional<SettingsFailure> RememberLanguage(Language language);
// The start window's promise after a change of language: in the language
// chosen and in the one still spoken, so that a reader of either understands.
QString LanguageChangeText(Language language);
// What the start window says instead of its promise when the choice of
// `language` could not be kept: in that language, as the promise is.
QString LanguageNotKeptText(Language language, const SettingsFailure& failure);

// The high-contrast look remembered from "Optionen → Hoher Kontrast".
bool HighContrastRemembered();
// Remembers the look for the next start; what went wrong when it cannot be
// kept. The look itself is the caller's to apply.
std::optional<SettingsFailure> RememberHighContrast(bool on);
// The message, in the program's language, that the look (`on`: high
// contrast) applies to this session only.
QString ContrastNotKeptText(bool on, const SettingsFailure& failure);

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
