#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// Start (Label16 or Label18): shows the first question, fills its figure list and starts the countdown.
void StartTest(Session& session, Window& examWindow);

// "<< Previous Question" and "Next Question >>": one question back or on, never past either end.
void PreviousQuestion(Session& session, Window& examWindow);
void NextQuestion(Session& session, Window& examWindow);

// A click on the question-number box Text7(index).
void JumpToQuestion(Session& session, Window& examWindow, int index);

// The test is running exactly while the countdown timer runs; Start enables it and finishing disables it.
bool TestRunning(Window& examWindow);

// The guard of every step, answer and tag click: while no test is running it shows "Please click 'Start' to
// proceed." and returns true, and the click goes no further.
bool AskForStartUnlessRunning(Session& session, Window& examWindow);

}  // namespace virav
