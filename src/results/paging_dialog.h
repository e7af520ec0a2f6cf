#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// Dialog6: "Page Up" and "Page Down" beside the references window move it 400 twips up or down.
std::unique_ptr<WindowBehaviour> MakePagingDialog(Session& session);

// Puts the dialog's left edge at the references window's right edge and shows it with both buttons.
void PlacePagingDialog(Session& session, const Window& references);

// What closing the references window leaves of the dialog: the dialog stays, its buttons go.
void HidePagingButtons(Session& session);

}  // namespace virav
