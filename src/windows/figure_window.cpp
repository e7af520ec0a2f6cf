#include "windows/figure_window.h"

#include "windows/keyboard_lock.h"

namespace virav {
namespace {

// Where the figure window first appears: near the top left corner, clear of the exam window's title strip.
constexpr Rect kFirstPlace{1200, 1200, 4800, 3600};

class FigureWindow final : public WindowBehaviour {
  public:
    explicit FigureWindow(Session& session) : session_(session) {}

    void Design(Window& window) override {
        window.caption = "Figure";
        window.rect = kFirstPlace;
        window.fixedBorder = true;
        Control& image = window.Add(ControlKind::Image, "Image1", {0, 0, 0, 0});
        image.stretch = false;
        image.tabStop = false;
    }

    void OnEvent(Window&, const UiEvent& event) override {
        if (event.control.empty() && event.kind == EventKind::KeyDown) {
            LockKeyboard(session_, event);
        }
    }

  private:
    Session& session_;
};

}  // namespace

std::unique_ptr<WindowBehaviour> MakeFigureWindow(Session& session) {
    return std::make_unique<FigureWindow>(session);
}

}  // namespace virav
