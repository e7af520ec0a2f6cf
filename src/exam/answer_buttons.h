#pragma once

#include "platform/session.h"
#include "platform/window_model.h"

namespace virav {

// A click on the answer button of box `letter` ("a".."d"): records that box as the answer to the question on
// show, or clears the answer it already has. Answering a tagged question removes its tag.
void AnswerButtonClicked(Session& session, Window& examWindow, char letter);

}  // namespace virav
