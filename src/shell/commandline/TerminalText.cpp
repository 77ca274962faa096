/*
 * Decodes text byte by byte and rewrites what could steer a terminal as visible escapes. Both
 * outer routes end in EscapedForTerminal: QuotedUserText escapes and then adds the quotes,
 * TerminalLine first drops the isolates and then escapes.
 */
#include "TerminalText.h"

#include <cstdio>
#include <cstring>

#include "toolkit/Language.h"

namespace zenoval {


std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    auto hex = [&](const char* form, unsigned value) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, form, value);
        out += buffer;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c == '\r') out += "\\r";
            else if (c < 0x20 || c == 0x7F) hex("\\x%02X", c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One UTF-8 sequence: its length, its code point, and whether it is sound.
        // F5 to FF never begin a sequence.
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        char32_t cp = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
        bool sound = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; sound && k < length; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            sound = (t & 0xC0) == 0x80;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (sound) {
            // Refuses overlong forms (E0 80 80 decodes to 0, which needs one byte, not three),
            // surrogates and values past 10FFFF.
            const std::size_t needed = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
            sound = needed == length && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        // Only the lead byte is consumed, so the bytes after it are examined afresh: C3 41 gives
        // \xC3 and then A.
        if (!sound) {
            hex("\\x%02X", c);
            ++i;
            continue;
        }
        const bool control = (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
                             (cp >= 0x2066 && cp <= 0x2069);
        if (control) hex("\\u%04X", static_cast<unsigned>(cp));
        else out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string QuotedUserText(std::string_view text) {
    return Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "„%1“"), {EscapedForTerminal(text)});
}

std::string WithoutIsolates(std::string text) {
    for (const char* isolate : {"\u2068", "\u2069"})
        for (std::size_t at; (at = text.find(isolate)) != std::string::npos;) text.erase(at, std::strlen(isolate));
    return text;
}

std::string TerminalLine(std::string_view message) {
    return EscapedForTerminal(WithoutIsolates(std::string(message)));
}

}  // namespace zenoval
