#include "headless/target_lookup.h"

#include "script/script_error.h"

namespace virav {

Window& LoadedWindow(WindowSystem& windows, const ScriptTarget& target) {
    if (!windows.IsRegistered(target.window)) {
        throw ScriptError("there is no window " + target.window);
    }
    Window* window = windows.FindLoaded(target.window);
    if (window == nullptr) {
        throw ScriptError(target.Name() + " cannot be used: the window " + target.window + " is not loaded");
    }
    return *window;
}

Control& TargetControl(Window& window, const ScriptTarget& target) {
    Control* control = window.Find(target.control);
    if (control == nullptr) {
        throw ScriptError("the window " + target.window + " has no control " + target.control);
    }
    return *control;
}

void RequireUsable(const Window& window, const Control* control, const ScriptTarget& target) {
    if (!window.visible) {
        throw ScriptError(target.Name() + " cannot be used: the window " + target.window + " is not visible");
    }
    if (control != nullptr && !control->visible) {
        throw ScriptError(target.Name() + " cannot be used: it is not visible");
    }
    if (control != nullptr && !control->enabled) {
        throw ScriptError(target.Name() + " cannot be used: it is disabled");
    }
}

}  // namespace virav
