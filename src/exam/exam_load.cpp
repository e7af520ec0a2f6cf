#include "exam/exam_load.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bank/load_questions.h"
#include "exam/exam_window_design.h"
#include "exam/tags.h"
#include "record/numeric.h"
#include "windows/control_helpers.h"
#include "windows/window_names.h"
#include "windows/work_area_size.h"

namespace virav {
namespace {

constexpr long long kLastSlot = 100;
constexpr long long kLastLinkRowCleared = 500;
constexpr long long kLastShownLetterRow = 500;

void WriteTutorial(Window& window) {
    window("Text1").text = kTutorialAnswer;
    window("Text4").text = kTutorialSteps;
    window("Text5").text = kTutorialFigures;
    window("Text6").text = kTutorialTags;
    window("Text3").text = kTutorialStart;
}

// The test's name is the entry still selected in the selection dialog's test list.
std::string SelectedTestName(Session& session) {
    Window* dialog = session.windows.FindLoaded(window_names::kSelectionDialog);
    return dialog == nullptr ? std::string() : SelectedText((*dialog)("List1"));
}

void TotalThePoints(TestRecord& record) {
    record.TotalPoints = 0;
    for (long long row = 0; row <= kLastLinkRowCleared; ++row) {
        record.LinkLevels[row].clear();
        record.LinkPoints[row].clear();
    }
    for (long long slot = 0; slot <= kLastSlot && !record.QuestionLevels[slot].empty(); ++slot) {
        record.TotalPoints =
            ToInt32(RoundHalfEven(WholeNumber(record.QuestionPoints[slot]) + record.TotalPoints));
    }
}

void OfferQuestionNumbers(const TestRecord& record, Window& window) {
    for (int index = 0; index < kQuestionNumberBoxes; ++index) {
        Control& box = window("Text7", index);
        if (record.QuestionTexts[index].empty()) {
            box.text.clear();
            box.enabled = false;
        } else {
            box.enabled = true;
        }
    }
}

}  // namespace

void DrawShownCorrectLetters(TestRecord& record, RandomSource& random) {
    random.Reseed();
    for (long long slot = 0; slot <= kLastShownLetterRow && !record.CorrectLetters[slot].empty(); ++slot) {
        const bool fourAnswers = !record.AnswerDTexts[slot].empty();
        const int boxes = fourAnswers ? 4 : 3;
        const int box = std::min(boxes - 1, static_cast<int>(std::floor(random.Next() * boxes)));
        record.ShownCorrectLetters[slot] = std::string(1, static_cast<char>('a' + box));
    }
}

void LoadExamWindow(Session& session, Window& window) {
    TestRecord& record = *session.record;
    WriteTutorial(window);
    record.StartFlashPhase = 0;
    record.TestStarted = 0;
    SizeToWorkArea(session, window, kExamWindowWidth, kExamWindowHeight);
    window("Text2").text = SelectedTestName(session);
    TotalThePoints(record);
    LoadTestQuestions(record, session.root);
    DrawShownCorrectLetters(record, session.ports.random);
    window("Label5").text = DecimalText(2LL * record.TotalPoints);
    if (record.CurrentQuestion >= 0 && record.CurrentQuestion <= record.TagStates.UpperBound()) {
        record.TagStates[record.CurrentQuestion] = kNotTagged;
    }
    record.CurrentQuestion = 0;
    OfferQuestionNumbers(record, window);
    for (const char* name : {"Label20", "Label16", "Label18", "Label21", "Label22"}) {
        window(name).enabled = true;
    }
    Control& flash = window("Timer2");
    flash.interval = 300;
    flash.enabled = true;
}

}  // namespace virav
