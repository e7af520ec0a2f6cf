#include "windows/work_area_size.h"

#include "record/numeric.h"
#include "windows/control_helpers.h"

namespace virav {
namespace {

// 800 pixels at 15 twips a pixel.
constexpr int kMaximisedWorkAreaWidth = 12000;

}  // namespace

void SizeToWorkArea(Session& session, Window& window, int width, int height) {
    const float workArea = static_cast<float>(session.ports.screen.WorkAreaWidthTwips());
    session.record->WorkAreaWidth = ToInt32(RoundHalfEven(workArea));
    if (session.record->WorkAreaWidth == kMaximisedWorkAreaWidth) {
        session.windows.Maximise(window.DesignName());
    } else {
        window.rect = CentredOnScreen(session.ports.screen, width, height);
    }
}

}  // namespace virav
