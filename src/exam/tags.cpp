#include "exam/tags.h"

#include "exam/exam_window_design.h"
#include "exam/floating_windows.h"
#include "exam/navigation.h"
#include "record/numeric.h"
#include "windows/colours.h"

namespace virav {
namespace {

// A slot past the last number box keeps its state in the record only: there is no box to mark.
void ShowBoxTagged(Window& examWindow, Int16 slot, bool tagged) {
    if (Control* box = QuestionNumberBox(examWindow, slot)) {
        box->foreground = tagged ? colours::kDarkRed : colours::kBlack;
        box->bold = tagged;
        box->text = DecimalText(slot + 1) + (tagged ? "*" : "");
    }
}

}  // namespace

bool IsTagged(const TestRecord& record, Int16 slot) {
    return slot >= 0 && slot <= record.TagStates.UpperBound() && record.TagStates[slot] == kTagged;
}

void ClearTag(TestRecord& record, Window& examWindow, Int16 slot) {
    ShowBoxTagged(examWindow, slot, false);
    record.TagStates[slot] = kNotTagged;
}

void ToggleTag(Session& session, Window& examWindow) {
    RaiseFloatingWindows(session);
    if (AskForStartUnlessRunning(session, examWindow)) {
        return;
    }
    TestRecord& record = *session.record;
    const Int16 slot = record.CurrentQuestion;
    if (slot > record.TagStates.UpperBound()) {
        // Only the slots with a number box can carry a tag; the question on show has none.
        return;
    }
    if (IsTagged(record, slot)) {
        ClearTag(record, examWindow, slot);
    } else {
        ShowBoxTagged(examWindow, slot, true);
        record.TagStates[slot] = kTagged;
    }
}

bool AnyTagged(const TestRecord& record) {
    for (Int16 slot = 0; slot <= record.TagStates.UpperBound(); ++slot) {
        if (IsTagged(record, slot)) {
            return true;
        }
    }
    return false;
}

void ClearAllTags(TestRecord& record, Window& examWindow) {
    for (Int16 slot = 0; slot <= record.TagStates.UpperBound(); ++slot) {
        if (IsTagged(record, slot)) {
            ClearTag(record, examWindow, slot);
        }
    }
}

}  // namespace virav
