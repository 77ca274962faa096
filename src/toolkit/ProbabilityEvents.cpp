/*
 * Describes the events whose probability can be chosen, tests which k belong to them, words them
 * and checks the bounds typed for them. EventOf turns a choice into a table row, and the other
 * functions take that row and branch on its shape. Entered text goes through CheckEnteredBounds,
 * which parses with ParseWholeNumber and tests ranges with CheckBounds. The resulting BoundError
 * can then be worded by BoundErrorMessage. Formulas keep their markup until EventPlainText
 * replaces the comparison signs.
 */
#include "ProbabilityEvents.h"
#include "toolkit/Language.h"

#include <utility>
#include <array>
#include <charconv>

#include "Format.h"

namespace zenoval {
namespace {

// EventOf indexes by choice minus one, so the rows must stay in the order of their numbers. The
// last two columns repeat the multiples of ~s in the formula: row 7 has -2 and 2, while an event
// with one such bound uses the first column alone. The formulas are merely marked for translation
// here; EventFormula looks them up when called.
constexpr std::array<ProbabilityEvent, EventCount> Events{{
    {1, EventShape::AtMost, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~£ k)"), true, false, 0, 0},
    {2, EventShape::AtLeast, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~³ k)"), true, false, 0, 0},
    {3, EventShape::Between, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(k!1 ~£ H ~£ k!2)"), true, true, 0, 0},
    {4, EventShape::AtMost, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~£ ~m – ~s)"), false, false, -1, 0},
    {5, EventShape::AtMost, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~£ ~m + ~s)"), false, false, 1, 0},
    {6, EventShape::Between, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(~m – ~s ~£ H ~£ ~m + ~s)"), false, false, -1, 1},
    {7, EventShape::Between, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(~m – 2·~s ~£ H ~£ ~m + 2·~s)"), false, false, -2, 2},
    {8, EventShape::Between, QT_TRANSLATE_NOOP("ProbabilityEvents", "P(~m – 3·~s ~£ H ~£ ~m + 3·~s)"), false, false, -3, 3},
}};

}  // namespace

bool IsEventChoice(int choice) { return choice >= 1 && choice <= EventCount; }

// A choice outside the range falls back to the first event, so the reference is valid for any
// number: 3 gives the third row, 0 gives the first.
const ProbabilityEvent& EventOf(int choice) {
    return Events[static_cast<std::size_t>(IsEventChoice(choice) ? choice - 1 : 0)];
}

// Bounds are inclusive, and a one-sided event keeps its single bound in lower, even for AtMost.
// With lower = 16, AtMost contains 16 but not 17, and upper is ignored.
bool EventContains(const ProbabilityEvent& e, std::int32_t lower, std::int32_t upper, std::int32_t k) {
    switch (e.shape) {
        case EventShape::AtMost: return k <= lower;
        case EventShape::AtLeast: return k >= lower;
        case EventShape::Between: return lower <= k && k <= upper;
    }
    return false;
}

std::string EventFormula(const ProbabilityEvent& e) { return Tr("ProbabilityEvents", e.formula); }

std::string EventText(const ProbabilityEvent& e, const std::string& lower, const std::string& upper) {
    switch (e.shape) {
        case EventShape::AtMost: return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~£ %1)"), {lower});
        case EventShape::AtLeast: return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "P(H ~³ %1)"), {lower});
        case EventShape::Between:
            return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "P(%1 ~£ H ~£ %2)"), {lower, upper});
    }
    return {};
}

std::string EventPlainText(const ProbabilityEvent& e, const std::string& lower, const std::string& upper) {
    std::string text = EventText(e, lower, upper);
    // Replaces the markup after the bounds are filled in, so "P(H ~£ 16)" becomes "P(H ≤ 16)".
    // Searching again from the same position ends because the inserted sign does not contain the
    // markup.
    for (const auto& [markup, plain] : {std::pair<std::string, std::string>{"~£", "≤"}, {"~³", "≥"}})
        for (auto at = text.find(markup); at != std::string::npos; at = text.find(markup, at))
            text.replace(at, markup.size(), plain);
    return text;
}

bool IsUpperError(BoundError e) {
    return e == BoundError::UpperEmpty || e == BoundError::UpperNotNumber || e == BoundError::UpperRange;
}

// Reports the lower bound first, so an upper error implies a valid lower one. With n = 10 and
// lower = 4, an upper bound of 4 passes normally but fails with strictUpper. Events whose bounds
// are not entered have just their lower bound checked.
BoundError CheckBounds(const ProbabilityEvent& e, std::int32_t n, std::int32_t lower, std::int32_t upper,
                       bool strictUpper) {
    if (lower < 0 || lower > n) return BoundError::LowerRange;
    if (e.shape != EventShape::Between || !e.entered) return BoundError::None;
    if (upper < lower || (strictUpper && upper == lower) || upper > n) return BoundError::UpperRange;
    return BoundError::None;
}

std::optional<std::int32_t> ParseWholeNumber(const std::string& field) {
    const std::string text = TrimmedField(field);
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand.
    if (first != last && *first == '+') ++first;
    if (first != last && first != text.data() && *first == '-') return std::nullopt;  // "+-4" is no number
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole field must be used up: "12a" stops early, and 3000000000 does not fit 32 bits, so
    // both give no value. "-3" does parse and is left to the range check.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

BoundError CheckEnteredBounds(const ProbabilityEvent& e, std::int32_t n, const std::string& lowerText,
                              const std::string& upperText, std::int32_t& lower, std::int32_t& upper,
                              bool strictUpper) {
    if (TrimmedField(lowerText).empty()) return BoundError::LowerEmpty;
    const auto l = ParseWholeNumber(lowerText);
    if (!l) return BoundError::LowerNotNumber;
    // Written before the range check, so the caller receives the parsed number even when it is out
    // of range. The upper output stays untouched until its own text has parsed.
    lower = *l;
    // The 0 stands in for an upper bound not read yet. With lower = 5 it can produce UpperRange,
    // which is why no result but LowerRange counts here.
    if (CheckBounds(e, n, lower, 0) == BoundError::LowerRange) return BoundError::LowerRange;
    if (e.shape != EventShape::Between || !e.entered) return BoundError::None;
    if (TrimmedField(upperText).empty()) return BoundError::UpperEmpty;
    const auto u = ParseWholeNumber(upperText);
    if (!u) return BoundError::UpperNotNumber;
    upper = *u;
    return CheckBounds(e, n, lower, upper, strictUpper);
}

std::string BoundErrorMessage(BoundError e, const std::string& fieldText, const ProbabilityEvent& event,
                              std::int32_t n, std::int32_t lower, bool strictUpper) {
    // The name of the bound and its range: k in 0..n for a single bound, k1 in
    // 0..n and k2 from k1 (above it with strictUpper) to n for two.
    const bool two = event.shape == EventShape::Between;
    // The largest allowed value for either bound, passed to both kinds of range message.
    const std::string top = std::to_string(n);
    switch (e) {
        case BoundError::None: return {};
        case BoundError::LowerEmpty:
        case BoundError::UpperEmpty: return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "Das Eingabefeld darf nicht leer sein."));
        case BoundError::LowerNotNumber:
        case BoundError::UpperNotNumber: return NotAWholeNumberMessage(fieldText);
        case BoundError::LowerRange:
            return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "Die untere Grenze ist nicht im erlaubten Bereich."),
                      {two ? "k₁" : "k", "0", top});
        case BoundError::UpperRange:
            // Above a lower bound that is already n no upper one fits: the
            // lower bound is what must change.
            if (strictUpper && lower >= n)
                return Tr("ProbabilityEvents.NoRoomAbove",
                          QT_TRANSLATE_NOOP("ProbabilityEvents.NoRoomAbove", "Die obere Grenze ist nicht im erlaubten Bereich."),
                          {"k₂", "k₁", std::to_string(lower), top});
            // Passes the smallest upper bound that would be accepted: with lower = 4 that is 4, or
            // 5 under strictUpper.
            return Tr("ProbabilityEvents", QT_TRANSLATE_NOOP("ProbabilityEvents", "Die obere Grenze ist nicht im erlaubten Bereich."),
                      {"k₂", std::to_string(strictUpper ? lower + 1 : lower), top});
    }
    return {};
}

}  // namespace zenoval
