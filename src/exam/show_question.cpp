#include "exam/show_question.h"

#include <array>
#include <string>

#include "record/numeric.h"
#include "windows/answer_order.h"
#include "windows/colours.h"

namespace virav {
namespace {

std::string AnswerBox(int index) {
    return "RichTextBox" + std::to_string(index + 2);
}

void Highlight(const TestRecord& record, Window& window, long long slot) {
    if (record.QuestionTexts[slot].empty()) {
        return;
    }
    const int chosen = AnswerLetterIndex(record.ChosenLetters[slot]);
    for (int box = 0; box < 4; ++box) {
        Control& answer = window(AnswerBox(box));
        if (box == chosen) {
            answer.foreground = colours::kBlue;
            answer.background = colours::kGreen;
        } else {
            answer.foreground = SystemColour::ButtonText;
            answer.background = colours::kWhite;
        }
    }
}

void ApplyLayout(Window& window, bool threeAnswers) {
    window("RichTextBox2").rect.height = threeAnswers ? 1335 : 975;
    window("Command1").rect.height = threeAnswers ? 1300 : 975;
    const int bTop = threeAnswers ? 4900 : 4560;
    const int cTop = threeAnswers ? 6200 : 5520;
    const int height = threeAnswers ? 1300 : 975;
    for (const char* name : {"RichTextBox3", "Command2"}) {
        window(name).rect.top = bTop;
        window(name).rect.height = height;
    }
    for (const char* name : {"RichTextBox4", "Command3"}) {
        window(name).rect.top = cTop;
        window(name).rect.height = height;
    }
    window("RichTextBox5").visible = !threeAnswers;
    window("Command4").visible = !threeAnswers;
}

}  // namespace

void ShowQuestion(TestRecord& record, Window& examWindow) {
    const long long slot = record.CurrentQuestion;
    Highlight(record, examWindow, slot);
    examWindow("RichTextBox1").text = record.QuestionTexts[slot];
    const std::array<Text, 4> answers =
        DisplayedAnswers({record.AnswerATexts[slot], record.AnswerBTexts[slot], record.AnswerCTexts[slot],
                          record.AnswerDTexts[slot]},
                         record.CorrectLetters[slot], record.ShownCorrectLetters[slot]);
    for (int box = 0; box < 4; ++box) {
        examWindow(AnswerBox(box)).text = answers[static_cast<std::size_t>(box)];
    }
    examWindow("Command3").enabled = !answers[2].empty();
    ApplyLayout(examWindow, answers[3].empty());
    record.LastShownQuestion = record.CurrentQuestion;
    examWindow("Label4").text = DecimalText(slot + 1);
    // The question's own points, beside its number: the clock gives two minutes for each of them.
    examWindow("Label8").text = record.QuestionPoints[slot];
}

}  // namespace virav
