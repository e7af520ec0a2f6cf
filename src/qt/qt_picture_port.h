#pragma once

#include <memory>
#include <string>

#include "platform/ports.h"

namespace virav {

// Pictures through Qt's image readers. Needs Qt Gui but no window system, so the scripted runner uses it too.
class QtPicturePort final : public PicturePort {
  public:
    std::shared_ptr<const Picture> Decode(std::string jpegBytes) override;
    // Drawn and encoded on first use, then the same picture every time.
    std::shared_ptr<const Picture> ProductPicture() override;

  private:
    std::shared_ptr<const Picture> productPicture_;
};

}  // namespace virav
