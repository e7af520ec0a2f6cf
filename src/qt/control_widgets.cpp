#include "qt/control_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace virav {

std::optional<EventKind> ClickSequence::Next(const QMouseEvent& event, const QWidget& widget) {
    if (event.button() != Qt::LeftButton) {
        return std::nullopt;
    }
    switch (event.type()) {
        case QEvent::MouseButtonRelease:
            if (afterDoubleClick_) {
                afterDoubleClick_ = false;
                return std::nullopt;
            }
            // Releasing outside the control takes the click back.
            if (!widget.rect().contains(event.position().toPoint())) {
                return std::nullopt;
            }
            return EventKind::Click;
        case QEvent::MouseButtonDblClick:
            afterDoubleClick_ = true;
            return EventKind::DoubleClick;
        default:
            return std::nullopt;
    }
}

MouseForwarder::MouseForwarder(QWidget* watched, MouseHandler onMouse, bool consume)
    : QObject(watched), onMouse_(std::move(onMouse)), consume_(consume) {
    watched->installEventFilter(this);
}

bool MouseForwarder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (const auto kind = sequence_.Next(mouse, static_cast<const QWidget&>(*watched))) {
                onMouse_(*kind);
            }
            return consume_;
        }
        default:
            return false;
    }
}

KeyForwarder::KeyForwarder(QWidget* watched, std::function<void(QKeyEvent&)> onKey)
    : QObject(watched), onKey_(std::move(onKey)) {
    watched->installEventFilter(this);
}

bool KeyForwarder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        onKey_(static_cast<QKeyEvent&>(*event));
    }
    return false;
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetLine(bool rising, const QColor& colour, int penWidth) {
    rising_ = rising;
    colour_ = colour;
    penWidth_ = penWidth;
    update();
}

// The pen runs along the middle of the box and its square caps reach the box's ends, so a line one pen wide
// fills its box exactly.
void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, penWidth_, Qt::SolidLine, Qt::SquareCap));
    const qreal half = penWidth_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);
    if (rising_) {
        painter.drawLine(area.bottomLeft(), area.topRight());
    } else {
        painter.drawLine(area.topLeft(), area.bottomRight());
    }
}

}  // namespace virav
