// Run when the program is built: draws the product picture and writes its pixels, and those of the picture
// stretched as the selection dialog shows it, as C++ source (product_picture_pixels.h), so that the program
// shows the picture without drawing or scaling it.
//   virav_product_picture_pixels OUTPUT.cpp
#include <QImage>
#include <QSaveFile>
#include <cstdio>

#include "qt/product_picture.h"

namespace {

void AppendPixels(QByteArray& source, const char* name, const QImage& image) {
    source += QByteArray("\nextern const std::uint32_t ") + name + "[] = {\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            source += "0x" + QByteArray::number(row[x], 16) +
                      (x % 8 == 7 || x + 1 == image.width() ? "u,\n" : "u, ");
        }
    }
    source += "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: virav_product_picture_pixels OUTPUT.cpp\n");
        return 2;
    }
    const QImage drawn = virav::DrawProductPicture().convertToFormat(QImage::Format_RGB32);
    const QImage shown = virav::StretchProductPicture(drawn, virav::kProductPictureShownSize);
    QByteArray source =
        "// Made by virav_product_picture_pixels when the program was built; not to be edited.\n"
        "#include \"qt/product_picture_pixels.h\"\n\n"
        "namespace virav {\n";
    AppendPixels(source, "kProductPicturePixels", drawn);
    AppendPixels(source, "kProductPictureShownPixels", shown);
    source += "\n}  // namespace virav\n";
    // Written beside and renamed, so that a build stopped half way never compiles half a picture.
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() || !output.commit()) {
        std::fprintf(stderr, "virav_product_picture_pixels: cannot write %s: %s\n", argv[1],
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
