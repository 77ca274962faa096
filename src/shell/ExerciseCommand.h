#pragma once
// Exercise sheets from the command line: zenoval --aufgaben THEMA [--anzahl N]
// [--seed S] [--varianten V] [--blatt A.pdf] [--loesungen L.pdf]
// [--moodle Q.xml]. The tasks come from the core's templates; their figures
// from the modules' figure faces; every page goes through the document writer.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "CommandLine.h"
#include "export/DocumentWriter.h"
#include "exercises/Exercises.h"

namespace zenoval {

class ModuleFigures;

// The figure face that draws a task's figure: a binomial graph on axes fitted
// to its numbers, a normal graph with its bounds' k values where they are not
// the task's answer; the result hidden unless `solved` (the solutions).
std::shared_ptr<const ModuleFigures> ExerciseFigures(const ExerciseFigure& figure, bool solved);

// The pages of a group's tasks (solutions: with each part's solution and the
// figures' results). The title names the theme, the group and the seed.
std::vector<DocumentPage> ExercisePages(const ExerciseSet& set, bool solutions, int variants);

// A task's figure as PNG bytes for the quiz file (empty: none, or one that
// stands on the solutions alone).
QByteArray ExercisePng(const Exercise& exercise);

// Makes the groups and writes the files asked for. Needs a QApplication on
// the offscreen platform. Returns 0 written, 1 a file could not be written
// (a line on stderr in the program's language).
int RunExercises(const ExerciseRequest& request);

}  // namespace zenoval
