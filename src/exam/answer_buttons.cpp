#include "exam/answer_buttons.h"

#include <string>

#include "exam/exam_window_design.h"
#include "exam/floating_windows.h"
#include "exam/navigation.h"
#include "exam/show_question.h"
#include "exam/tags.h"
#include "windows/colours.h"

namespace virav {

void AnswerButtonClicked(Session& session, Window& examWindow, char letter) {
    RaiseFloatingWindows(session);
    if (AskForStartUnlessRunning(session, examWindow)) {
        return;
    }
    TestRecord& record = *session.record;
    const Int16 slot = record.CurrentQuestion;
    Control* box = QuestionNumberBox(examWindow, slot);
    if (!record.ChosenLetters[slot].empty()) {
        record.ChosenLetters[slot].clear();
        if (box != nullptr) {
            box->background = SystemColour::Window;
        }
    } else {
        record.ChosenLetters[slot] = std::string(1, letter);
        if (box != nullptr) {
            box->background = colours::kGreen;
        }
        if (IsTagged(record, slot)) {
            ClearTag(record, examWindow, slot);
        }
    }
    ShowQuestion(record, examWindow);
}

}  // namespace virav
