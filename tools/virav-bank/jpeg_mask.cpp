#include "jpeg_mask.h"

#include <stdexcept>

namespace virav::tool {
namespace {

constexpr std::string_view kJfifIdentifier{"JFIF\0", 5};
constexpr std::string_view kEndOfImage{"\xFF\xD9", 2};
// Start bytes, the APP0 length and its identifier.
constexpr std::size_t kShortestHeader = 4 + 2 + kJfifIdentifier.size();

// Everything after the four start bytes, which masking leaves alone.
bool HasJpegBody(std::string_view bytes) {
    return bytes.size() >= kShortestHeader + kEndOfImage.size() &&
           bytes.substr(6, kJfifIdentifier.size()) == kJfifIdentifier &&
           bytes.substr(bytes.size() - kEndOfImage.size()) == kEndOfImage;
}

}  // namespace

bool IsPlainJpeg(std::string_view bytes) {
    return bytes.substr(0, kJpegStart.size()) == kJpegStart && HasJpegBody(bytes);
}

bool IsMaskedJpeg(std::string_view bytes) {
    return bytes.substr(0, kMaskBytes.size()) == kMaskBytes && HasJpegBody(bytes);
}

std::string MaskJpeg(std::string_view plain) {
    if (!IsPlainJpeg(plain)) {
        throw std::invalid_argument("not a plain JPEG file");
    }
    return std::string(kMaskBytes) + std::string(plain.substr(kMaskBytes.size()));
}

}  // namespace virav::tool
