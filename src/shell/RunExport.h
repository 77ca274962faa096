#pragma once
// Writing a module's picture or table from the command line, without a window
// on the screen.
#include "CommandLine.h"

namespace zenoval {

// Carries out an export asked for with --export: builds the module's window
// offscreen with the request's values, runs a simulation to its end, and
// writes the file with the menu exports' safe writing. Needs a
// QApplication on the offscreen platform. Writes one German line to stderr
// on failure. Returns the exit status: 0 written, 1 not written.
int RunExport(const ExportRequest& request);

}  // namespace zenoval
