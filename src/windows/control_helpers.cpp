#include "windows/control_helpers.h"

#include <algorithm>
#include <charconv>

namespace virav {

std::string SelectedText(const Control& list) {
    if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size())) {
        return {};
    }
    return list.items[static_cast<std::size_t>(list.selected)];
}

std::optional<int> ArrayIndex(std::string_view controlName, std::string_view arrayName) {
    if (controlName.size() < arrayName.size() + 3 || controlName.substr(0, arrayName.size()) != arrayName ||
        controlName[arrayName.size()] != '(' || controlName.back() != ')') {
        return std::nullopt;
    }
    const std::string_view digits =
        controlName.substr(arrayName.size() + 1, controlName.size() - arrayName.size() - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return index;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Rect CentredOnScreen(const ScreenPort& screen, int width, int height) {
    const ScreenSize size = screen.ScreenTwips();
    return {std::max(0, (size.widthTwips - width) / 2), std::max(0, (size.heightTwips - height) / 2), width,
            height};
}

Control& AddLabel(Window& window, std::string designName, Rect rect, std::string caption, Colour foreground,
                  Colour background) {
    Control& label = window.Add(ControlKind::Label, std::move(designName), rect);
    label.text = std::move(caption);
    label.foreground = foreground;
    label.background = background;
    return label;
}

Control& AddButton(Window& window, std::string designName, Rect rect, std::string caption) {
    Control& button = window.Add(ControlKind::Button, std::move(designName), rect);
    button.text = std::move(caption);
    button.foreground = SystemColour::ButtonText;
    button.background = SystemColour::ButtonFace;
    return button;
}

}  // namespace virav
