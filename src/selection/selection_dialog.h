#pragma once

#include <memory>
#include <string_view>

#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kNoTestsMessage = "There are no Tests entered for this Phase.";
inline constexpr std::string_view kNoTestSelectedMessage = "Click a test before clicking OK.";
inline constexpr std::string_view kTestSetNotPreparedMessage =
    "A Test-set has not been prepared for this test!";
inline constexpr std::string_view kCategoryListUnreadableMessage =
    "The list of test categories could not be read completely. Only the categories read before the fault are "
    "offered.";

// Dialog, "Test Selection": the first window of the program. The candidate chooses a category and one of its
// tests; confirming draws the test and hands over to the exam window. "End" ends the program.
std::unique_ptr<WindowBehaviour> MakeSelectionDialog(Session& session);

}  // namespace virav
