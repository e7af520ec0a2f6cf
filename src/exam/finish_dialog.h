#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Dialog1: asks the candidate to confirm finishing while time is left, showing the minutes that would be
// given away. Modeless; the exam window keeps it above itself.
std::unique_ptr<WindowBehaviour> MakeFinishDialog(Session& session);

}  // namespace virav
