#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// A click on the answer button of box `letter` ("a".."d"): records that box as the answer to the question on
// show, or clears the answer it already has. Answering a tagged question removes its tag.
void AnswerButtonClicked(Session& session, Window& examWindow, char letter);

}  // namespace virav
