/*
 * Holds the program's one language and translation and answers text lookups from them. UseLanguage
 * replaces both together, and later calls of Tr and DecimalSeparator follow the new choice; texts
 * already made stay as they are.
 */
#include "Language.h"

#include <vector>

namespace zenoval {
namespace {

struct Chosen {
    Language language = Language::German;
    Translation translation = nullptr;
};
Chosen& Current() {
    static Chosen chosen;
    return chosen;
}

}  // namespace

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

bool LanguageOfCode(std::string_view code, Language& language) {
    if (code.substr(0, 2) == "de") {
        language = Language::German;
        return true;
    }
    if (code.substr(0, 2) == "en") {
        language = Language::English;
        return true;
    }
    // An unknown code leaves the caller's language untouched.
    return false;
}

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* chosen = nullptr;
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) {
            chosen = v;
            break;
        }
    if (!chosen) return Language::German;
    const std::string_view name(chosen);
    if (name == "C" || name == "POSIX" || name.substr(0, 2) == "C." || name.substr(0, 2) == "de")
        return Language::German;
    return Language::English;
}

void UseLanguage(Language language, Translation translation) { Current() = Chosen{language, translation}; }

Language CurrentLanguage() { return Current().language; }

std::string Tr(const char* context, const char* id) {
    if (Current().translation) {
        std::string text = Current().translation(context, id);
        // An empty result means no translation, so the German id itself is shown.
        if (!text.empty()) return text;
    }
    return id;
}

std::string Tr(const char* context, const char* id, std::initializer_list<std::string_view> args) {
    // Filled after the lookup, so a translation may place %1 and %2 in another order.
    return Filled(Tr(context, id), args);
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder without an argument stays as written: "%3" with two arguments remains
            // "%3". Only one digit is read, so "%12" is the first argument followed by "2".
            // Inserted text is not scanned again.
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

char DecimalSeparator() { return Current().language == Language::English ? '.' : ','; }

}  // namespace zenoval
