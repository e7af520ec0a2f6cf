#pragma once

#include "platform/window_model.h"
#include "record/record.h"

namespace virav {

// Puts the question of slot CurrentQuestion on the exam window: its text, the answers placed so that the
// correct one stands in its drawn box, the highlight of the chosen answer, the layout for three or four
// answers and the question number. Records the slot as LastShownQuestion.
void ShowQuestion(TestRecord& record, Window& examWindow);

}  // namespace virav
