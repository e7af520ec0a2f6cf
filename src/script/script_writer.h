#pragma once

#include <string>
#include <string_view>

#include "script/script_command.h"

namespace virav {

// A text of choose, select or type (Windows-1252 bytes) as a script writes it: UTF-8, bare where the bare
// text reads back the same, otherwise in double quotes with escapes.
std::string ScriptText(std::string_view windows1252);

// One command as a script line (without the line end) that ParseScriptLine reads back as the same command.
std::string WriteScriptLine(const ScriptCommand& command);

}  // namespace virav
