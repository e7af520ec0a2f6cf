#pragma once

#include "windows/session.h"

namespace virav {

// Registers the behaviour of every window of the program with the session's window system.
void RegisterWindows(Session& session);

// Opens the test selection dialog, where every test begins; its load places the backdrop behind it.
void StartProgram(Session& session);

}  // namespace virav
