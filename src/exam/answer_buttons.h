#pragma once

#include "platform/session.h"
#include "platform/window_model.h"

namespace virav {

// A click on the answer button of box `letter` ("a".."d"): records that box as the answer to the question on
// show, or clears the answer it already has. Answering a tagged question removes its tag.
void AnswerButtonClicked(Session& session, Window& examWindow, char letter);

// Shows a question-number box untagged: black, not bold, its plain number; the tag state becomes 8.
void ClearTag(TestRecord& record, Window& examWindow, Int16 slot);

// Only slots 0..75 can hold a tag; a slot above that counts as not tagged.
bool IsTagged(const TestRecord& record, Int16 slot);

}  // namespace virav
