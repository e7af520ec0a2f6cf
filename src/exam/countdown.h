#pragma once

#include <string_view>

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

inline constexpr std::string_view kTimeUpMessage =
    "Your alotted time is ended, please press 'Finish' to see your result";

// The countdown (Timer1): every tick counts 7.5 seconds of the allowance of two minutes per point, whatever a
// wall clock says. Before the end it shows the minutes left and the share used, and warns once when five
// minutes or less are left; at and past the end every tick locks the exam window again and says so.
class Countdown {
  public:
    void Tick(Session& session, Window& examWindow);

  private:
    void TimeUp(Session& session, Window& examWindow);
    void TimeLeft(Session& session, Window& examWindow);

    // A tick runs while the previous tick's time-up message is still open (the box does not stop the clock).
    // Every tick locks the window again, but a second box is not stacked on the one the candidate has not
    // yet closed: a test left running would otherwise pile up a box, and a nested event loop, every 7.5
    // seconds without end.
    bool timeUpMessageOpen_ = false;
};

}  // namespace virav
