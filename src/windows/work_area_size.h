#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// Reads the desktop's work-area width into WorkAreaWidth; on a desktop exactly 800 pixels wide the window
// takes all of it (maximised), elsewhere it stands at its designed size in the middle of the screen.
void SizeToWorkArea(Session& session, Window& window, int width, int height);

}  // namespace virav
