#pragma once

#include <string_view>

namespace virav {

inline constexpr std::string_view kPleaseClickStartMessage = "Please click 'Start' to proceed.";
inline constexpr std::string_view kAlreadyStartedMessage = "The exam has already started ";
// A test whose questions carry no points has no time allowance, and a countdown over nothing cannot run.
inline constexpr std::string_view kNoAllowanceMessage =
    "This test carries no points, so it has no time allowance and cannot be started. Please choose another "
    "test.";

}  // namespace virav
