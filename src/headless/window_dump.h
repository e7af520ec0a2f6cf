#pragma once

#include <string_view>

#include "headless/json_line.h"
#include "platform/window_model.h"

namespace virav {

// The line of a window: only its name and "loaded": false when `window` is null.
JsonLine WindowDumpLine(std::string_view name, const Window* window);
// The line of one control; "control" names it as a script does ("Form1.Text7(11)").
JsonLine ControlDumpLine(std::string_view windowName, const Control& control);

const char* ControlKindName(ControlKind kind);
// [r, g, b] or the system colour's name.
std::string ColourJson(const Colour& colour);

}  // namespace virav
