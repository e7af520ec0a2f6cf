#include "qt/qt_picture_port.h"

#include <QImage>

#include "qt/product_picture.h"
#include "qt/product_picture_pixels.h"

namespace virav {
namespace {

// An image over pixels the program holds for its whole run, not copied.
QImage PixelsImage(const std::uint32_t* pixels, QSize size) {
    return QImage(reinterpret_cast<const uchar*>(pixels), size.width(), size.height(),
                  size.width() * static_cast<int>(sizeof(*pixels)), QImage::Format_RGB32);
}

}  // namespace

const QImage* QtDecodedPicture::StretchedTo(QSize size) const {
    for (const QImage& copy : stretched) {
        if (copy.size() == size) {
            return &copy;
        }
    }
    return nullptr;
}

std::shared_ptr<const Picture> QtPicturePort::Decode(std::string jpegBytes) {
    QImage image;
    // The format is named so that only a JPEG is accepted, whatever else Qt could read.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(jpegBytes.data()),
                            static_cast<int>(jpegBytes.size()), "JPG")) {
        return nullptr;
    }
    const int width = image.width(), height = image.height();
    return std::make_shared<const Picture>(Picture{
        std::move(jpegBytes), width, height, std::make_shared<const QtDecodedPicture>(std::move(image))});
}

std::shared_ptr<const Picture> QtPicturePort::ProductPicture() {
    if (!productPicture_) {
        // Drawn when the program was built, not read: the image is all there is, and nothing asks for it as a
        // JPEG. Encoding it here would load the image format plugins and their codec libraries into every
        // start, for nothing.
        const QSize size = kProductPictureSize;
        std::vector<QImage> stretched{PixelsImage(kProductPictureShownPixels, kProductPictureShownSize)};
        productPicture_ = std::make_shared<const Picture>(
            Picture{std::string(), size.width(), size.height(),
                    std::make_shared<const QtDecodedPicture>(PixelsImage(kProductPicturePixels, size),
                                                             std::move(stretched))});
    }
    return productPicture_;
}

}  // namespace virav
