#pragma once

#include "windows/session.h"

namespace virav {

// "End" of the result window: the marked test is gone. The record is cleared, the exam window with its
// dialogs and the result window close, and the selection dialog opens afresh for the next test. The
// references window, its paging dialog and the figure window stay until the candidate closes them.
void EndTest(Session& session);

}  // namespace virav
