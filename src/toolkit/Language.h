#pragma once
// The language the program speaks, for the code without Qt: its texts are
// written in German, which is their message id, and marked for the
// translation tools with QT_TRANSLATE_NOOP; Tr looks a text up in the
// translation the program has chosen, and Filled puts arguments into its
// placeholders %1 ... %9. Without a chosen translation every text is German.
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zenoval {

enum class Language { German, English };

// The language's code ("de", "en") and the language of a code; nothing else
// than "de…" and "en…" is known.
const char* LanguageCode(Language language);
bool LanguageOfCode(std::string_view code, Language& language);

// The language of the locale's variables (LC_ALL, LC_MESSAGES, LANG, in the
// order the C library reads them): German for "de…", German for the neutral
// "C"/"POSIX" locale or none (German is the program's own language), English
// for every other.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// A translation: the text for a German message id in its context, or an
// empty text where it has none.
using Translation = std::string (*)(const char* context, const char* id);

// The program's language and its translation, chosen once at start (as a
// locale is) before any text is made.
void UseLanguage(Language language, Translation translation);
Language CurrentLanguage();

// The message `id` of `context` in the program's language; with arguments,
// its %1 ... %9 filled by them in their order.
std::string Tr(const char* context, const char* id);
std::string Tr(const char* context, const char* id, std::initializer_list<std::string_view> args);
// `text` with %1 ... %9 replaced by the arguments in their order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> args);

// The decimal separator of the program's language: ',' in German, '.' in English.
char DecimalSeparator();

}  // namespace zenoval
