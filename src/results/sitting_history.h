#pragma once

#include <string>

#include "platform/history_port.h"
#include "windows/session.h"

namespace virav {

// Hands the test just marked to the session's history, with the figures the result window shows. When the
// history cannot keep it, one message says why once the result is on the screen; the candidate carries on.
void KeepSitting(Session& session);

// The message for a sitting the history could not keep; empty for one it kept.
std::string HistoryFailureMessage(HistorySave outcome);

}  // namespace virav
