#pragma once

#include <string_view>

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kFinishBeforeStartMessage =
    " Click Start and answer questions before clicking Finish.";
inline constexpr std::string_view kTaggedQuestionsText =
    "There is one or more 'tagged' questions still in the list. To continue with the test, click 'Revert to "
    "Test'. To remove all tags, click 'Cancel all Tags'.";

// The text of the finish confirmation for the minutes still left.
std::string MinutesLeftText(std::string_view minutes);

// Finish (Label17, Label19 or Picture9): refused before Start, held back by tags, marks at once when the time
// is up and otherwise asks for confirmation with the minutes that would be given away.
void FinishTest(Session& session, Window& examWindow);

// "Get Result" of the confirmation: stops the countdown and marks the test.
void GetResult(Session& session);

}  // namespace virav
