#include "qt/quiet_start.h"

namespace virav {
namespace {

QtMessageHandler passOn = nullptr;

void KeepSerious(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && passOn != nullptr) {
        passOn(type, context, message);
    }
}

}  // namespace

QuietStart::QuietStart() : previous_(qInstallMessageHandler(KeepSerious)) {
    passOn = previous_;
}

QuietStart::~QuietStart() {
    qInstallMessageHandler(previous_);
}

}  // namespace virav
