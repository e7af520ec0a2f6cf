#include "qt/end_when_shown.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace virav {
namespace {

constexpr int kNeverShownMs = 30'000;

// Not by quit(), which asks every window to close first, and the windows leave closing to the program; and on
// the next turn, once the frame painted has been flushed to the screen.
void EndOnNextTurn(int status) {
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

class EndWhenPainted final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            EndOnNextTurn(0);
        }
        return false;
    }
};

}  // namespace

void EndWhenShown(QApplication& application, QWidget* window) {
    if (window == nullptr) {
        EndOnNextTurn(0);
        return;
    }
    window->installEventFilter(new EndWhenPainted(&application));
    QTimer::singleShot(kNeverShownMs, &application, [] { QCoreApplication::exit(1); });
}

}  // namespace virav
