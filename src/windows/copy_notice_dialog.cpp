#include "windows/copy_notice_dialog.h"

#include "windows/colours.h"
#include "windows/control_helpers.h"
#include "windows/window_names.h"

namespace virav {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 1680;

class CopyNoticeDialog final : public WindowBehaviour {
  public:
    explicit CopyNoticeDialog(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Notice";
        window.rect = CentredOnScreen(session_.ports.screen, kWidth, kHeight);
        Control& notice = AddLabel(window, "Label1", {240, 240, 3360, 495}, "Copy not allowed", colours::kRed,
                                   SystemColour::ButtonFace);
        notice.fontSize = 14.25;
        notice.bold = true;
        AddButton(window, "OKButton", {1320, 960, 1215, 375}, "OK");
    }

    // The notice carries no keyboard lock of its own: only the test windows and their question and answer
    // boxes answer keys with the message.
    void OnEvent(Window&, const UiEvent& event) override {
        if (event.kind == EventKind::Click && event.control == "OKButton") {
            session_.windows.Hide(window_names::kCopyNotice);
        }
    }

  private:
    Session& session_;
};

}  // namespace

std::unique_ptr<WindowBehaviour> MakeCopyNoticeDialog(Session& session) {
    return std::make_unique<CopyNoticeDialog>(session);
}

}  // namespace virav
