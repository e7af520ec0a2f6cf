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

// The number box of a slot, or nullptr for a slot past the last box: a draw from questions worth fractions of
// a point can fill more slots than there are boxes, and its later questions are still stepped to and
// answered.
Control* QuestionNumberBox(Window& examWindow, long long slot);

}  // namespace virav
