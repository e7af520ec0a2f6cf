#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Form1, the window a test is sat in.
std::unique_ptr<WindowBehaviour> MakeExamWindow(Session& session);

// The hand-over after a test has been drawn: loads the exam window (whose load step reads the selection
// dialog's test list), shows it and unloads the selection dialog. When the load step fails the half-loaded
// window is unloaded again, the question texts it read are cleared and the error goes on to the caller; the
// dialog then stays.
void OpenExamWindow(Session& session);

}  // namespace virav
