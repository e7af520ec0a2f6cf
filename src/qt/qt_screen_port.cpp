#include "qt/qt_screen_port.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

namespace virav {
namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

QtScreenPort::~QtScreenPort() {
    SetBusy(false);
}

ScreenSize QtScreenPort::ScreenTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QRect geometry = screen->geometry();
    return {geometry.width() * kTwipsPerPixel, geometry.height() * kTwipsPerPixel};
}

int QtScreenPort::WorkAreaWidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : screen->availableGeometry().width() * kTwipsPerPixel;
}

// The override cursors stack; the flag keeps one busy pointer at most, so a stray "not busy" cannot pop
// a cursor that belongs to someone else.
void QtScreenPort::SetBusy(bool busy) {
    if (busy == busy_ || QGuiApplication::instance() == nullptr) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace virav
