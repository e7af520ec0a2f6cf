#pragma once

class QApplication;
class QWidget;

namespace virav {

// bench/run times start-up to the selection dialog on the screen: with this, the program (and each floor it
// is timed against) ends as soon as `window` has painted its first frame. A window system that maps windows
// only when its window manager has framed them (X11) may expose them several turns of the event loop after
// they were shown, so the first turn is not yet the dialog on the screen. Without a window the program ends
// on the first turn; should the window never paint, it ends after a while with a failure, rather than leave
// a benchmark waiting.
void EndWhenShown(QApplication& application, QWidget* window);

}  // namespace virav
