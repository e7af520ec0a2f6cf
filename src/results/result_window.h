#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Form2, the result statistics window: the marked test 27 questions a page, its score and verdict.
std::unique_ptr<WindowBehaviour> MakeResultWindow(Session& session);

}  // namespace virav
