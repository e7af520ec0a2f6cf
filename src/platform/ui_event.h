#pragma once

#include <string>

namespace virav {

enum class EventKind {
    Click,  // a click; on a list or drop-down it follows the choice of an entry
    DoubleClick,
    Change,   // the edit text of a drop-down was typed into
    KeyDown,  // keyCode and shift (1 Shift, 2 Ctrl, 4 Alt)
    Timer,    // a timer control's interval has passed
    Close,    // the candidate closed the window with the window system's close button
};

// What the candidate did, as the front end reports it. `control` is a design name such as "Text7(11)", or
// empty for the window itself. Input that comes with the event (the entry chosen, the text typed) is written
// into the window model by the front end before the event is dispatched.
struct UiEvent {
    std::string window;
    std::string control;
    EventKind kind = EventKind::Click;
    int keyCode = 0;
    int shift = 0;
};

}  // namespace virav
