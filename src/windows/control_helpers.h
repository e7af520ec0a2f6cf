#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports.h"
#include "platform/window_model.h"

namespace virav {

// The text of a list's selected entry, or "" when none is selected: what a list box reports as its text.
std::string SelectedText(const Control& list);

// The index of an element of a control array: "Text7(11)" with "Text7" gives 11; anything else gives nothing.
std::optional<int> ArrayIndex(std::string_view controlName, std::string_view arrayName);

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names);

// A window of the given client size in the middle of the screen (or at its top left corner when larger).
Rect CentredOnScreen(const ScreenPort& screen, int width, int height);

// Adds a label with its caption and colours; most controls of the designs are made this way.
Control& AddLabel(Window& window, std::string designName, Rect rect, std::string caption, Colour foreground,
                  Colour background);

// Adds a push button in the platform's button colours.
Control& AddButton(Window& window, std::string designName, Rect rect, std::string caption);

}  // namespace virav
