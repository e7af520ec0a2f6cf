#include "exam/navigation.h"

#include "exam/exam_messages.h"
#include "exam/exam_window_design.h"
#include "exam/figure_list.h"
#include "exam/floating_windows.h"
#include "exam/show_question.h"
#include "record/numeric.h"
#include "windows/colours.h"

namespace virav {
namespace {

constexpr int kCountdownIntervalMs = 7500;

// The box of the question being left turns green when it has an answer, back to the window colour when not.
void RecolourBoxLeft(const TestRecord& record, Window& window) {
    const Int16 left = record.LastShownQuestion;
    if (Control* box = QuestionNumberBox(window, left)) {
        box->background =
            record.ChosenLetters[left].empty() ? Colour(SystemColour::Window) : Colour(colours::kGreen);
    }
}

void MarkBoxOnShow(const TestRecord& record, Window& window) {
    if (Control* box = QuestionNumberBox(window, record.CurrentQuestion)) {
        box->background = colours::kCyan;
    }
}

// Steps to `target` when `canStep`; the shared tail of Previous and Next.
void StepTo(Session& session, Window& window, bool canStep, Int16 target) {
    RaiseFloatingWindows(session);
    if (AskForStartUnlessRunning(session, window) || !canStep) {
        return;
    }
    TestRecord& record = *session.record;
    record.CurrentQuestion = target;
    FillFigureList(session, window);
    RecolourBoxLeft(record, window);
    ShowQuestion(record, window);
    MarkBoxOnShow(record, window);
}

}  // namespace

bool TestRunning(Window& examWindow) {
    return examWindow("Timer1").enabled;
}

bool AskForStartUnlessRunning(Session& session, Window& examWindow) {
    if (TestRunning(examWindow)) {
        return false;
    }
    session.ShowMessage(kPleaseClickStartMessage);
    return true;
}

void StartTest(Session& session, Window& examWindow) {
    RaiseFloatingWindows(session);
    TestRecord& record = *session.record;
    if (record.TestStarted == 1) {
        session.ShowMessage(kAlreadyStartedMessage);
        return;
    }
    if (record.TotalPoints <= 0) {
        session.ShowMessage(kNoAllowanceMessage);
        return;
    }
    record.TestStarted = 1;
    session.History().TestStarted();
    record.FiveMinuteWarned = 0;
    ShowQuestion(record, examWindow);
    examWindow("Label5").text = DecimalText(2LL * record.TotalPoints);
    MarkBoxOnShow(record, examWindow);
    FillFigureList(session, examWindow);
    Control& countdown = examWindow("Timer1");
    countdown.interval = kCountdownIntervalMs;
    countdown.enabled = true;
}

void PreviousQuestion(Session& session, Window& examWindow) {
    const TestRecord& record = *session.record;
    StepTo(session, examWindow, record.CurrentQuestion != 0, ToInt16(record.CurrentQuestion - 1.0));
}

void NextQuestion(Session& session, Window& examWindow) {
    const TestRecord& record = *session.record;
    const bool hasNext = !record.QuestionTexts[record.CurrentQuestion + 1].empty();
    StepTo(session, examWindow, hasNext, ToInt16(record.CurrentQuestion + 1.0));
}

void JumpToQuestion(Session& session, Window& examWindow, int index) {
    RaiseFloatingWindows(session);
    if (AskForStartUnlessRunning(session, examWindow)) {
        return;
    }
    TestRecord& record = *session.record;
    RecolourBoxLeft(record, examWindow);
    record.CurrentQuestion = ToInt16(index);
    FillFigureList(session, examWindow);
    ShowQuestion(record, examWindow);
    MarkBoxOnShow(record, examWindow);
}

}  // namespace virav
