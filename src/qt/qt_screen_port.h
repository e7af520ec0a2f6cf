#pragma once

#include "platform/ports.h"

namespace virav {

// The primary screen, at 15 twips to the pixel, and the busy pointer over the whole program.
class QtScreenPort final : public ScreenPort {
  public:
    ~QtScreenPort() override;
    ScreenSize ScreenTwips() const override;
    int WorkAreaWidthTwips() const override;
    void SetBusy(bool busy) override;

  private:
    bool busy_ = false;
};

}  // namespace virav
