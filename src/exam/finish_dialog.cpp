#include "exam/finish_dialog.h"

#include "exam/confirmation_dialog.h"
#include "exam/finish.h"

namespace virav {

std::unique_ptr<WindowBehaviour> MakeFinishDialog(Session& session) {
    return MakeConfirmationDialog(session, "Finish the Test", "Get Result", GetResult);
}

}  // namespace virav
