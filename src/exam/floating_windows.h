#pragma once

#include "windows/session.h"

namespace virav {

// Brings the figure window and then the finish-confirmation dialog to the top of the window stack, so that
// an open figure or confirmation stays above the exam window while the candidate works in it. A hidden window
// stays hidden; one not yet created is created hidden.
void RaiseFloatingWindows(Session& session);

}  // namespace virav
