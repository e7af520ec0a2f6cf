#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Dialog2: Finish found a tagged question. "Cancel all Tags" takes every tag off (the candidate then clicks
// Finish again); "Revert to test" only closes the dialog. Modeless.
std::unique_ptr<WindowBehaviour> MakeTagsDialog(Session& session);

}  // namespace virav
