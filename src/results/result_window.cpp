#include "results/result_window.h"

#include <string>

#include "record/numeric.h"
#include "results/end_button.h"
#include "results/print_results.h"
#include "results/result_pages.h"
#include "results/result_window_design.h"
#include "results/review.h"
#include "windows/control_helpers.h"
#include "windows/keyboard_lock.h"
#include "windows/window_names.h"
#include "windows/work_area_size.h"

namespace virav {
namespace {

class ResultWindow final : public WindowBehaviour {
  public:
    explicit ResultWindow(Session& session) : session_(session) {}

    void Design(Window& window) override { DesignResultWindow(window); }

    void OnLoad(Window& window) override {
        SizeToWorkArea(session_, window, kResultWindowWidth, kResultWindowHeight);
    }

    void OnEvent(Window& window, const UiEvent& event) override {
        switch (event.kind) {
            case EventKind::Click:
                OnClick(window, event.control);
                break;
            case EventKind::DoubleClick:
                // A double click on a title brings the references window forward; one that is not open
                // is not opened empty.
                if (ArrayIndex(event.control, "Text1") &&
                    session_.windows.IsLoaded(window_names::kReferencesWindow)) {
                    session_.windows.Raise(window_names::kReferencesWindow);
                }
                break;
            case EventKind::KeyDown:
                if (event.control.empty()) {
                    LockKeyboard(session_, event);
                }
                break;
            case EventKind::Close:
                // Closing the result window would leave the candidate with a finished exam window and no way
                // on; it ends the test as "End" does.
                EndTest(session_);
                break;
            default:
                break;
        }
    }

  private:
    void OnClick(Window& window, const std::string& control) {
        if (const auto row = ArrayIndex(control, "Text1"); row && *row >= 0 && *row < kResultRows) {
            ReviewQuestion(session_, window, *row);
        } else if (control == "Command1") {
            PrintResultStatistics(session_, window);
        } else if (control == "Command3") {
            NextResultPage(session_, window);
        } else if (control == "Command4") {
            FirstResultPage(session_, window);
        } else if (control == "Command2") {
            EndTest(session_);
        }
    }

    Session& session_;
};

}  // namespace

std::unique_ptr<WindowBehaviour> MakeResultWindow(Session& session) {
    return std::make_unique<ResultWindow>(session);
}

}  // namespace virav
