#pragma once

#include <QtGlobal>

namespace virav {

// Start-up chatter of Qt's platform plugin (a missing runtime folder on a build or CI machine, say) is no
// news to someone running a script or a build step. While an instance lives, only critical and fatal messages
// get through.
class QuietStart {
  public:
    QuietStart();
    ~QuietStart();
    QuietStart(const QuietStart&) = delete;
    QuietStart& operator=(const QuietStart&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace virav
