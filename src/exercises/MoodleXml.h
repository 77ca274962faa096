#pragma once
// Exercises as a quiz file for a learning platform (Moodle's XML format):
// one question category per theme and group, one numerical question per
// number a part asks for, with the task's situation, its picture embedded
// in the question text, and the part's solution as general feedback.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Exercises.h"

namespace zenoval {

// The picture of a task as PNG bytes; empty for a task without one.
using ExercisePicture = std::function<std::string(const ExerciseSet& set, const Exercise& exercise)>;

// The quiz file of the groups, UTF-8.
std::string MoodleXml(const std::vector<ExerciseSet>& sets, const ExercisePicture& picture);

// Text for XML character data and attribute values: & < > " ' as entities,
// control characters XML does not allow left out.
std::string XmlEscaped(std::string_view text);
// Bytes in base64 (RFC 4648, with padding, no line breaks).
std::string Base64(std::string_view bytes);
// A number as the quiz file holds it: decimal point, no grouping, up to
// `decimals` digits after the point.
std::string MoodleNumber(long double value, int decimals);

}  // namespace zenoval
