#include "exam/answer_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exam/tags.h"
#include "harness.h"
#include "windows/colours.h"

namespace virav {
namespace {

using testing::Harness;

void Tag(Harness& h, Window& exam, Int16 slot) {
    h.Record().TagStates[slot] = 9;
    exam("Text7", slot).text = std::to_string(slot + 1) + "*";
    exam("Text7", slot).bold = true;
    exam("Text7", slot).foreground = colours::kDarkRed;
}

TEST(AnswerButtons, RecordTheBoxLetterAndHighlightIt) {
    const char* buttons[] = {"Command1", "Command2", "Command3", "Command4"};
    for (int box = 0; box < 4; ++box) {
        SCOPED_TRACE(buttons[box]);
        Harness h;
        Window& exam = h.StartStandardTest();
        h.Click("Form1", buttons[box]);
        const std::string letter(1, static_cast<char>('a' + box));
        EXPECT_EQ(h.Record().ChosenLetters[0], letter);
        EXPECT_EQ(exam("Text7", 0).background, Colour(colours::kGreen));
        const Control& chosen = exam("RichTextBox" + std::to_string(box + 2));
        EXPECT_EQ(chosen.background, Colour(colours::kGreen));
        EXPECT_EQ(chosen.foreground, Colour(colours::kBlue));
        EXPECT_EQ(h.Notices(), (std::vector<std::string>{"Form4 raise", "Dialog1 raise"}));
    }
}

TEST(AnswerButtons, AClickOnAnAnsweredQuestionClearsItWhicheverButton) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Click("Form1", "Command2");
    h.Click("Form1", "Command4");
    EXPECT_EQ(h.Record().ChosenLetters[0], "");
    EXPECT_EQ(exam("Text7", 0).background, Colour(SystemColour::Window));
    for (int box = 2; box <= 5; ++box) {
        EXPECT_EQ(exam("RichTextBox" + std::to_string(box)).background, Colour(colours::kWhite));
    }
    h.Click("Form1", "Command4");
    EXPECT_EQ(h.Record().ChosenLetters[0], "d");
}

TEST(AnswerButtons, AnsweringATaggedQuestionRemovesTheTagAndClearingDoesNotRestoreIt) {
    Harness h;
    Window& exam = h.StartStandardTest();
    Tag(h, exam, 0);
    h.Click("Form1", "Command1");
    const Control& box = exam("Text7", 0);
    EXPECT_EQ(h.Record().TagStates[0], 8);
    EXPECT_EQ(box.text, "1");
    EXPECT_FALSE(box.bold);
    EXPECT_EQ(box.foreground, Colour(colours::kBlack));
    h.Click("Form1", "Command1");
    EXPECT_EQ(h.Record().TagStates[0], 8);
    EXPECT_EQ(box.text, "1");
}

TEST(AnswerButtons, ClearingAnAnswerLeavesATagAlone) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Click("Form1", "Command1");
    Tag(h, exam, 0);
    h.Click("Form1", "Command1");
    EXPECT_EQ(h.Record().TagStates[0], 9);
    EXPECT_EQ(exam("Text7", 0).text, "1*");
}

TEST(AnswerButtons, ASlotAboveTheTagStatesCountsAsNotTagged) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Record().QuestionTexts[80] = "A question beyond the tag states";
    h.Record().CurrentQuestion = 80;
    h.Click("Form1", "Command2");
    EXPECT_EQ(h.Record().ChosenLetters[80], "b");
    EXPECT_EQ(exam("Text7", 80).background, Colour(colours::kGreen));
    EXPECT_FALSE(IsTagged(h.Record(), 80));
}

}  // namespace
}  // namespace virav
