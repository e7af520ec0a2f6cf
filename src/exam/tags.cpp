#include "exam/tags.h"

#include "record/numeric.h"
#include "windows/colours.h"

namespace virav {

bool IsTagged(const TestRecord& record, Int16 slot) {
    return slot >= 0 && slot <= record.TagStates.UpperBound() && record.TagStates[slot] == kTagged;
}

void ClearTag(TestRecord& record, Window& examWindow, Int16 slot) {
    Control& box = examWindow("Text7", slot);
    box.foreground = colours::kBlack;
    box.bold = false;
    box.text = DecimalText(slot + 1);
    record.TagStates[slot] = kNotTagged;
}

}  // namespace virav
