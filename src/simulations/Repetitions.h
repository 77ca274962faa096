#pragma once
// The number of repetitions (wheel turns, Galton balls) that both start-values
// dialogs ask for: 10..10000, checked as typed.
#include <cstdint>
#include <optional>
#include <string>

namespace zenoval {

inline constexpr std::int32_t MinRepetitions = 10;
inline constexpr std::int32_t MaxRepetitions = 10000;

// A number of repetitions a window may run with.
bool RepetitionsValid(std::int32_t N);

// The check of the field's text. A whole number is stored at once, also when
// it is out of range; more digits than a whole number holds are out of range
// and never stored; anything else (pasted) is no number.
enum class RepetitionsCheck { Passed, Empty, OutOfRange, NotANumber };
struct RepetitionsCheckResult {
    RepetitionsCheck result = RepetitionsCheck::Empty;
    std::optional<std::int32_t> stored;  // what goes into Repetitions
};
RepetitionsCheckResult CheckRepetitions(const std::string& text);
// The German message of a failed check (empty when it passed); text is the field's.
std::string RepetitionsCheckMessage(RepetitionsCheck c, const std::string& text);

// What a start-values dialog hands back: the settings as its controls left
// them (scroll bars and switches take effect when moved, also when the dialog
// is then cancelled) and the number of repetitions that passed the check, or
// nothing when the dialog was cancelled or no number passed.
template <class Settings>
struct StartAnswer {
    Settings settings;
    std::optional<std::int32_t> repetitions;
};

}  // namespace zenoval
