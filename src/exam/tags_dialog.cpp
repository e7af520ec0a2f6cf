#include "exam/tags_dialog.h"

#include "exam/confirmation_dialog.h"
#include "exam/tags.h"
#include "windows/window_names.h"

namespace virav {
namespace {

void CancelAllTags(Session& session) {
    if (Window* examWindow = session.windows.FindLoaded(window_names::kExamWindow)) {
        ClearAllTags(*session.record, *examWindow);
    }
    session.windows.Hide(window_names::kTagsDialog);
}

}  // namespace

std::unique_ptr<WindowBehaviour> MakeTagsDialog(Session& session) {
    return MakeConfirmationDialog(session, "Tagged Questions", "Cancel all Tags", CancelAllTags);
}

}  // namespace virav
