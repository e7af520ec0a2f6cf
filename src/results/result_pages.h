#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// "Next Page": page 2 (questions 28..54), or page 3 (questions 55..81) when page 2 was shown for a test of
// more than 54 questions. Questions past 81 are marked and scored but never shown.
void NextResultPage(Session& session, Window& resultWindow);

// "First Page": the row numbers 1..27 back in place and page 1 rebuilt by marking again.
void FirstResultPage(Session& session, Window& resultWindow);

}  // namespace virav
