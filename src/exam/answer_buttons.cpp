#include "exam/answer_buttons.h"

#include <string>

#include "exam/colours.h"
#include "exam/exam_messages.h"
#include "exam/floating_windows.h"
#include "exam/navigation.h"
#include "exam/show_question.h"
#include "record/numeric.h"

namespace virav {
namespace {

constexpr Int16 kTagged = 9;
constexpr Int16 kNotTagged = 8;

}  // namespace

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

void AnswerButtonClicked(Session& session, Window& examWindow, char letter) {
    RaiseFloatingWindows(session);
    if (!TestRunning(examWindow)) {
        session.ShowMessage(kPleaseClickStartMessage);
        return;
    }
    TestRecord& record = *session.record;
    const Int16 slot = record.CurrentQuestion;
    Control& box = examWindow("Text7", slot);
    if (!record.ChosenLetters[slot].empty()) {
        record.ChosenLetters[slot].clear();
        box.background = SystemColour::Window;
    } else {
        record.ChosenLetters[slot] = std::string(1, letter);
        box.background = colours::kGreen;
        if (IsTagged(record, slot)) {
            ClearTag(record, examWindow, slot);
        }
    }
    ShowQuestion(record, examWindow);
}

}  // namespace virav
