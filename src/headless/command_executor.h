#pragma once

#include "headless/script_output.h"
#include "script/script_command.h"
#include "windows/session.h"

namespace virav {

// Carries out one command as a candidate's action (or a look at the state). A command that names nothing
// known, or asks for what a candidate could not do, is a ScriptError and changes nothing; errors of the
// event handlers themselves pass through unchanged.
void ExecuteCommand(Session& session, ScriptOutput& output, const ScriptCommand& command);

}  // namespace virav
