#include "exam/floating_windows.h"

#include "windows/window_names.h"

namespace virav {

void RaiseFloatingWindows(Session& session) {
    session.windows.Raise(window_names::kFigureWindow);
    session.windows.Raise(window_names::kFinishDialog);
}

}  // namespace virav
