#pragma once

class QApplication;

namespace virav {

// bench/run times start-up to the selection dialog on the screen: with this, the program ends as soon as the
// window of that design name has painted its first frame. A window system that maps windows only when its
// window manager has framed them (X11) may expose them several turns of the event loop after they were
// shown, so the first turn is not yet the dialog on the screen. Should the window never paint, the program
// ends after a while with a failure, rather than leave a benchmark waiting.
void EndWhenShown(QApplication& application, const char* windowName);

}  // namespace virav
