#pragma once

#include <functional>
#include <istream>

#include "headless/script_output.h"
#include "windows/session.h"

namespace virav {

// Exit statuses of a scripted run.
inline constexpr int kScriptFinished = 0;  // the script ran to its end, or the program ended
inline constexpr int kProgramFault = 1;    // an event handler let an error escape
inline constexpr int kScriptRejected = 2;  // a line named nothing known or asked for the impossible

// Starts the program with `startProgram` on a session whose windows are registered, then runs the script one
// line at a time, writing the window notices after start-up and after every command. Stops at the end of the
// script, when the program ends ({"end": REASON}) or at the first error ({"error": TEXT}); returns the exit
// status.
int RunScript(Session& session, ScriptOutput& output, const std::function<void(Session&)>& startProgram,
              std::istream& script);

}  // namespace virav
