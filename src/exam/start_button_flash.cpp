#include "exam/start_button_flash.h"

#include "windows/colours.h"

namespace virav {
namespace {

void PaintStartButton(Window& window, Rgb colour) {
    window("Label16").background = colour;
    window("Label18").background = colour;
}

}  // namespace

void FlashStartButton(TestRecord& record, Window& examWindow) {
    if (record.TestStarted != 0) {
        PaintStartButton(examWindow, colours::kDarkGreen);
    } else if (record.StartFlashPhase != 0) {
        PaintStartButton(examWindow, colours::kDarkGreen);
        record.StartFlashPhase = 0;
    } else {
        PaintStartButton(examWindow, colours::kGreen);
        record.StartFlashPhase = 1;
    }
}

}  // namespace virav
