/*
 * Turns the typed text of a repetitions field into a result code with a number to store, and that
 * code into a German message. The check trims before it parses, and the message quotes the same
 * limits that RepetitionsValid tests.
 */
#include "Repetitions.h"
#include "toolkit/Language.h"

#include <algorithm>

#include "toolkit/Format.h"
#include "toolkit/ProbabilityEvents.h"

namespace zenoval {

bool RepetitionsValid(std::int32_t N) { return N >= MinRepetitions && N <= MaxRepetitions; }

RepetitionsCheckResult CheckRepetitions(const std::string& field) {
    const std::string text = TrimmedField(field);
    if (text.empty()) return {RepetitionsCheck::Empty, std::nullopt};
    const std::optional<std::int32_t> n = ParseWholeNumber(text);
    if (!n) {
        // Only digits that still gave no number are too many for 32 bits: "99999999999" is
        // OutOfRange, while "12a" is NotANumber.
        const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        return {digits ? RepetitionsCheck::OutOfRange : RepetitionsCheck::NotANumber, std::nullopt};
    }
    // The number goes back with the failure, so 5 is OutOfRange yet stored.
    if (!RepetitionsValid(*n)) return {RepetitionsCheck::OutOfRange, n};
    return {RepetitionsCheck::Passed, n};
}

std::string RepetitionsCheckMessage(RepetitionsCheck c, const std::string& text) {
    switch (c) {
        case RepetitionsCheck::Passed: return {};
        case RepetitionsCheck::Empty: return Tr("Repetitions", QT_TRANSLATE_NOOP("Repetitions", "Das Eingabefeld darf nicht leer sein."));
        case RepetitionsCheck::OutOfRange: return Tr("Repetitions", QT_TRANSLATE_NOOP("Repetitions", "Die Anzahl der Versuche ist nicht im erlaubten Bereich."),
                      {std::to_string(MinRepetitions), std::to_string(MaxRepetitions)});
        case RepetitionsCheck::NotANumber: return NotAWholeNumberMessage(text);
    }
    return {};
}

}  // namespace zenoval
