#pragma once

// Ports for fuzz targets that need a session but no front end: messages and printed pages go nowhere, the
// screen is a fixed size and pictures come from the port the target passes in.
#include <memory>
#include <string>
#include <string_view>

#include "platform/random_source.h"
#include "windows/session.h"

namespace virav::fuzz {

class QuietMessages final : public MessagePort {
  public:
    void ShowMessage(std::string_view) override {}
};

class FixedScreen final : public ScreenPort {
  public:
    ScreenSize ScreenTwips() const override { return {15360, 11520}; }
    int WorkAreaWidthTwips() const override { return 15360; }
    void SetBusy(bool) override {}
};

class QuietPrinter final : public PrinterPort {
  public:
    void SetPosition(int, int) override {}
    void SetFontSize(int) override {}
    void SetBold(bool) override {}
    void PrintText(std::string_view) override {}
    void SetLineWidth(int) override {}
    void DrawLine(int, int, int, int) override {}
    void NewPage() override {}
    void EndDocument() override {}
    void AbortDocument() noexcept override {}
};

// Any bytes that start as a JPEG does are a 1 x 1 picture; decoding proper is the figure target's business.
class StartOnlyPictures final : public PicturePort {
  public:
    std::shared_ptr<const Picture> Decode(std::string jpegBytes) override {
        if (jpegBytes.rfind("\xFF\xD8", 0) != 0) {
            return nullptr;
        }
        return std::make_shared<const Picture>(Picture{std::move(jpegBytes), 1, 1, nullptr});
    }
    std::shared_ptr<const Picture> ProductPicture() override { return nullptr; }
};

// A session on `root` whose ports live as long as it does.
class QuietSession {
  public:
    QuietSession(const std::filesystem::path& root, PicturePort& pictures)
        : session(DataRoot(root), Ports{messages_, screen_, pictures, random_, printer_}) {}

  private:
    QuietMessages messages_;
    FixedScreen screen_;
    SeededRandom random_{1};
    QuietPrinter printer_;

  public:
    Session session;
};

}  // namespace virav::fuzz
