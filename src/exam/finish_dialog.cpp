#include "exam/finish_dialog.h"

#include <tuple>

#include "windows/colours.h"
#include "windows/control_helpers.h"

namespace virav {
namespace {

constexpr int kWidth = 4800;
constexpr int kHeight = 2520;

class FinishDialog final : public WindowBehaviour {
  public:
    explicit FinishDialog(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Finish the Test";
        window.rect = CentredOnScreen(session_.ports.screen, kWidth, kHeight);
        Control& question = AddLabel(window, "Label1", {240, 120, 4320, 375}, "Are you sure?",
                                     colours::kDarkRed, SystemColour::ButtonFace);
        question.fontSize = 12;
        question.bold = true;
        Control& message = window.Add(ControlKind::TextBox, "Text1", {240, 600, 4320, 1215});
        message.multiLine = true;
        message.fontSize = 9.75;
        message.tabStop = false;
        for (const auto& [name, left, caption] : {std::tuple{"OKButton", 360, "Get Result"},
                                                  std::tuple{"CancelButton", 2520, "Revert to test"}}) {
            AddButton(window, name, {left, 1980, 1935, 375}, caption);
        }
    }

    // "Get Result" and "Revert to test" arrive with marking; until then the dialog answers no event.

  private:
    Session& session_;
};

}  // namespace

std::unique_ptr<WindowBehaviour> MakeFinishDialog(Session& session) {
    return std::make_unique<FinishDialog>(session);
}

}  // namespace virav
