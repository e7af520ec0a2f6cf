#include "qt/window_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "qt/x11_background.h"

namespace virav {

WindowWidget::WindowWidget(Handlers handlers) : QWidget(nullptr), handlers_(std::move(handlers)) {
    new MouseForwarder(this, handlers_.onMouse, true);
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    handlers_.onKey(*event);
    QWidget::keyPressEvent(event);
}

// The window stays until the logic unloads it; the binder then takes it down.
void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    handlers_.onCloseRequest();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (event->spontaneous()) {
        handlers_.onMovedByCandidate();
    }
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->spontaneous()) {
        handlers_.onMovedByCandidate();
    }
}

void WindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && handlers_.onStateChanged) {
        handlers_.onStateChanged();
    }
    if (event->type() == QEvent::PaletteChange && filledByWindowSystem_) {
        FillByWindowSystem();
    }
}

// A native window made anew (Qt does so for some changes of a window's kind) starts without the colour.
bool WindowWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange && filledByWindowSystem_) {
        FillByWindowSystem();
    }
    return handled;
}

void WindowWidget::LeaveBackgroundToWindowSystem() {
    filledByWindowSystem_ = true;
    FillByWindowSystem();
}

// Painted "on the screen" with nothing to paint, the widget has Qt keep no backing store for it.
void WindowWidget::FillByWindowSystem() {
    winId();
    QWindow* window = windowHandle();
    filledByWindowSystem_ =
        window != nullptr && FillByX11Server(*window, palette().color(QPalette::Window));
    setAttribute(Qt::WA_PaintOnScreen, filledByWindowSystem_);
    setAttribute(Qt::WA_NoSystemBackground, filledByWindowSystem_);
    setAttribute(Qt::WA_OpaquePaintEvent, filledByWindowSystem_);
    if (!filledByWindowSystem_) {
        update();  // painted by Qt again, as any other window
    }
}

// A widget painted on the screen is asked for its engine, which Qt's raster widgets do not have.
QPaintEngine* WindowWidget::paintEngine() const {
    return filledByWindowSystem_ ? nullptr : QWidget::paintEngine();
}

void MakeBackdrop(WindowWidget& widget) {
    const Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                  Qt::WindowDoesNotAcceptFocus;
    widget.setWindowFlags(flags);
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
    // On X11 the window is a desktop window: window managers and task bars keep such a window under all
    // others and list it nowhere. The xcb platform reads the type from this property of the window whenever
    // its flags are set, so the flags are set again once the property is there.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        constexpr int kXcbDesktopWindowType = 0x000002;  // QXcbWindow's Desktop window type
        widget.winId();
        if (QWindow* window = widget.windowHandle()) {
            window->setProperty("_q_xcb_wm_window_type", kXcbDesktopWindowType);
            window->setFlags(flags & ~Qt::WindowDoesNotAcceptFocus);
            window->setFlags(flags);
        }
        // A window of one colour the size of the screen: the X server fills it.
        widget.LeaveBackgroundToWindowSystem();
    }
}

}  // namespace virav
