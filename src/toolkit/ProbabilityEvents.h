#pragma once
// The eight events for the number of hits H that both probability dialogs
// offer, numbered alike: what each one covers, the formula its box shows,
// which bound fields it needs, and the text of the result line.
#include <cstdint>
#include <optional>
#include <string>

namespace zenoval {

inline constexpr int EventCount = 8;

enum class EventShape { AtMost, AtLeast, Between };  // H <= k1, H >= k1, k1 <= H <= k2

struct ProbabilityEvent {
    int choice;             // 1..8
    EventShape shape;
    const char* formula;    // markup of its formula box (UTF-8), the German message id
    bool entered;           // 1..3: the user types the bounds; 4..8: derived from mu and sigma
    bool upperField;        // the upper (right) bound field is shown
    int sigmaLower;         // derived events: the multiples m of sigma in mu + m sigma
    int sigmaUpper;         //   (lower bound, upper bound; 0 where unused)
};

bool IsEventChoice(int choice);
// The event of a choice 1..8; any other number gives the first.
const ProbabilityEvent& EventOf(int choice);

// Whether k lies in the event with the bounds lower (k1) and upper (k2).
bool EventContains(const ProbabilityEvent& e, std::int32_t lower, std::int32_t upper, std::int32_t k);
inline bool EventContains(int choice, std::int32_t lower, std::int32_t upper, std::int32_t k) {
    return IsEventChoice(choice) && EventContains(EventOf(choice), lower, upper, k);
}

// The markup of the event's formula box in the program's language: the random
// variable is H in German and X in English.
std::string EventFormula(const ProbabilityEvent& e);
// The left part of the result line, "P(H ~£ 16)" or "P(17 ~£ H ~£ 23)", with
// the bounds written as given.
std::string EventText(const ProbabilityEvent& e, const std::string& lower, const std::string& upper);
// The same in plain Unicode, "P(H ≤ 16)", for a table.
std::string EventPlainText(const ProbabilityEvent& e, const std::string& lower, const std::string& upper);
// The x position of the result line in its box: events with one bound, events with two.
inline int ResultLineX(const ProbabilityEvent& e, int oneBound, int twoBounds) {
    return e.shape == EventShape::Between ? twoBounds : oneBound;
}

// The checks of OK for the entered bounds, in their order; the first failure counts.
enum class BoundError { None, LowerEmpty, LowerNotNumber, LowerRange, UpperEmpty, UpperNotNumber, UpperRange };
bool IsUpperError(BoundError e);

// The range check over 0..n. The upper bound of a two-bound event must not lie
// below the lower one, or with strictUpper not on it either.
BoundError CheckBounds(const ProbabilityEvent& e, std::int32_t n, std::int32_t lower, std::int32_t upper,
                       bool strictUpper = false);

// A 32-bit whole number (an optional leading "+"), or nothing.
std::optional<std::int32_t> ParseWholeNumber(const std::string& text);

// Checks the bound texts of an entered event and writes the bounds the way
// the dialogs do: a number out of range is written before it is rejected; a
// text that is no 32-bit whole number is never written.
BoundError CheckEnteredBounds(const ProbabilityEvent& e, std::int32_t n, const std::string& lowerText,
                              const std::string& upperText, std::int32_t& lower, std::int32_t& upper,
                              bool strictUpper = false);

// The message of a failed check (UTF-8) in the program's language; fieldText
// is the text of the field it concerns. The English one names the bound and
// its range, from n, the accepted lower bound and strictUpper.
std::string BoundErrorMessage(BoundError e, const std::string& fieldText, const ProbabilityEvent& event,
                              std::int32_t n, std::int32_t lower, bool strictUpper = false);

}  // namespace zenoval
