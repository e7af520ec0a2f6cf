#pragma once

#include "platform/session.h"
#include "platform/ui_event.h"

namespace virav {

// The test windows are worked with the mouse alone: any key brings the message that the keyboard is disabled,
// and a key pressed with Ctrl alone held also brings up the "Copy not allowed" notice. The key event itself
// is not altered.
void LockKeyboard(Session& session, const UiEvent& keyDown);

}  // namespace virav
