#pragma once
// Texts of the eight events as both probability dialogs and the result lines
// of their windows draw them.
#include <QString>

#include "ProbabilityEvents.h"

namespace zenoval {

class Canvas;

// The formula of a choice in its formula box (at 25, 6; black, 12 pt bold).
void DrawEventFormula(Canvas& canvas, int choice);

// The result line "P(H ~£ 16) = 0,1341" of an event with its bounds and value text.
QString EventResultLine(const ProbabilityEvent& e, std::int32_t lower, std::int32_t upper, const QString& value);

// An event's formula for assistive tools: as plain text, "P(H ≤ k)", and as
// a German reader says it, "P von H kleiner gleich k" (for an accessible
// name and description of the event's choice).
QString EventPlainFormula(int choice);
QString EventSpokenFormula(int choice);

}  // namespace zenoval
