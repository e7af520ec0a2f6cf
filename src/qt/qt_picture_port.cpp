#include "qt/qt_picture_port.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "qt/product_picture.h"

namespace virav {

std::shared_ptr<const Picture> QtPicturePort::Decode(std::string jpegBytes) {
    QImage image;
    // The format is named so that only a JPEG is accepted, whatever else Qt could read.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(jpegBytes.data()),
                            static_cast<int>(jpegBytes.size()), "JPG")) {
        return nullptr;
    }
    const int width = image.width(), height = image.height();
    return std::make_shared<const Picture>(Picture{std::move(jpegBytes), width, height,
                                                   std::make_shared<const QtDecodedPicture>(std::move(image))});
}

std::shared_ptr<const Picture> QtPicturePort::ProductPicture() {
    if (!productPicture_) {
        const QImage image = DrawProductPicture();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(92);
        if (!writer.write(image)) {
            return nullptr;
        }
        productPicture_ = std::make_shared<const Picture>(
            Picture{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), image.width(),
                    image.height(), std::make_shared<const QtDecodedPicture>(image)});
    }
    return productPicture_;
}

}  // namespace virav
