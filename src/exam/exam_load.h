#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kTutorialAnswer =
    "Answer by clicking the button on the right of the answer.";
inline constexpr std::string_view kTutorialSteps =
    "Step through the questions by clicking the 'Next' and 'Previous' Question buttons. Go directly to a "
    "question "
    "by clicking the question number on the left.";
inline constexpr std::string_view kTutorialFigures =
    "Graphic figs can be found in the drop-down list below this tutorial.";
inline constexpr std::string_view kTutorialTags =
    "The 'Tag/Clear' button marks/un-marks a question for later recall.";
inline constexpr std::string_view kTutorialStart =
    "Start the test by clicking the flashing green start button. ";

// The exam window's load step: prepares the record for the run (total points, question texts, the box in
// which each correct answer will be shown) and leaves the window waiting for Start with the Start button
// flashing. Traps nothing: a missing bank file or a points text that is not a number ends it with the error.
void LoadExamWindow(Session& session, Window& window);

// The box letter in which each question's correct answer will be shown, drawn for every slot up to the first
// without a correct letter: a..d for a four-answer question, a..c for a three-answer one.
void DrawShownCorrectLetters(TestRecord& record, RandomSource& random);

}  // namespace virav
