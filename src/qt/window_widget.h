#pragma once

#include <QWidget>
#include <functional>

#include "qt/control_widgets.h"
#include "qt/x11_background.h"

class QKeyEvent;

namespace virav {

// The top-level widget of one window. Reports clicks on the window's own background, key presses that no
// control took, the candidate closing it, and moves and resizes made by the candidate through the window
// system (not those the binder makes), and the window being minimised or restored.
class WindowWidget final : public QWidget {
  public:
    struct Handlers {
        MouseHandler onMouse;
        std::function<void(QKeyEvent&)> onKey;
        std::function<void()> onCloseRequest;
        std::function<void()> onMovedByCandidate;
        std::function<void()> onStateChanged;
    };

    explicit WindowWidget(Handlers handlers);

    // Leaves the window's plain background to the window system where it can fill it (X11), from then on and
    // in the colour of its palette: the program then keeps no picture of the window. Elsewhere, or should the
    // window system refuse, the window is painted as any other.
    void LeaveBackgroundToWindowSystem();

    QPaintEngine* paintEngine() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    Handlers handlers_;
    // How the X server lays out the pixels of the window it fills; none while Qt paints the window.
    std::optional<TrueColourMasks> serverFill_;
};

// Makes a window the backdrop (Form5): no frame and no title bar, no entry in the task bar, never
// activated, and kept by the window system at the bottom of the stack, below every other window of the
// program, even when clicked; on X11 its colour is left to the X server. Called before the window is first
// shown.
void MakeBackdrop(WindowWidget& widget);

}  // namespace virav
