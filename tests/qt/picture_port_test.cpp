#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "qt/product_picture.h"
#include "qt/qt_picture_port.h"

namespace virav {
namespace {

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

QImage Sample() {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    return image;
}

TEST(QtPicturePort, DecodesAJpegWithItsOwnSizeAndKeepsItsBytes) {
    QtPicturePort port;
    const std::string jpeg = Encoded(Sample(), "JPG");

    const auto picture = port.Decode(jpeg);

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->widthPixels, 30);
    EXPECT_EQ(picture->heightPixels, 20);
    EXPECT_EQ(picture->jpegBytes, jpeg);
}

TEST(QtPicturePort, RefusesWhatIsNotAJpeg) {
    QtPicturePort port;
    const std::string png = Encoded(Sample(), "PNG");
    std::string masked = Encoded(Sample(), "JPG");
    masked.replace(0, 4, "aaaa");  // a figure file as it lies on disk

    for (const std::string& bytes : {std::string(), std::string("not a picture at all"), png, masked}) {
        EXPECT_EQ(port.Decode(bytes), nullptr) << bytes.substr(0, 8);
    }
}

// The product picture is drawn (when the program is built), not read: it carries its image at the designed
// size, and the same stretched over the selection dialog's box, and is made once.
TEST(QtPicturePort, TheProductPictureCarriesItsDrawnImageAndIsMadeOnce) {
    QtPicturePort port;

    const auto picture = port.ProductPicture();

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->widthPixels, 211);
    EXPECT_EQ(picture->heightPixels, 130);
    const auto* decoded = dynamic_cast<const QtDecodedPicture*>(picture->decoded.get());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->image.size(), QSize(211, 130));
    EXPECT_EQ(decoded->image, DrawProductPicture()) << "shown as drawn, not through a lossy encoding";
    const QImage* stretched = decoded->StretchedTo(kProductPictureShownSize);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(*stretched, StretchProductPicture(DrawProductPicture(), kProductPictureShownSize));
    EXPECT_EQ(decoded->StretchedTo(kProductPictureShownSize + QSize(1, 0)), nullptr);
    EXPECT_EQ(port.ProductPicture(), picture);
}

}  // namespace
}  // namespace virav
