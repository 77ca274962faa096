#pragma once
// What the program was asked for on its command line. Plain code without Qt,
// read before any window or display exists, so that --help, --version, a
// mistyped option and an export work without a display. The pieces live in
// shell/commandline/ (the library zenoval_command_line); this header brings
// them all.
#include "commandline/Display.h"
#include "commandline/HelpText.h"
#include "commandline/Options.h"
#include "commandline/ParseCommandLine.h"
#include "commandline/Requests.h"
#include "commandline/SheetLine.h"
#include "commandline/TerminalText.h"
