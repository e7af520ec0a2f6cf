#include "qt/sitting_recording.h"

#include <random>
#include <string>
#include <vector>

#include "qt/binder.h"

namespace virav {
namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

std::unique_ptr<SittingRecording> SittingRecording::Open(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream.is_open()) {
        return nullptr;
    }
    return std::unique_ptr<SittingRecording>(new SittingRecording(std::move(stream)));
}

SittingRecording::SittingRecording(std::ofstream file) : file_(std::move(file)), recorder_(file_) {}

bool SittingRecording::Start(Session& session, Binder& binder, std::uint64_t seed) {
    const ScreenSize screen = session.ports.screen.ScreenTwips();
    std::error_code error;
    std::filesystem::path root = std::filesystem::absolute(session.root.Path(), error);
    if (error) {
        root = session.root.Path();
    }
    recorder_.WriteHeader("A sitting recorded by virav: replay it with virav --headless --script FILE",
                          {"--seed", std::to_string(seed), "--data-root", root.string(), "--screen",
                           std::to_string(screen.widthTwips / kTwipsPerPixel) + "x" +
                               std::to_string(screen.heightTwips / kTwipsPerPixel)});
    if (!file_.good()) {
        return false;
    }
    session.windows.SetEventObserver(
        [this](const Window& window, const UiEvent& event) { recorder_.EventDispatched(window, event); });
    binder.SetInputObserver([this](const std::string& window, const Control& control) {
        recorder_.InputWritten(window, control);
    });
    return true;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace virav
