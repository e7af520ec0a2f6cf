#pragma once

#include "platform/window_system.h"
#include "script/script_command.h"

namespace virav {

// The window a target names; a window that does not exist or is not loaded is a ScriptError.
Window& LoadedWindow(WindowSystem& windows, const ScriptTarget& target);
// The control a target names on its loaded window; an unknown control is a ScriptError.
Control& TargetControl(Window& window, const ScriptTarget& target);
// A candidate can only work a control that is visible and enabled on a visible window; `control` is null
// for the window itself.
void RequireUsable(const Window& window, const Control* control, const ScriptTarget& target);

}  // namespace virav
