#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Form5: the blue window that covers the desktop behind the program's windows.
std::unique_ptr<WindowBehaviour> MakeBackdropWindow(Session& session);

// Puts the backdrop at the top left corner of the screen, as large as the screen, and makes it visible. The
// screen size is taken afresh each time, so a changed resolution is followed at the next placing.
void PlaceBackdrop(Session& session);

}  // namespace virav
