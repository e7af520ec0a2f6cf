#include "fake_windows.h"

#include "headless/script_runner.h"
#include "record/run_error.h"

namespace virav::testing {
namespace {

const char* KindName(EventKind kind) {
    switch (kind) {
        case EventKind::Click:
            return "Click";
        case EventKind::DoubleClick:
            return "DoubleClick";
        case EventKind::Change:
            return "Change";
        case EventKind::KeyDown:
            return "KeyDown";
        case EventKind::Timer:
            return "Timer";
        case EventKind::Close:
            return "Close";
    }
    return "";
}

std::string Describe(Window& window, const UiEvent& event) {
    std::string text = std::string(KindName(event.kind)) + " " +
                       (event.control.empty() ? window.DesignName() : event.control);
    if (event.kind == EventKind::KeyDown) {
        text += " " + std::to_string(event.keyCode) + " " + std::to_string(event.shift);
    }
    if (!event.control.empty()) {
        const Control& control = window(event.control);
        if (control.kind == ControlKind::ComboBox || control.kind == ControlKind::ListBox) {
            text += " selected " + std::to_string(control.selected) + " text " + control.text;
        }
    }
    return text;
}

class MainWindow final : public WindowBehaviour {
  public:
    explicit MainWindow(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Main";
        window.rect = {0, 0, 6000, 4000};
        window.Add(ControlKind::Button, "Echo", {120, 120, 1200, 375}).text = "Echo";
        window.Add(ControlKind::Button, "Open", {120, 600, 1200, 375}).text = "Open";
        window.Add(ControlKind::Button, "Quit", {120, 1080, 1200, 375}).text = "Quit";
        window.Add(ControlKind::Button, "Broken", {120, 1560, 1200, 375}).text = "Broken";
        window.Add(ControlKind::Button, "Off", {120, 2040, 1200, 375}).enabled = false;
        window.Add(ControlKind::Button, "Gone", {120, 2520, 1200, 375}).visible = false;
        Control& combo = window.Add(ControlKind::ComboBox, "Combo1", {1500, 120, 3000, 360});
        combo.items = {"Air Law", "M\xE9t\xE9o"};
        combo.text = "Select a Category";
        window.Add(ControlKind::ListBox, "List1", {1500, 600, 3000, 1200}).items = {"One", "Two"};
        Control& timer = window.Add(ControlKind::Timer, "Timer1", {});
        timer.interval = 300;
        timer.visible = false;
        Control& stopped = window.Add(ControlKind::Timer, "Timer2", {});
        stopped.interval = 7500;
        stopped.enabled = false;
        window.Add(ControlKind::Label, "Text7(0)", {480, 360, 375, 285}).text = "1";
    }

    void OnEvent(Window& window, const UiEvent& event) override {
        if (event.control == "Open") {
            session_.windows.Show("Second");
            session_.ShowMessage("Second is open");
            session_.windows.Hide("Second");
        } else if (event.control == "Quit") {
            session_.EndProgram("end");
        } else if (event.control == "Broken") {
            throw RunError(ErrorKind::FileNotFound, "File not found: Primary.txt");
        } else if (event.control == "Timer1") {
            // Three ticks, then the timer stops itself.
            const int ticks = ++session_.record->StartFlashPhase;
            session_.ShowMessage("tick " + std::to_string(ticks));
            window("Timer1").enabled = ticks < 3;
        } else {
            session_.ShowMessage(Describe(window, event));
        }
    }

  private:
    Session& session_;
};

class SecondWindow final : public WindowBehaviour {
  public:
    explicit SecondWindow(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Second";
        window.Add(ControlKind::Label, "Label1", {0, 0, 1000, 300}).text = "Second";
        window.Add(ControlKind::Timer, "Timer1", {}).interval = 1000;
    }

    void OnEvent(Window&, const UiEvent& event) override {
        if (event.control == "Timer1") {
            session_.ShowMessage("Second closes");
            session_.windows.Unload("Second");
        }
    }

  private:
    Session& session_;
};

void StartFakeProgram(Session& session) {
    session.windows.Show("Main");
}

}  // namespace

FakeProgram::FakeProgram()
    : session_(DataRoot("/nowhere"), Ports{messages_, screen_, pictures_, random_, printer_}) {
    session_.windows.Register("Main", std::make_unique<MainWindow>(session_));
    session_.windows.Register("Second", std::make_unique<SecondWindow>(session_));
}

int FakeProgram::Run(const std::string& script) {
    return Run(script, StartFakeProgram);
}

int FakeProgram::Run(const std::string& script, const std::function<void(Session&)>& startProgram) {
    std::istringstream input(script);
    return RunScript(session_, output_, startProgram, input);
}

}  // namespace virav::testing
