#include "qt/qt_message_port.h"

#include <QApplication>
#include <QMessageBox>

#include "qt/text_codec.h"

namespace virav {

void QtMessagePort::ShowMessage(std::string_view windows1252Text) {
    if (beforeShow_) {
        beforeShow_();
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Virav"), FromWindows1252(windows1252Text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // A message can come in the middle of a long step; the candidate needs the ordinary pointer to press OK.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    box.exec();
    if (busy) {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace virav
