#include "exam/show_question.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "exam/exam_window_design.h"
#include "windows/colours.h"

namespace virav {
namespace {

class ShowQuestionTest : public ::testing::Test {
  protected:
    ShowQuestionTest() : window("Form1") { DesignExamWindow(window); }

    void PutQuestion(long long slot, std::string correct, std::string shown, bool fourAnswers = true) {
        record.QuestionTexts[slot] = "Question " + std::to_string(slot);
        record.AnswerATexts[slot] = "answer a";
        record.AnswerBTexts[slot] = "answer b";
        record.AnswerCTexts[slot] = "answer c";
        record.AnswerDTexts[slot] = fourAnswers ? "answer d" : "";
        record.CorrectLetters[slot] = std::move(correct);
        record.ShownCorrectLetters[slot] = std::move(shown);
    }

    std::array<std::string, 4> Boxes() {
        return {window("RichTextBox2").text, window("RichTextBox3").text, window("RichTextBox4").text,
                window("RichTextBox5").text};
    }

    TestRecord record;
    Window window;
};

struct Exchange {
    const char* correct;  // the bank letter of the correct answer
    const char* shown;    // the box drawn to show it
    std::array<std::string, 4> boxes;
};

TEST_F(ShowQuestionTest, PlacesTheCorrectAnswerInItsDrawnBoxByOneExchange) {
    const Exchange cases[] = {
        {"b", "d", {"answer a", "answer d", "answer c", "answer b"}},
        {"a", "b", {"answer b", "answer a", "answer c", "answer d"}},
        {"c", "c", {"answer a", "answer b", "answer c", "answer d"}},
        {"d", "a", {"answer d", "answer b", "answer c", "answer a"}},
        {"a", "d", {"answer d", "answer b", "answer c", "answer a"}},
        {"c", "b", {"answer a", "answer c", "answer b", "answer d"}},
    };
    for (const Exchange& exchange : cases) {
        SCOPED_TRACE(std::string("K = ") + exchange.correct + ", S = " + exchange.shown);
        PutQuestion(0, exchange.correct, exchange.shown);
        ShowQuestion(record, window);
        EXPECT_EQ(Boxes(), exchange.boxes);
        EXPECT_EQ(window("RichTextBox1").text, "Question 0");
    }
}

TEST_F(ShowQuestionTest, ACorrectLetterOutsideAToDLeavesEveryAnswerInItsOwnBox) {
    PutQuestion(0, "b", "d");
    ShowQuestion(record, window);
    PutQuestion(1, "e", "c");
    record.CurrentQuestion = 1;
    ShowQuestion(record, window);
    EXPECT_EQ(Boxes(), (std::array<std::string, 4>{"answer a", "answer b", "answer c", "answer d"}))
        << "no box keeps the text of the question before";
}

TEST_F(ShowQuestionTest, HighlightsOnlyTheChosenBox) {
    PutQuestion(0, "a", "a");
    for (const std::string chosen : {"c", ""}) {
        SCOPED_TRACE("chosen '" + chosen + "'");
        record.ChosenLetters[0] = chosen;
        ShowQuestion(record, window);
        for (int box = 0; box < 4; ++box) {
            const Control& answer = window("RichTextBox" + std::to_string(box + 2));
            const bool isChosen = chosen == std::string(1, static_cast<char>('a' + box));
            EXPECT_EQ(answer.foreground,
                      isChosen ? Colour(colours::kBlue) : Colour(SystemColour::ButtonText));
            EXPECT_EQ(answer.background, isChosen ? Colour(colours::kGreen) : Colour(colours::kWhite));
        }
    }
}

TEST_F(ShowQuestionTest, AnEmptySlotLeavesTheColoursAsTheyWere) {
    PutQuestion(0, "a", "a");
    record.ChosenLetters[0] = "b";
    ShowQuestion(record, window);
    record.CurrentQuestion = 5;  // no question there
    ShowQuestion(record, window);
    EXPECT_EQ(window("RichTextBox3").background, Colour(colours::kGreen));
    EXPECT_EQ(window("RichTextBox1").text, "");
}

TEST_F(ShowQuestionTest, SwitchesToTheThreeAnswerLayoutAndBack) {
    PutQuestion(0, "c", "a", false);
    PutQuestion(1, "a", "a", true);
    ShowQuestion(record, window);
    EXPECT_EQ(window("RichTextBox2").rect, (Rect{1920, 3600, 6615, 1335}));
    EXPECT_EQ(window("RichTextBox3").rect, (Rect{1920, 4900, 6615, 1300}));
    EXPECT_EQ(window("RichTextBox4").rect, (Rect{1920, 6200, 6615, 1300}));
    EXPECT_EQ(window("Command1").rect, (Rect{8520, 3600, 615, 1300}));
    EXPECT_EQ(window("Command2").rect, (Rect{8520, 4900, 615, 1300}));
    EXPECT_EQ(window("Command3").rect, (Rect{8520, 6200, 615, 1300}));
    EXPECT_FALSE(window("RichTextBox5").visible);
    EXPECT_FALSE(window("Command4").visible);
    EXPECT_EQ(Boxes()[0], "answer c") << "the correct answer shown in box a";

    record.CurrentQuestion = 1;
    ShowQuestion(record, window);
    const int tops[] = {3600, 4560, 5520, 6480};
    for (int box = 0; box < 4; ++box) {
        EXPECT_EQ(window("RichTextBox" + std::to_string(box + 2)).rect, (Rect{1920, tops[box], 6615, 975}));
        EXPECT_EQ(window("Command" + std::to_string(box + 1)).rect, (Rect{8520, tops[box], 615, 975}));
    }
    EXPECT_TRUE(window("RichTextBox5").visible);
    EXPECT_TRUE(window("Command4").visible);
}

TEST_F(ShowQuestionTest, AnEmptyAnswerCDisablesItsButtonButKeepsTheBox) {
    PutQuestion(0, "a", "a");
    record.AnswerCTexts[0] = "";
    ShowQuestion(record, window);
    EXPECT_FALSE(window("Command3").enabled);
    EXPECT_TRUE(window("RichTextBox4").visible);
    PutQuestion(1, "a", "a");
    record.CurrentQuestion = 1;
    ShowQuestion(record, window);
    EXPECT_TRUE(window("Command3").enabled);
}

TEST_F(ShowQuestionTest, ShowsTheQuestionNumberAndItsOwnPointsAndRemembersTheSlot) {
    struct Case {
        int slot;
        const char* number;
        const char* points;
    };
    for (const Case c : {Case{0, "1", "3"}, Case{74, "75", "1"}, Case{5, "6", "2.5"}}) {
        PutQuestion(c.slot, "a", "a");
        record.QuestionPoints[c.slot] = c.points;
        record.CurrentQuestion = static_cast<Int16>(c.slot);
        ShowQuestion(record, window);
        EXPECT_EQ(window("Label4").text, c.number);
        EXPECT_EQ(window("Label8").text, c.points) << "not the design's fixed 1";
        EXPECT_EQ(record.LastShownQuestion, c.slot);
    }
}

}  // namespace
}  // namespace virav
