#include "qt/window_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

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
    if (event->type() == QEvent::PaletteChange && serverFill_) {
        FillByX11Server(*windowHandle(), *serverFill_, palette().color(QPalette::Window));
    }
}

// A native window made anew (Qt does so for some changes of a window's kind) starts without the colour.
bool WindowWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange && serverFill_) {
        LeaveBackgroundToWindowSystem();
    }
    return handled;
}

// Painted "on the screen" with nothing to paint, the widget has Qt keep no backing store for it. The visual
// is asked for once a native window; a new colour is only given to the server.
void WindowWidget::LeaveBackgroundToWindowSystem() {
    winId();
    QWindow* window = windowHandle();
    serverFill_ = window != nullptr ? X11TrueColourMasks(*window) : std::nullopt;
    const bool filled = serverFill_.has_value();
    setAttribute(Qt::WA_PaintOnScreen, filled);
    setAttribute(Qt::WA_NoSystemBackground, filled);
    setAttribute(Qt::WA_OpaquePaintEvent, filled);
    if (filled) {
        FillByX11Server(*window, *serverFill_, palette().color(QPalette::Window));
    } else {
        update();  // painted by Qt, as any other window
    }
}

// A widget painted on the screen is asked for its engine, which Qt's raster widgets do not have.
QPaintEngine* WindowWidget::paintEngine() const {
    return serverFill_ ? nullptr : QWidget::paintEngine();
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
