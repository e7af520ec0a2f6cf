#include "fake_ports.h"

namespace virav::testing {
namespace {

constexpr std::string_view kJpegStart{"\xFF\xD8\xFF\xE0", 4};
constexpr std::string_view kJpegEnd{"\xFF\xD9", 2};

}  // namespace

std::shared_ptr<const Picture> FakePictures::Decode(std::string jpegBytes) {
    decoded.push_back(jpegBytes);
    if (!jpegBytes.starts_with(kJpegStart) || !jpegBytes.ends_with(kJpegEnd) ||
        jpegBytes.size() < kJpegStart.size() + kJpegEnd.size()) {
        return nullptr;
    }
    return std::make_shared<Picture>(Picture{std::move(jpegBytes), 100, 50});
}

std::shared_ptr<const Picture> FakePictures::ProductPicture() {
    return std::make_shared<Picture>(Picture{PlainFigureBytes("product"), 211, 130});
}

std::string PlainFigureBytes(std::string_view body) {
    return std::string(kJpegStart) + std::string(body) + std::string(kJpegEnd);
}

std::string MaskedFigureBytes(std::string_view body) {
    return "aaaa" + std::string(body) + std::string(kJpegEnd);
}

}  // namespace virav::testing
