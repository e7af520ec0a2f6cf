#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalogue/data_root.h"
#include "platform/window_system.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kNoTestsMessage = "There are no Tests entered for this Phase.";
inline constexpr std::string_view kNoTestSelectedMessage = "Click a test before clicking OK.";
inline constexpr std::string_view kTestSetNotPreparedMessage =
    "A Test-set has not been prepared for this test!";

// What the load says when it cannot read the category list: without the list no test can be offered, so the
// message names the data folder and the file it lacks, or the list that could be read only in part.
std::string CategoryListUnreadableMessage(const DataRoot& root);

// Dialog, "Test Selection": the first window of the program. The candidate chooses a category and one of its
// tests; confirming draws the test and hands over to the exam window. "End" ends the program.
std::unique_ptr<WindowBehaviour> MakeSelectionDialog(Session& session);

}  // namespace virav
