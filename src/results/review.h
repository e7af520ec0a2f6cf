#pragma once

#include "platform/window_model.h"
#include "record/record.h"
#include "windows/session.h"

namespace virav {

inline constexpr const char* kNoReferenceMessage = "There is no refference for this question.";

// A click on the area-of-knowledge box Text1(row) of the result window: fills the references window with the
// question of that row as it was displayed, the answer given, the correct answer and the background text, and
// shows it with the paging dialog beside it. A failure shows "There is no refference for this question.".
void ReviewQuestion(Session& session, Window& resultWindow, int row);

// The question number that a row of the result window shows in its bank-number box; the review takes the
// number as shown. A box that does not hold a number is a TypeMismatch error.
Int16 ShownQuestionNumber(Window& resultWindow, int row);

}  // namespace virav
