#pragma once

#include "windows/session.h"

namespace virav {

// Marks every slot of the finished test and shows the result window. Called only once the countdown has been
// stopped.
void ScoreTest(Session& session);

// How many times ScoreTest has run in this process; marking and its window arrive with the results, and until
// then this is what tells that a test reached them.
int ScoreTestCalls();

}  // namespace virav
