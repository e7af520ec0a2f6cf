#include "headless/window_dump.h"

#include <string>

namespace virav {
namespace {

std::string RectJson(const Rect& rect) {
    return JsonNumberArray({rect.left, rect.top, rect.width, rect.height});
}

const char* SystemColourName(SystemColour colour) {
    switch (colour) {
        case SystemColour::Window:
            return "window";
        case SystemColour::WindowText:
            return "windowtext";
        case SystemColour::ButtonFace:
            return "buttonface";
        case SystemColour::ButtonText:
            return "buttontext";
    }
    return "";
}

bool HasItems(ControlKind kind) {
    return kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

bool HasPicture(ControlKind kind) {
    return kind == ControlKind::Image || kind == ControlKind::PictureBox;
}

}  // namespace

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::Button:
            return "button";
        case ControlKind::ComboBox:
            return "combobox";
        case ControlKind::ListBox:
            return "listbox";
        case ControlKind::RichTextBox:
            return "richtextbox";
        case ControlKind::PictureBox:
            return "picturebox";
        case ControlKind::Image:
            return "image";
        case ControlKind::Line:
            return "line";
        case ControlKind::ProgressBar:
            return "progressbar";
        case ControlKind::Timer:
            return "timer";
        case ControlKind::SysInfo:
            return "sysinfo";
    }
    return "";
}

std::string ColourJson(const Colour& colour) {
    if (const auto* rgb = std::get_if<Rgb>(&colour)) {
        return JsonNumberArray({rgb->red, rgb->green, rgb->blue});
    }
    return JsonString(SystemColourName(std::get<SystemColour>(colour)));
}

JsonLine WindowDumpLine(std::string_view name, const Window* window) {
    JsonLine line;
    line.Text("window", name);
    if (window == nullptr) {
        return line.Bool("loaded", false);
    }
    return line.Bool("loaded", true)
        .Bool("visible", window->visible)
        .Text("caption", window->caption)
        .Raw("rect", RectJson(window->rect))
        .Utf8("state", window->state == WindowState::Maximised ? "maximised" : "normal")
        .Raw("bg", ColourJson(window->background));
}

JsonLine ControlDumpLine(std::string_view windowName, const Control& control) {
    JsonLine line;
    line.Text("control", std::string(windowName) + "." + control.designName)
        .Utf8("kind", ControlKindName(control.kind))
        .Text("text", control.text)
        .Raw("fg", ColourJson(control.foreground))
        .Raw("bg", ColourJson(control.background))
        .Bool("bold", control.bold)
        .Bool("enabled", control.enabled)
        .Bool("visible", control.visible)
        .Raw("rect", RectJson(control.rect));
    if (HasItems(control.kind)) {
        line.Raw("items", JsonTextArray(control.items)).Integer("selected", control.selected);
    }
    if (control.kind == ControlKind::ProgressBar) {
        line.Number("value", control.value);
    }
    if (control.kind == ControlKind::Timer) {
        line.Integer("interval", control.interval);
    }
    if (HasPicture(control.kind)) {
        line.Raw("picture", control.picture ? JsonNumberArray({control.picture->widthPixels,
                                                               control.picture->heightPixels})
                                            : std::string("null"));
    }
    return line;
}

}  // namespace virav
