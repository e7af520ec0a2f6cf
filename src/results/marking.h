#pragma once

#include <string_view>

#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kCorrectVerdict = "Correct";
inline constexpr std::string_view kWrongVerdict = "Wrong";
inline constexpr std::string_view kNoAttemptVerdict = "No Attempt";

// Marks every slot of the finished test into the record (the answers and shown-correct letters as they stood,
// a verdict per question, MarkedCount and Score), writes page 1 of the result window with its summary and
// buttons, and shows the window. Called once the countdown has been stopped, and again by "First Page" to
// rebuild page 1: marking depends on the record alone, so every run gives the same result.
void ScoreTest(Session& session);

}  // namespace virav
