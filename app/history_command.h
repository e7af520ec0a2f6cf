#pragma once

#include "app/command_line.h"

namespace virav {

// "virav history": prints the report of the history file, and writes it as a page or the sittings as CSV where
// asked. Returns the exit status: 0, or 1 when the file cannot be read or an output cannot be written.
int RunHistoryCommand(const CommandLine& line);

}  // namespace virav
