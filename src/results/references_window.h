#pragma once

#include <memory>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

inline constexpr int kReferencesWindowWidth = 15405;
inline constexpr int kReferencesWindowHeight = 9255;

// Form3, "References": the question under review with its answers as displayed, the answer given, the correct
// answer, its background text and its question and answer figures. The review fills the texts.
std::unique_ptr<WindowBehaviour> MakeReferencesWindow(Session& session);

// Refill the answer figure list (Combo2, AnswerFigureNames) and the question figure list (Combo1,
// FigureNames) of the question under review: set QuestionSets(ReviewIndex), number as the row ReviewRow of
// the result window shows it. A list whose file cannot be read ends quietly with an empty edit text.
void LoadAnswerFigures(Session& session, Window& references);
void LoadQuestionFigures(Session& session, Window& references);
// Both, the answer figures first.
void LoadFigureLists(Session& session, Window& references);

}  // namespace virav
