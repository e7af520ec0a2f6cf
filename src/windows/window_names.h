#pragma once

namespace virav::window_names {

inline constexpr const char* kSelectionDialog = "Dialog";
inline constexpr const char* kExamWindow = "Form1";
inline constexpr const char* kResultWindow = "Form2";
inline constexpr const char* kReferencesWindow = "Form3";
inline constexpr const char* kFigureWindow = "Form4";
inline constexpr const char* kBackdrop = "Form5";
inline constexpr const char* kFinishDialog = "Dialog1";
inline constexpr const char* kTagsDialog = "Dialog2";
inline constexpr const char* kWarningDialog = "Dialog4";
inline constexpr const char* kCopyNotice = "Dialog5";
inline constexpr const char* kPagingDialog = "Dialog6";

}  // namespace virav::window_names
