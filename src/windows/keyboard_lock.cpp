#include "windows/keyboard_lock.h"

#include "windows/window_names.h"

namespace virav {
namespace {

constexpr int kModifierBits = 7;  // 1 Shift, 2 Ctrl, 4 Alt
constexpr int kCtrlAlone = 2;

}  // namespace

void LockKeyboard(Session& session, const UiEvent& keyDown) {
    if (keyDown.keyCode != 0) {
        session.ShowMessage(kKeyboardDisabledMessage);
    }
    if ((keyDown.shift & kModifierBits) == kCtrlAlone) {
        session.windows.Show(window_names::kCopyNotice);
    }
}

}  // namespace virav
