#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Dialog5: the "Copy not allowed" notice that the keyboard lock shows for Ctrl; its OK hides it again.
std::unique_ptr<WindowBehaviour> MakeCopyNoticeDialog(Session& session);

}  // namespace virav
