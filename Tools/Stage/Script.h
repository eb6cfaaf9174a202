#pragma once

#include "Tools/Stage/Stage.h"

#include <iosfwd>

/// Carries out a script (Docs/Stage.md) line by line. A `StageError` names the line at which the run ended.
void runScript(Stage& stage, std::istream& script, std::ostream& output);

/// Carries out one line of a script.
void runScriptLine(Stage& stage, const std::string& line, std::ostream& output);
