#include "qt/window_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>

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

}  // namespace virav
