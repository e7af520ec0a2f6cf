#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

// The two small dialogs that hold Finish back share one design and one way of working: "Are you sure?" in
// dark red over the message box Text1; OKButton does what the dialog offers, CancelButton "Revert to test"
// only closes it. Modeless: the test goes on behind them.
std::unique_ptr<WindowBehaviour> MakeConfirmationDialog(Session& session, std::string caption,
                                                        std::string okCaption,
                                                        std::function<void(Session&)> onOk);

}  // namespace virav
