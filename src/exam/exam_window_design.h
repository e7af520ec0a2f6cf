#pragma once

#include "platform/window_model.h"

namespace virav {

inline constexpr int kExamWindowWidth = 12000;
// The design gives 12000 x 9000, but that is the whole window on the platform the designs come from; as a
// client area 9000 would cut off the Cancel button (Command5, top 8880, 255 high). 9255 holds every control
// with the margin of the left edge (120) below the lowest, as the references window's client area does.
inline constexpr int kExamWindowHeight = 9255;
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
