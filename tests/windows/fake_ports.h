#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "platform/random_source.h"

namespace virav::testing {

// Every message box the logic opens, answered OK at once.
class RecordingMessages final : public MessagePort {
  public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A 1024 x 768 pixel screen unless a test says otherwise; the busy pointer's changes are kept in order.
class FixedScreen final : public ScreenPort {
  public:
    ScreenSize ScreenTwips() const override { return size; }
    int WorkAreaWidthTwips() const override { return workAreaWidth; }
    void SetBusy(bool busy) override { busyChanges.push_back(busy); }

    ScreenSize size{15360, 11520};
    int workAreaWidth = 15360;
    std::vector<bool> busyChanges;
};

// Takes bytes that start like a JPEG file (FF D8 FF E0) and end with its end marker (FF D9) for a 100 x 50
// picture; anything else does not decode. Keeps the bytes it was last handed.
class FakePictures final : public PicturePort {
  public:
    std::shared_ptr<const Picture> Decode(std::string jpegBytes) override;
    std::shared_ptr<const Picture> ProductPicture() override;

    std::vector<std::string> decoded;
};

// A well-formed fake JPEG as the fake port accepts it, and its masked form as the data tree stores figures.
std::string PlainFigureBytes(std::string_view body);
std::string MaskedFigureBytes(std::string_view body);

// Counts reseeds and plays back the given numbers (then 0 for ever).
class CountingRandom final : public RandomSource {
  public:
    explicit CountingRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
    void Reseed() override { ++reseeds; }
    double Next() override { return next_ < values_.size() ? values_[next_++] : 0.0; }
    int reseeds = 0;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace virav::testing
