#pragma once

#include <QColor>
#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/ui_event.h"

class QKeyEvent;
class QMouseEvent;

namespace virav {

// Turns Qt's mouse events into the click and double-click events of the windows. A double click arrives as
// press, release, double-click, release: the first release is the click, the double-click event is the
// double click, and the release that ends it is no second click. Only the left button clicks.
class ClickSequence {
  public:
    std::optional<EventKind> Next(const QMouseEvent& event, const QWidget& widget);

  private:
    bool afterDoubleClick_ = false;
};

using MouseHandler = std::function<void(EventKind)>;

// Reports the clicks of a widget. With `consume` the widget never sees its mouse events, and they go no
// further (labels, pictures, a progress bar, the window's own background); without it the widget still
// handles them itself (text boxes, list boxes).
class MouseForwarder final : public QObject {
  public:
    MouseForwarder(QWidget* watched, MouseHandler onMouse, bool consume);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MouseHandler onMouse_;
    bool consume_;
    ClickSequence sequence_;
};

// Reports the key presses of a control before the control itself handles them as usual.
class KeyForwarder final : public QObject {
  public:
    KeyForwarder(QWidget* watched, std::function<void(QKeyEvent&)> onKey);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(QKeyEvent&)> onKey_;
};

// A decorative line across its own rectangle, falling (top left to bottom right) or rising.
class LineWidget final : public QWidget {
  public:
    explicit LineWidget(QWidget* parent);
    void SetLine(bool rising, const QColor& colour, int penWidth);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool rising_ = false;
    QColor colour_ = Qt::black;
    int penWidth_ = 1;
};

}  // namespace virav
