#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Dialog4: the five-minute warning, shown once by the countdown; "OK" hides it. Modeless: the clock runs on.
std::unique_ptr<WindowBehaviour> MakeWarningDialog(Session& session);

}  // namespace virav
