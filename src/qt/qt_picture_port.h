#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace virav {

// The image the port decoded, which the windows show as it is, with any copies of it made beforehand
// stretched to a size a window shows it at.
struct QtDecodedPicture final : DecodedPicture {
    explicit QtDecodedPicture(QImage decoded, std::vector<QImage> stretchedCopies = {})
        : image(std::move(decoded)), stretched(std::move(stretchedCopies)) {}

    // The copy stretched to `size`, if one was made.
    const QImage* StretchedTo(QSize size) const;

    QImage image;
    std::vector<QImage> stretched;
};

// Pictures through Qt's image readers. Needs Qt Gui but no window system, so the scripted runner uses it too.
class QtPicturePort final : public PicturePort {
  public:
    std::shared_ptr<const Picture> Decode(std::string jpegBytes) override;
    // The same picture every time; it carries its image and no bytes.
    std::shared_ptr<const Picture> ProductPicture() override;

  private:
    std::shared_ptr<const Picture> productPicture_;
};

}  // namespace virav
