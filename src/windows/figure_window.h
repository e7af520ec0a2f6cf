#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Form4, "Figure": shows one figure at its own size; modeless, and never hidden by the program.
std::unique_ptr<WindowBehaviour> MakeFigureWindow(Session& session);

}  // namespace virav
