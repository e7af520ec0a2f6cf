#pragma once

#include <Qt>

namespace virav {

// The key-down events of the windows carry the platform-neutral key numbers the logic was written against:
// Windows virtual-key codes (letters and digits as their upper-case ASCII code, F1 = 112, Ctrl = 17, ...) and
// the modifier bits 1 Shift, 2 Ctrl, 4 Alt.

// 0 only for a key Qt could not identify; any other key without a code of its own gives 255, so that it still
// counts as a key press.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The modifiers held, including the one being pressed: pressing Ctrl alone reports Ctrl.
int ShiftBits(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace virav
