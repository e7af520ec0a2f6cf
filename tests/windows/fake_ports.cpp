#include "fake_ports.h"

#include <iterator>
#include <string>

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
    return std::make_shared<Picture>(Picture{std::move(jpegBytes), 100, 50, nullptr});
}

std::shared_ptr<const Picture> FakePictures::ProductPicture() {
    return std::make_shared<Picture>(Picture{PlainFigureBytes("product"), 211, 130, nullptr});
}

std::string PlainFigureBytes(std::string_view body) {
    return std::string(kJpegStart) + std::string(body) + std::string(kJpegEnd);
}

std::string MaskedFigureBytes(std::string_view body) {
    return "aaaa" + std::string(body) + std::string(kJpegEnd);
}

void RecordingPrinter::Operation(std::string text) {
    if (failAt >= 0 && std::ssize(operations) == failAt) {
        throw PrinterError("the printer has gone away");
    }
    operations.push_back(std::move(text));
}

void RecordingPrinter::SetPosition(int xTwips, int yTwips) {
    Operation("position " + std::to_string(xTwips) + " " + std::to_string(yTwips));
    state_.x = xTwips;
    state_.y = yTwips;
}

void RecordingPrinter::SetFontSize(int points) {
    Operation("size " + std::to_string(points));
    state_.size = points;
}

void RecordingPrinter::SetBold(bool bold) {
    Operation(std::string("bold ") + (bold ? "1" : "0"));
    state_.bold = bold;
}

void RecordingPrinter::PrintText(std::string_view windows1252Text) {
    Operation("text " + std::string(windows1252Text));
    PrintedText line = state_;
    line.text = windows1252Text;
    pending_.push_back(std::move(line));
}

void RecordingPrinter::SetLineWidth(int dots) {
    Operation("width " + std::to_string(dots));
}

void RecordingPrinter::DrawLine(int x1Twips, int y1Twips, int x2Twips, int y2Twips) {
    Operation("line " + std::to_string(x1Twips) + " " + std::to_string(y1Twips) + " " +
              std::to_string(x2Twips) + " " + std::to_string(y2Twips));
}

void RecordingPrinter::NewPage() {
    Operation("page");
    ++state_.page;
}

void RecordingPrinter::EndDocument() {
    Operation("end");
    printed.insert(printed.end(), pending_.begin(), pending_.end());
    pending_.clear();
    state_ = PrintedText{};
    ++endedDocuments;
}

void RecordingPrinter::AbortDocument() noexcept {
    operations.emplace_back("abort");
    pending_.clear();
    state_ = PrintedText{};
}

}  // namespace virav::testing
