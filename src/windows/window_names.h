#pragma once

namespace virav::window_names {

inline constexpr const char* kSelectionDialog = "Dialog";
inline constexpr const char* kExamWindow = "Form1";
inline constexpr const char* kFigureWindow = "Form4";
inline constexpr const char* kBackdrop = "Form5";
inline constexpr const char* kFinishDialog = "Dialog1";
inline constexpr const char* kCopyNotice = "Dialog5";

}  // namespace virav::window_names
