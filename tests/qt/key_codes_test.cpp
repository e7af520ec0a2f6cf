/*
 * Checks VirtualKeyCode and ShiftBits, which turn a Qt key and its modifiers into a key code and a
 * bit set of held modifiers. Each case in the table is named, and the name is shown by
 * SCOPED_TRACE when either result is wrong.
 */
#include <gtest/gtest.h>

#include "qt/key_codes.h"

namespace virav {
namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int keyCode;
    int shift;
};

TEST(KeyCodes, QtKeysBecomeVirtualKeyCodesAndModifierBits) {
    // Modifier bits add up: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift is 3 and Ctrl+Alt is 6. A
    // modifier key pressed alone reports its own bit even when no modifier is passed. Function
    // keys run from 112 for F1 to 123 for F12. Keypad 7 gets 0x67, not the '7' of the main row.
    const KeyCase cases[] = {
        {"a letter, whatever the case typed", Qt::Key_Q, Qt::NoModifier, 'Q', 0},
        {"a digit", Qt::Key_7, Qt::NoModifier, '7', 0},
        {"a shifted digit is the digit key", Qt::Key_Exclam, Qt::ShiftModifier, '1', 1},
        {"the same digit on the keypad", Qt::Key_7, Qt::KeypadModifier, 0x67, 0},
        {"a function key", Qt::Key_F1, Qt::NoModifier, 112, 0},
        {"the last function key", Qt::Key_F12, Qt::NoModifier, 123, 0},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, 37, 0},
        {"Ctrl pressed alone reports itself held", Qt::Key_Control, Qt::NoModifier, 17, 2},
        {"Shift pressed alone", Qt::Key_Shift, Qt::NoModifier, 16, 1},
        {"Alt pressed alone", Qt::Key_Alt, Qt::NoModifier, 18, 4},
        {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, 'C', 3},
        {"Alt+Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, 46, 6},
        {"punctuation by its key", Qt::Key_Comma, Qt::NoModifier, 0xBC, 0},
        {"a key with no code of its own still counts", Qt::Key_Eacute, Qt::NoModifier, 0xFF, 0},
        {"an unidentified key is no key", Qt::Key_unknown, Qt::NoModifier, 0, 0},
    };
    // SCOPED_TRACE adds the case's description to any failure in this pass, so a failing row can
    // be identified.
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.what);
        EXPECT_EQ(VirtualKeyCode(key.qtKey, key.modifiers), key.keyCode);
        EXPECT_EQ(ShiftBits(key.qtKey, key.modifiers), key.shift);
    }
}

}  // namespace
}  // namespace virav
