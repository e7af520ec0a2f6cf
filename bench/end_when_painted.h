#pragma once

// Ends a floor program's event loop once the window it watches has painted its first frame, as virav ends
// with VIRAV_QUIT_WHEN_SHOWN: the floors of start-up are timed to the same moment.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class EndWhenPainted final : public QObject {
  public:
    explicit EndWhenPainted(QObject& window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};
