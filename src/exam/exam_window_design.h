#pragma once

#include "platform/window_model.h"

namespace virav {

inline constexpr int kExamWindowWidth = 12000;
inline constexpr int kExamWindowHeight = 9000;
inline constexpr int kQuestionNumberBoxes = 96;  // Text7(0..95)
inline constexpr int kNumberedBoxes = 75;        // boxes 0..74 carry "1".."75" in the design

// Form1, the window a test is sat in: every control with its design properties, as the window stands before
// its load step runs.
void DesignExamWindow(Window& window);

// Where question-number box `index` stands: three columns of 32, top to bottom, then left to right.
Rect QuestionNumberBoxRect(int index);

}  // namespace virav
