#include "qt/end_when_shown.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace virav {
namespace {

constexpr int kNeverShownMs = 30'000;

class EndWhenPainted final : public QObject {
  public:
    EndWhenPainted(QApplication& application, const char* windowName)
        : QObject(&application), windowName_(QLatin1String(windowName)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName_) {
            // Not by quit(), which asks every window to close first, and the windows leave closing to the
            // program; and on the next turn, once the frame painted has been flushed to the screen.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            qApp->removeEventFilter(this);
        }
        return false;
    }

  private:
    QLatin1String windowName_;
};

}  // namespace

void EndWhenShown(QApplication& application, const char* windowName) {
    application.installEventFilter(new EndWhenPainted(application, windowName));
    QTimer::singleShot(kNeverShownMs, &application, [] { QCoreApplication::exit(1); });
}

}  // namespace virav
