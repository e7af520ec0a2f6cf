#pragma once

#include "platform/window_model.h"
#include "record/record.h"

namespace virav {

// One tick of the flash timer: until the test is started the Start button alternates between bright and dark
// green; once started it stays dark green.
void FlashStartButton(TestRecord& record, Window& examWindow);

}  // namespace virav
