#include "selection/selection_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/draw.h"
#include "harness.h"
#include "program/register_windows.h"

namespace virav {
namespace {

using testing::Harness;
using Strings = std::vector<std::string>;

void WriteTest(Harness& h, const std::string& test, const std::string& duration, const std::string& set) {
    const std::string folder = "TestSets/Air Law/" + test + "Set/";
    h.tree.Write(folder + "TestData.txt", "1\r\n0\r\n0\r\n100\r\n" + duration + "\r\n70\r\n");
    std::string links;
    for (int number = 1; number <= 6; ++number) {
        links += "1," + set + "," + std::to_string(number) + ",0\r\n";
    }
    h.tree.Write(folder + "QuestionLink.txt", links);
}

// A catalogue with two categories; "Air Law" has three tests:
//  - "Practice": Low 100 %, 30 minutes (15 points) from six 3-point questions: always five questions;
//  - "Long": the same questions for 60 minutes (30 points), more than the spread allows;
//  - "No Bank": like "Practice" from a set that has levels and points but no bank files.
void WriteCatalogue(Harness& h) {
    h.tree.Write("TestSets/Categories/Primary.txt", "Air Law\r\nMeteorology\r\n");
    h.tree.Write("TestSets/Categories/Air Law.txt", "Practice\r\nLong\r\nNo Bank\r\n");
    h.tree.Write("TestSets/Categories/Meteorology.txt", "Clouds\r\n");
    WriteTest(h, "Practice", "4", "Air Law");
    WriteTest(h, "Long", "1", "Air Law");
    WriteTest(h, "No Bank", "4", "Navigation");
    for (int number = 1; number <= 6; ++number) {
        h.AddQuestion("Air Law", number, "Low", "3", testing::StandardQuestion(1 + number % 3));
        h.tree.AddQuestion("Navigation", number, "Low", "3");
    }
}

void StartWith(Harness& h) {
    StartProgram(h.session);
    h.Notices();
}

class SelectionDialogTest : public ::testing::Test {
  protected:
    SelectionDialogTest() { WriteCatalogue(h); }
    void Start() { StartWith(h); }

    Harness h;
};

TEST_F(SelectionDialogTest, OpensAboveTheBackdropWithTheCategories) {
    StartProgram(h.session);
    EXPECT_EQ(h.Notices(), (Strings{"Dialog load", "Form5 load", "Form5 show", "Dialog show"}));
    const Window& dialog = h.Loaded("Dialog");
    EXPECT_EQ(dialog.caption, "Test Selection");
    EXPECT_EQ(dialog.rect.width, 5610);
    EXPECT_EQ(dialog.rect.height, 8715);
    EXPECT_EQ(dialog("Combo1").items, (Strings{"Air Law", "Meteorology"}));
    EXPECT_EQ(dialog("Combo1").text, "Select a Category");
    EXPECT_TRUE(dialog("List1").items.empty());
    EXPECT_NE(dialog("Image1").picture, nullptr);
    EXPECT_TRUE(dialog("Image1").stretch);

    const Window& backdrop = h.Loaded("Form5");
    EXPECT_EQ(backdrop.rect, (Rect{0, 0, 15360, 11520}));
    EXPECT_EQ(h.Record().ScreenWidthTwips, 15360);
    EXPECT_EQ(h.Record().ScreenHeightTwips, 11520);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(SelectionDialogTest, OffersOnlyTheCategoriesBeforeABlankLine) {
    h.tree.Write("TestSets/Categories/Primary.txt", "Air Law\r\n\r\nMeteorology\r\n");
    Start();
    EXPECT_EQ(h.Loaded("Dialog")("Combo1").items, Strings{"Air Law"});
}

TEST_F(SelectionDialogTest, ReportsACategoryListThatCannotBeRead) {
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        std::size_t offered;
    };
    std::string tooLong;
    for (int row = 0; row < 202; ++row) {
        tooLong += "Category " + std::to_string(row) + "\r\n";
    }
    for (const Case& list : {Case{"missing", "", 0}, Case{"202 names", tooLong, 201}}) {
        SCOPED_TRACE(list.name);
        Harness fresh;
        if (!list.content.empty()) {
            fresh.tree.Write("TestSets/Categories/Primary.txt", list.content);
        }
        StartProgram(fresh.session);
        const std::string expected =
            list.content.empty()
                ? "No test can be offered: the data folder \"" + fresh.tree.Path().string() +
                      "\" has no TestSets/Categories/Primary.txt."
                : "The list of test categories \"" +
                      (fresh.tree.Path() / "TestSets" / "Categories" / "Primary.txt").string() +
                      "\" could not be read completely. Only the categories read before the fault are offered.";
        EXPECT_EQ(fresh.messages.shown, Strings{expected});
        EXPECT_EQ(CategoryListUnreadableMessage(fresh.session.root), expected);
        EXPECT_EQ(fresh.Loaded("Dialog")("Combo1").items.size(), list.offered);
        EXPECT_TRUE(fresh.Loaded("Dialog").visible) << "the dialog still opens";
    }
}

TEST_F(SelectionDialogTest, ChoosingACategoryListsItsTests) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    EXPECT_EQ(h.Loaded("Dialog")("List1").items, (Strings{"Practice", "Long", "No Bank"}));
    h.Choose("Dialog", "Combo1", "Meteorology");
    EXPECT_EQ(h.Loaded("Dialog")("List1").items, Strings{"Clouds"});
    EXPECT_EQ(h.Record().TestNames[0], "Clouds");
    EXPECT_EQ(h.Record().TestNames[1], "") << "the names of the category before are cleared";
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(SelectionDialogTest, TheUnchosenCategoryWordAndATypedTextChangeNothing) {
    h.tree.Write("TestSets/Categories/Primary.txt", "Air Law\r\nSelect primary area\r\n");
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Choose("Dialog", "Combo1", "Select primary area");
    EXPECT_EQ(h.Loaded("Dialog")("List1").items.size(), 3u);
    h.Loaded("Dialog")("Combo1").text = "Meteorology";
    h.Change("Dialog", "Combo1");
    EXPECT_EQ(h.Loaded("Dialog")("List1").items.size(), 3u) << "typing does not reload the tests";
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(SelectionDialogTest, ACategoryWithoutATestListKeepsTheTestsShownBefore) {
    h.tree.Write("TestSets/Categories/Primary.txt", "Air Law\r\nRadio\r\n");
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Choose("Dialog", "Combo1", "Radio");
    EXPECT_EQ(h.messages.shown, Strings{std::string(kNoTestsMessage)});
    EXPECT_EQ(h.Loaded("Dialog")("List1").items, (Strings{"Practice", "Long", "No Bank"}));
}

TEST_F(SelectionDialogTest, OkWithoutATestAsksForOneAndChangesNothing) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Click("Dialog", "OKButton");
    EXPECT_EQ(h.messages.shown, Strings{std::string(kNoTestSelectedMessage)});
    EXPECT_TRUE(h.screen.busyChanges.empty());
    EXPECT_EQ(h.Record().CategoryName, "");
    EXPECT_TRUE(h.Loaded("Dialog").visible);
}

TEST_F(SelectionDialogTest, ConfirmingATestThatCannotBePreparedReportsItOnce) {
    struct Case {
        const char* name;
        const char* removed;  // a file taken out of the tree, or ""
        bool doubleClickWithoutSelection;
    };
    const Case cases[] = {
        {"double click with no test selected", "", true},
        {"definition without TestData.txt", "TestSets/Air Law/PracticeSet/TestData.txt", false},
        {"definition without QuestionLink.txt", "TestSets/Air Law/PracticeSet/QuestionLink.txt", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Harness fresh;
        WriteCatalogue(fresh);
        if (*test.removed != '\0') {
            std::filesystem::remove(fresh.tree.Path() / test.removed);
        }
        StartWith(fresh);
        fresh.Choose("Dialog", "Combo1", "Air Law");
        if (test.doubleClickWithoutSelection) {
            fresh.DoubleClick("Dialog", "List1");
        } else {
            fresh.Choose("Dialog", "List1", "Practice");
            fresh.Click("Dialog", "OKButton");
        }
        EXPECT_EQ(fresh.messages.shown, Strings{std::string(kTestSetNotPreparedMessage)});
        EXPECT_TRUE(fresh.Loaded("Dialog").visible) << "the dialog stays for another choice";
        EXPECT_FALSE(fresh.session.windows.IsLoaded("Form1"));
        EXPECT_FALSE(fresh.session.Ended());
    }
}

TEST_F(SelectionDialogTest, ConfirmingDrawsTheTestOpensTheExamWindowAndClosesTheDialog) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Choose("Dialog", "List1", "Practice");
    h.Notices();
    h.Click("Dialog", "OKButton");
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.Notices(), (Strings{"Form1 load", "Form1 show", "Dialog unload"}));
    EXPECT_EQ(h.screen.busyChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.Record().CategoryName, "Air Law");
    EXPECT_EQ(h.Record().DurationMinutes, 30);
    EXPECT_EQ(h.Record().PassMark, 70);
    const Window& exam = h.Loaded("Form1");
    EXPECT_EQ(exam("Text2").text, "Practice") << "the test's name from the dialog's list";
    EXPECT_EQ(h.Record().TotalPoints, 15);
    EXPECT_EQ(exam("Label5").text, "30");
    EXPECT_FALSE(h.Record().QuestionTexts[4].empty());
    EXPECT_TRUE(h.Record().QuestionTexts[5].empty());
}

TEST_F(SelectionDialogTest, ADoubleClickOnATestConfirmsIt) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Loaded("Dialog")("List1").selected = 0;
    h.DoubleClick("Dialog", "List1");
    EXPECT_TRUE(h.session.windows.IsLoaded("Form1"));
    EXPECT_FALSE(h.session.windows.IsLoaded("Dialog"));
}

TEST_F(SelectionDialogTest, ATypedCategoryIsTheOneConfirmed) {
    h.tree.Write("TestSets/Categories/Primary.txt", "Meteorology\r\n");
    Start();
    Window& dialog = h.Loaded("Dialog");
    dialog("Combo1").text = "Air Law";
    dialog("List1").items = {"Practice"};
    dialog("List1").selected = 0;
    h.Click("Dialog", "OKButton");
    EXPECT_EQ(h.Record().CategoryName, "Air Law");
    EXPECT_TRUE(h.session.windows.IsLoaded("Form1"));
}

TEST_F(SelectionDialogTest, AShortageShowsItsMessageAndEndsTheProgram) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Choose("Dialog", "List1", "Long");
    h.Click("Dialog", "OKButton");
    EXPECT_EQ(h.messages.shown, Strings{std::string(kSpreadShortageMessage)});
    EXPECT_TRUE(h.session.Ended());
    EXPECT_EQ(h.session.EndReason(), "shortage");
    EXPECT_EQ(h.screen.busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(SelectionDialogTest, AnExamWindowThatCannotLoadIsUnloadedAndReported) {
    Start();
    h.Choose("Dialog", "Combo1", "Air Law");
    h.Choose("Dialog", "List1", "No Bank");
    h.Notices();
    h.Click("Dialog", "OKButton");
    EXPECT_EQ(h.messages.shown, Strings{std::string(kTestSetNotPreparedMessage)});
    EXPECT_EQ(h.Notices(), (Strings{"Form1 load", "Form1 unload"}));
    EXPECT_TRUE(h.Loaded("Dialog").visible);
    EXPECT_EQ(h.screen.busyChanges, (std::vector<bool>{true, false})) << "the normal pointer comes back";

    h.Choose("Dialog", "List1", "Practice");
    h.Click("Dialog", "OKButton");
    EXPECT_TRUE(h.session.windows.IsLoaded("Form1")) << "the dialog stays usable";
}

TEST_F(SelectionDialogTest, EndOrClosingTheDialogEndsTheProgram) {
    for (const EventKind kind : {EventKind::Click, EventKind::Close}) {
        Harness fresh;
        WriteCatalogue(fresh);
        StartWith(fresh);
        if (kind == EventKind::Click) {
            fresh.Click("Dialog", "CancelButton");
        } else {
            fresh.Close("Dialog");
        }
        EXPECT_TRUE(fresh.session.Ended());
        EXPECT_EQ(fresh.session.EndReason(), "end");
    }
}

}  // namespace
}  // namespace virav
