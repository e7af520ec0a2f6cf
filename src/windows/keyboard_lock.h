#pragma once

#include <string_view>

#include "platform/ui_event.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kKeyboardDisabledMessage = "The keyboard is currently disabled.";

// The test windows are worked with the mouse alone: any key brings the message that the keyboard is disabled,
// and a key pressed with Ctrl alone held also brings up the "Copy not allowed" notice. The key event itself
// is not altered.
void LockKeyboard(Session& session, const UiEvent& keyDown);

}  // namespace virav
