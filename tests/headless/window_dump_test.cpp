#include "headless/window_dump.h"

#include <gtest/gtest.h>

namespace virav {
namespace {

// The end of a dump line from `key` on: the keys that only some kinds of control have come last.
std::string From(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\"");
    return at == std::string::npos ? "(no " + key + ")" : line.substr(at);
}

TEST(WindowDumpTest, AWindowThatIsNotLoadedIsOnlyNamed) {
    EXPECT_EQ(WindowDumpLine("Form2", nullptr).Str(), R"({"window": "Form2", "loaded": false})");
}

TEST(WindowDumpTest, ALoadedWindowGivesItsOwnProperties) {
    Window window("Form1");
    window.caption = "Virav";
    window.visible = true;
    window.rect = {0, 0, 12000, 9000};
    window.state = WindowState::Maximised;
    window.background = Rgb{192, 255, 192};
    EXPECT_EQ(WindowDumpLine("Form1", &window).Str(),
              R"({"window": "Form1", "loaded": true, "visible": true, "caption": "Virav", )"
              R"("rect": [0, 0, 12000, 9000], "state": "maximised", "bg": [192, 255, 192]})");
}

TEST(WindowDumpTest, ALabelGivesTheCommonKeysInOrder) {
    Window window("Form1");
    Control& label = window.Add(ControlKind::Label, "Text7(11)", {480, 360, 375, 285});
    label.text = "12*";
    label.foreground = Rgb{192, 0, 0};
    label.background = SystemColour::ButtonFace;
    label.bold = true;
    label.enabled = false;
    EXPECT_EQ(
        ControlDumpLine("Form1", label).Str(),
        R"json({"control": "Form1.Text7(11)", "kind": "label", "text": "12*", "fg": [192, 0, 0], )json"
        R"("bg": "buttonface", "bold": true, "enabled": false, "visible": true, "rect": [480, 360, 375, 285]})");
}

TEST(WindowDumpTest, ListsProgressBarsTimersAndPicturesAddTheirOwnKeys) {
    Window window("Dialog");
    Control& combo = window.Add(ControlKind::ComboBox, "Combo1", {840, 5040, 3975, 360});
    combo.text = "M\xE9t\xE9o";
    combo.items = {"Air Law", "M\xE9t\xE9o"};
    combo.selected = 1;
    EXPECT_EQ(
        ControlDumpLine("Dialog", combo).Str(),
        R"({"control": "Dialog.Combo1", "kind": "combobox", "text": "Météo", "fg": "windowtext", )"
        R"("bg": "window", "bold": false, "enabled": true, "visible": true, "rect": [840, 5040, 3975, 360], )"
        R"("items": ["Air Law", "Météo"], "selected": 1})");

    Control& progress = window.Add(ControlKind::ProgressBar, "ProgressBar1", {});
    progress.value = 37.5;
    EXPECT_EQ(From(ControlDumpLine("Dialog", progress).Str(), "rect"),
              R"("rect": [0, 0, 0, 0], "value": 37.5})");

    Control& timer = window.Add(ControlKind::Timer, "Timer1", {});
    timer.interval = 7500;
    timer.foreground = SystemColour::ButtonText;
    EXPECT_EQ(From(ControlDumpLine("Dialog", timer).Str(), "fg"),
              R"("fg": "buttontext", "bg": "window", "bold": false, "enabled": true, "visible": true, )"
              R"("rect": [0, 0, 0, 0], "interval": 7500})");

    Control& image = window.Add(ControlKind::Image, "Image1", {});
    EXPECT_EQ(From(ControlDumpLine("Dialog", image).Str(), "picture"), R"("picture": null})");
    image.picture = std::make_shared<Picture>(Picture{"", 211, 130, nullptr});
    EXPECT_EQ(From(ControlDumpLine("Dialog", image).Str(), "picture"), R"("picture": [211, 130]})");
}

}  // namespace
}  // namespace virav
