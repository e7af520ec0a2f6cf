#include "results/result_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "results/marking.h"
#include "sitting_fixture.h"
#include "windows/keyboard_lock.h"

namespace virav {
namespace {

using testing::AreaFile;
using testing::Harness;
using testing::PutSatTest;
using testing::RowTexts;
using Strings = std::vector<std::string>;

// The buttons on offer, left to right as they stand.
std::string Buttons(Window& result) {
    std::string offered;
    for (const auto& [name, caption] :
         {std::pair{"Command1", "Print"}, {"Command3", "Next"}, {"Command4", "First"}, {"Command2", "End"}}) {
        if (result(name).visible) {
            offered += offered.empty() ? caption : std::string(" ") + caption;
        }
    }
    return offered;
}

// The row numbers of the page on show, the empty rows left out.
Strings RowNumbers(Window& result) {
    Strings numbers;
    for (int row = 0; row < 27; ++row) {
        if (!result("Text2", row).text.empty()) {
            numbers.push_back(result("Text2", row).text);
        }
    }
    return numbers;
}

Strings Numbered(int first, int last) {
    Strings numbers;
    for (int number = first; number <= last; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

TEST(ResultWindow, IsMaximisedOnlyOnAWorkAreaOfExactly12000Twips) {
    for (const auto& [workArea, maximised] : {std::pair{12000, true}, {12015, false}, {15360, false}}) {
        SCOPED_TRACE(workArea);
        Harness h;
        h.screen.workAreaWidth = workArea;
        PutSatTest(h, 1);
        ScoreTest(h.session);
        Window& result = h.Loaded("Form2");
        EXPECT_EQ(h.Record().WorkAreaWidth, workArea);
        EXPECT_EQ(result.caption, "Form2");
        if (maximised) {
            EXPECT_EQ(result.state, WindowState::Maximised);
            EXPECT_EQ(h.Notices(), (Strings{"Form2 load", "Form2 maximise", "Form2 show"}));
        } else {
            EXPECT_EQ(result.state, WindowState::Normal);
            EXPECT_EQ(result.rect, (Rect{1680, 1260, 12000, 9000}));
        }
    }
}

TEST(ResultWindow, AnswersKeysOnTheWindowWithTheKeyboardLock) {
    Harness h;
    PutSatTest(h, 1);
    ScoreTest(h.session);
    h.Key("Form2", "", 65, 0);
    EXPECT_EQ(h.messages.shown, Strings{std::string(kKeyboardDisabledMessage)});
    EXPECT_FALSE(h.session.windows.IsLoaded("Dialog5"));
    h.Key("Form2", "", 67, 2);
    EXPECT_EQ(h.messages.shown.size(), 2u);
    EXPECT_TRUE(h.Loaded("Dialog5").visible) << "Ctrl+C brings the copy notice";
}

TEST(ResultPages, PageThroughTheTest) {
    struct Case {
        int questions;
        std::string pageOneButtons;
        Strings pageTwo;
        std::string pageTwoButtons;
        Strings pageThree;  // empty when there is no third page
    };
    const Case cases[] = {
        {30, "Print Next End", Numbered(28, 30), "Print First End", {}},
        {54, "Print Next End", Numbered(28, 54), "Print First End", {}},
        {55, "Print Next End", Numbered(28, 54), "Print Next End", {"55"}},
        {81, "Print Next End", Numbered(28, 54), "Print Next End", Numbered(55, 81)},
        // Questions past 81 are marked but have no page of their own.
        {83, "Print Next End", Numbered(28, 54), "Print Next End", Numbered(55, 81)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.questions);
        Harness h;
        PutSatTest(h, test.questions);
        ScoreTest(h.session);
        Window& result = h.Loaded("Form2");
        EXPECT_EQ(Buttons(result), test.pageOneButtons);

        h.Click("Form2", "Command3");
        EXPECT_EQ(RowNumbers(result), test.pageTwo);
        EXPECT_EQ(Buttons(result), test.pageTwoButtons);
        EXPECT_EQ(h.Record().ResultPage, 1);
        EXPECT_EQ(h.Record().ThirdPagePending, test.pageThree.empty() ? 0 : 1);
        if (!test.pageThree.empty()) {
            h.Click("Form2", "Command3");
            EXPECT_EQ(RowNumbers(result), test.pageThree);
            EXPECT_EQ(Buttons(result), "Print First End");
            EXPECT_EQ(h.Record().ResultPage, 2);
            EXPECT_EQ(h.Record().ThirdPagePending, 0);
        }
        EXPECT_EQ(h.Record().MarkedCount, test.questions);
    }
}

TEST(ResultPages, ALaterPageShowsItsQuestionsAndEmptiesTheRowsPastTheLast) {
    Harness h;
    PutSatTest(h, 30);
    h.Record().ChosenLetters[28].clear();
    h.tree.Write(AreaFile(28), "Airspace\r\n");
    h.tree.Write(AreaFile(3), "Licensing\r\n");
    ScoreTest(h.session);
    Window& result = h.Loaded("Form2");
    h.Click("Form2", "Command3");
    EXPECT_EQ(result("Text1", 0).text, "Airspace");
    EXPECT_EQ(result("Text1", 2).text, "") << "the title of row 3 on page 1 does not stay";
    EXPECT_EQ(result("Text3", 0).text, "Air Law");
    EXPECT_EQ(result("Text3", 27).text, "Correct");
    EXPECT_EQ(result("Text3", 28).text, "No Attempt");
    EXPECT_EQ(result("Text3", 54).text, "28");
    EXPECT_EQ(result("Text3", 56).text, "30");
    EXPECT_EQ(h.Record().AreaTitles[27], "Airspace");
    EXPECT_EQ(h.Record().AreaTitles[2], "Licensing") << "the titles of page 1 are kept in the record";
    EXPECT_EQ(h.Record().AreaLine, "Airspace");
    for (int row = 3; row < 27; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(RowTexts(result, row), Strings(5, ""));
    }
}

TEST(ResultPages, FirstPageNumbersTheRowsWithoutBlanksAndMarksAgain) {
    Harness h;
    PutSatTest(h, 60);
    h.Record().ChosenLetters[0] = "b";
    h.tree.Write(AreaFile(1), "Licensing\r\n");
    h.tree.Write(AreaFile(2), "Signals\r\n");
    h.tree.Write(AreaFile(56), "Airspace\r\n");
    ScoreTest(h.session);
    Window& result = h.Loaded("Form2");
    EXPECT_EQ(result("Text2", 0).text, "    1") << "as the window was made";
    // The title file of question 2 goes missing while page 3 shows question 56 in the same row.
    h.Click("Form2", "Command3");
    h.Click("Form2", "Command3");
    ASSERT_EQ(result("Text1", 1).text, "Airspace");
    std::filesystem::remove(h.tree.Path() / AreaFile(2));
    h.Click("Form2", "Command4");

    EXPECT_EQ(RowNumbers(result), Numbered(1, 27));
    EXPECT_EQ(Buttons(result), "Print Next End");
    EXPECT_EQ(h.Record().ResultPage, 0);
    EXPECT_EQ(result("Text1", 0).text, "Licensing");
    EXPECT_EQ(result("Text1", 1).text, "") << "no title of another page's question";
    EXPECT_EQ(result("Text3", 27).text, "Wrong");
    EXPECT_EQ(result("Label9").text, "59");
    EXPECT_EQ(h.Record().Score, 59);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(ResultWindow, ATitleClickReviewsItsRowAndADoubleClickRaisesTheReferences) {
    Harness h;
    PutSatTest(h, 2);
    h.AddQuestion("Air Law", 2, "Low", "1", testing::StandardQuestion(2));
    h.tree.Write("Refs/Air LawRef/Q2/Comments.txt", "Light signals\r\n");
    ScoreTest(h.session);
    h.DoubleClick("Form2", "Text1(1)");
    EXPECT_FALSE(h.session.windows.IsLoaded("Form3")) << "a double click alone opens nothing";
    h.Click("Form2", "Text1(1)");
    EXPECT_TRUE(h.Loaded("Form3").visible);
    EXPECT_EQ(h.Record().ReviewIndex, 1);
    h.Notices();
    h.DoubleClick("Form2", "Text1(1)");
    EXPECT_EQ(h.Notices(), Strings{"Form3 raise"});
}

TEST(ResultWindow, PrintPrintsTheResult) {
    Harness h;
    PutSatTest(h, 2);
    ScoreTest(h.session);
    h.Click("Form2", "Command1");
    EXPECT_EQ(h.printer.endedDocuments, 1);
    EXPECT_TRUE(h.Loaded("Form2").visible);
}

}  // namespace
}  // namespace virav
