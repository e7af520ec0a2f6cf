#pragma once

#include <functional>
#include <string_view>

#include "platform/ports.h"

namespace virav {

// A message box with one OK button, modal to the whole program. Its event loop keeps the program's timers
// running, and the events they raise are handled while it is open.
class QtMessagePort final : public MessagePort {
  public:
    // Runs before each message is shown, so that the windows behind it show the state that led to it.
    void SetBeforeShow(std::function<void()> hook) { beforeShow_ = std::move(hook); }

    void ShowMessage(std::string_view windows1252Text) override;

  private:
    std::function<void()> beforeShow_;
};

}  // namespace virav
