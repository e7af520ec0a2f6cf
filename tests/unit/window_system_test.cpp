#include "platform/window_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace virav {
namespace {

// A window with one button; its click handler runs whatever the test hands it.
class ScriptedWindow : public WindowBehaviour {
  public:
    explicit ScriptedWindow(std::function<void(Window&)> onClick, int* loads = nullptr)
        : onClick_(std::move(onClick)), loads_(loads) {}
    void Design(Window& window) override {
        window.caption = "Scripted";
        window.Add(ControlKind::Button, "Command1", {120, 120, 1200, 375}).text = "OK";
        for (int index = 0; index < 3; ++index) {
            window.Add(ControlKind::TextBox, ArrayElementName("Text7", index),
                       {480, 360 + 240 * index, 375, 285});
        }
    }
    void OnLoad(Window& window) override {
        if (loads_ != nullptr) {
            ++*loads_;
        }
        window("Text7", 2).text = "loaded";
    }
    void OnEvent(Window& window, const UiEvent& event) override {
        if (event.control == "Command1" && event.kind == EventKind::Click) {
            onClick_(window);
        }
    }

  private:
    std::function<void(Window&)> onClick_;
    int* loads_;
};

std::vector<std::string> Describe(const std::vector<WindowNotice>& notices) {
    std::vector<std::string> described;
    for (const WindowNotice& notice : notices) {
        described.push_back(notice.window + " " + WindowActionName(notice.action));
    }
    return described;
}

TEST(WindowSystem, CreatesAWindowHiddenOnFirstTouchAndAfreshAfterUnloading) {
    WindowSystem windows;
    int loads = 0;
    windows.Register("Form4", std::make_unique<ScriptedWindow>([](Window&) {}, &loads));
    EXPECT_FALSE(windows.IsLoaded("Form4"));

    Window& first = windows.Get("Form4");
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(first("Text7(2)").text, "loaded") << "the load event runs after the design";
    first("Text7", 2).text = "changed";
    windows.Raise("Form4");
    EXPECT_FALSE(first.visible) << "raising never shows a hidden window";
    windows.Show("Form4");
    windows.Show("Form4");
    windows.Unload("Form4");
    EXPECT_EQ(windows.FindLoaded("Form4"), nullptr);
    EXPECT_EQ(windows.Get("Form4")("Text7(2)").text, "loaded") << "a new window starts from its design";
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(
        Describe(windows.TakeNotices()),
        (std::vector<std::string>{"Form4 load", "Form4 raise", "Form4 show", "Form4 unload", "Form4 load"}));
    EXPECT_TRUE(windows.TakeNotices().empty());
}

TEST(WindowSystem, AHandlerMayUnloadItsOwnWindow) {
    WindowSystem windows;
    windows.Register("Dialog", std::make_unique<ScriptedWindow>([&windows](Window& self) {
                         windows.Unload("Dialog");
                         self("Command1").text = "still here until the event returns";
                         windows.Get("Form1");
                     }));
    windows.Register("Form1", std::make_unique<ScriptedWindow>([](Window&) {}));
    windows.Show("Dialog");
    windows.Dispatch({"Dialog", "Command1", EventKind::Click});
    EXPECT_FALSE(windows.IsLoaded("Dialog"));
    ASSERT_EQ(windows.LoadedWindows().size(), 1u);
    EXPECT_EQ(windows.LoadedWindows()[0]->DesignName(), "Form1");
    windows.Dispatch({"Dialog", "Command1", EventKind::Click});  // an unloaded window's events are dropped
    EXPECT_FALSE(windows.IsLoaded("Dialog"));
}

TEST(WindowSystem, ADisabledOrHiddenControlOrAHiddenWindowGetsNoEventWhicheverFrontEndSendsIt) {
    struct Case {
        bool windowVisible;
        bool enabled;
        bool visible;
        ControlKind kind;
        bool handled;
    };
    const Case cases[] = {
        {true, true, true, ControlKind::Button, true},
        {true, false, true, ControlKind::Button, false},  // a locked answer button
        {true, true, false, ControlKind::Button, false},  // a control the window has hidden
        {false, true, true, ControlKind::Button, false},  // a window not on the screen
        {true, true, false, ControlKind::Timer, true},    // timers are never visible and still run
        {false, true, false, ControlKind::Timer, true},   // even in a hidden window
        {true, false, false, ControlKind::Timer, false},  // a stopped timer does not tick
    };
    for (const Case& c : cases) {
        WindowSystem windows;
        int clicks = 0;
        windows.Register("Form1", std::make_unique<ScriptedWindow>([&clicks](Window&) { ++clicks; }));
        Window& window = windows.Get("Form1");
        window.visible = c.windowVisible;
        Control& control = window("Command1");
        control.kind = c.kind;
        control.enabled = c.enabled;
        control.visible = c.visible;
        windows.Dispatch({"Form1", "Command1", EventKind::Click});
        EXPECT_EQ(clicks, c.handled ? 1 : 0)
            << "window visible " << c.windowVisible << ", enabled " << c.enabled << ", visible " << c.visible;
    }
}

TEST(Window, FindsControlsByDesignName) {
    Window window("Form1");
    window.Add(ControlKind::Label, "Label16", {9360, 7440, 1095, 495});
    EXPECT_EQ(window("Label16").rect.top, 7440);
    EXPECT_EQ(window.Find("Label99"), nullptr);
    EXPECT_THROW(window("Label99"), std::out_of_range);
    EXPECT_THROW(window.Add(ControlKind::Label, "Label16", {}), std::logic_error);
    EXPECT_THROW(WindowSystem().Get("Nothing"), std::out_of_range);
}

}  // namespace
}  // namespace virav
