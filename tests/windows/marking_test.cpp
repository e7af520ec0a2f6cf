#include "results/marking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "sitting_fixture.h"

namespace virav {
namespace {

using testing::AreaFile;
using testing::Harness;
using testing::PutSatTest;
using testing::RowTexts;
using testing::SatQuestion;
using Strings = std::vector<std::string>;

TEST(Marking, GivesEachQuestionItsVerdictByTheLetterShownAsCorrect) {
    struct Case {
        const char* chosen;
        const char* shownCorrect;
        const char* verdict;
    };
    const Case cases[] = {
        {"a", "a", "Correct"},
        {"c", "c", "Correct"},  // the bank's own letter plays no part: only the box it was shown in
        {"b", "a", "Wrong"},
        {"A", "a", "Wrong"},  // letters compare exactly
        {"", "d", "No Attempt"},
        {"", "", "No Attempt"},  // a correct letter that could not be read does not make a blank answer right
        {"a", "", "Wrong"},
    };
    std::vector<SatQuestion> questions;
    for (const Case& question : cases) {
        questions.push_back({"1", question.shownCorrect, question.chosen});
    }
    Harness h;
    PutSatTest(h, questions);
    ScoreTest(h.session);
    const TestRecord& record = h.Record();
    for (std::size_t slot = 0; slot < std::size(cases); ++slot) {
        SCOPED_TRACE(slot);
        const auto index = static_cast<long long>(slot);
        EXPECT_EQ(record.QuestionResults[index], cases[slot].verdict);
        EXPECT_EQ(record.MarkedAnswers[index], cases[slot].chosen);
        EXPECT_EQ(record.MarkedCorrect[index], cases[slot].shownCorrect);
    }
    EXPECT_EQ(record.MarkedCount, 7);
    EXPECT_EQ(record.Score, 2);
}

TEST(Marking, ScoresPercentageAndPassRule) {
    struct Case {
        const char* what;
        std::vector<SatQuestion> questions;
        int passMark;
        const char* score;
        const char* total;
        const char* percent;
        const char* verdict;
    };
    const Case cases[] = {
        {"74 % exactly fails", {{"37"}, {"13", "a", "b"}}, 75, "37", "50", "74", "Failed"},
        {"74.5 % passes and shows 74", {{"149"}, {"51", "a", "b"}}, 75, "149", "200", "74", "Passed"},
        {"the pass mark itself passes", {{"3"}, {"1", "a", ""}}, 75, "3", "4", "75", "Passed"},
        {"rounded down", {{"38"}, {"13", "a", "c"}}, 70, "38", "51", "74", "Passed"},
        // As a double 29 / 100 * 100 falls just short of 29.
        {"whole percentages show whole", {{"29"}, {"71", "a", ""}}, 30, "29", "100", "29", "Failed"},
        {"every point scored", {{"2"}, {"3"}}, 100, "5", "5", "100", "Passed"},
        {"nothing scored", {{"2", "a", ""}}, 1, "0", "2", "0", "Failed"},
        {"halves of the running sum go to even",
         {{"2.5"}, {"1.5"}, {"1", "a", ""}},
         50,
         "4",
         "5",
         "80",
         "Passed"},
        {"points that are no number score nothing", {{"x"}, {"2"}}, 50, "2", "2", "100", "Passed"},
        {"a test without points passes nobody", {{"0"}}, 0, "0", "0", "0", "Failed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Harness h;
        PutSatTest(h, test.questions, test.passMark);
        ScoreTest(h.session);
        Window& result = h.Loaded("Form2");
        EXPECT_EQ(result("Label9").text, test.score);
        EXPECT_EQ(result("Label11").text, test.total);
        EXPECT_EQ(result("Label12").text, test.percent);
        EXPECT_EQ(result("Label13").text, test.verdict);
        EXPECT_EQ(result("Label10").text, "Marks out of a posible");
        EXPECT_EQ(result("Label14").text, "%");
        EXPECT_TRUE(h.messages.shown.empty());
    }
}

TEST(Marking, FillsPageOneAndShowsTheWindow) {
    Harness h;
    PutSatTest(h, {{"1", "a", "a"}, {"2", "b", "c"}, {"1", "c", ""}});
    h.tree.Write(AreaFile(1), "  \"Rules of the Air, right of way\", 12\r\n");
    h.tree.Write(AreaFile(2), "Signals\r\nsecond line\r\n");
    h.tree.Write(AreaFile(3), "");  // empty: no title
    ScoreTest(h.session);
    Window& result = h.Loaded("Form2");
    EXPECT_TRUE(result.visible);
    EXPECT_EQ(h.Notices(), (Strings{"Form2 load", "Form2 show"}));
    const Strings rows[] = {
        {"    1", "Rules of the Air, right of way", "Air Law", "Correct", "1"},
        {"    2", "Signals", "Air Law", "Wrong", "2"},
        {"    3", "", "Air Law", "No Attempt", "3"},
        Strings(5, ""),  // rows past the test are empty
    };
    for (int row = 0; row < 27; ++row) {
        SCOPED_TRACE(row);
        const Strings& expected = rows[std::min(row, 3)];
        EXPECT_EQ(RowTexts(result, row), expected);
        EXPECT_EQ(h.Record().AreaTitles[row], expected[1]);
    }
    EXPECT_EQ(h.Record().AreaLine, "Signals");
    EXPECT_TRUE(result("Command1").visible);
    EXPECT_TRUE(result("Command2").visible);
    EXPECT_FALSE(result("Command3").visible);
    EXPECT_FALSE(result("Command4").visible);
    EXPECT_EQ(h.Record().ResultPage, 0);
}

TEST(Marking, OffersTheNextPageFromTwentyEightQuestions) {
    for (const auto& [count, nextPage] : {std::pair{1, false}, {27, false}, {28, true}, {81, true}}) {
        SCOPED_TRACE(count);
        Harness h;
        PutSatTest(h, count);
        ScoreTest(h.session);
        Window& result = h.Loaded("Form2");
        EXPECT_EQ(result("Command3").visible, nextPage);
        EXPECT_FALSE(result("Command4").visible);
        EXPECT_EQ(h.Record().MarkedCount, count);
    }
}

TEST(Marking, RunsThroughEverySlotPastAGap) {
    Harness h;
    PutSatTest(h, 2);
    TestRecord& record = h.Record();
    record.QuestionSets[1].clear();
    record.QuestionResults[1] = "left alone";
    record.QuestionSets[100] = "Air Law";
    record.QuestionNumbers[100] = 7;
    record.QuestionPoints[100] = "3";
    record.ShownCorrectLetters[100] = "b";
    record.ChosenLetters[100] = "b";
    ScoreTest(h.session);
    EXPECT_EQ(record.MarkedCount, 101);
    EXPECT_EQ(record.QuestionResults[1], "left alone");
    EXPECT_EQ(record.QuestionResults[100], "Correct");
    EXPECT_EQ(record.Score, 4);
}

// Everything the window shows, to compare one marking with the next.
Strings Shown(const Window& window) {
    Strings shown;
    for (const auto& control : window.Controls()) {
        shown.push_back(control->designName + "=" + control->text + (control->visible ? "" : " hidden"));
    }
    return shown;
}

TEST(Marking, MarkingAgainChangesNothing) {
    Harness h;
    PutSatTest(h, {{"2"}, {"3", "b", "a"}, {"1", "c", ""}}, 50);
    h.tree.Write(AreaFile(2), "Signals\r\n");
    ScoreTest(h.session);
    const Strings verdicts{h.Record().QuestionResults[0], h.Record().QuestionResults[1],
                           h.Record().QuestionResults[2]};
    const Strings shown = Shown(h.Loaded("Form2"));
    ScoreTest(h.session);
    EXPECT_EQ(h.Record().Score, 2);
    EXPECT_EQ(h.Record().MarkedCount, 3);
    EXPECT_EQ((Strings{h.Record().QuestionResults[0], h.Record().QuestionResults[1],
                       h.Record().QuestionResults[2]}),
              verdicts);
    EXPECT_EQ(Shown(h.Loaded("Form2")), shown);
    EXPECT_EQ(h.Notices(), (Strings{"Form2 load", "Form2 show"})) << "one window, shown once";
}

}  // namespace
}  // namespace virav
