#include "exam/floating_windows.h"

#include "exam/window_names.h"

namespace virav {

void RaiseFloatingWindows(Session& session) {
    session.windows.Raise(window_names::kFigureWindow);
    session.windows.Raise(window_names::kFinishDialog);
}

}  // namespace virav
