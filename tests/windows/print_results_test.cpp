#include "results/print_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "record/record.h"

namespace virav {
namespace {

using testing::Harness;
using testing::PrintedText;
using testing::RecordingPrinter;
using Slots = std::vector<int>;

constexpr const char* kTestLine = "PPL Air Law  Test Percentage =  74 %    Passed";
constexpr const char* kFailureMessage =
    "Please check your printer set-up. A default printer must be installed before the print button can be "
    "used.";

Slots Range(int first, int last) {
    Slots slots;
    for (int slot = first; slot <= last; ++slot) {
        slots.push_back(slot);
    }
    return slots;
}

Slots Join(Slots a, const Slots& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rules under the headings, each drawn as wide as the printout wants it.
long RulesDrawn(const std::vector<std::string>& operations) {
    long rules = 0;
    for (std::size_t at = 1; at < operations.size(); ++at) {
        rules += operations[at - 1] == "width 5" && operations[at] == "line 700 2800 10500 2800" ? 1 : 0;
    }
    return rules;
}

std::string Reason(int slot) {
    return slot % 3 == 0 ? "No Attempt" : "Wrong";
}

void ExpectHeadings(std::vector<PrintedText>& out, int page) {
    const std::pair<int, const char*> headings[] = {
        {700, "No."}, {1200, "Description"}, {6500, "Topic"}, {9200, "Reason"}, {10000, "Q\\Bank"}};
    for (const auto& [x, text] : headings) {
        out.push_back({page, x, 2500, 10, true, text});
    }
}

void ExpectListLines(std::vector<PrintedText>& out, int page, const Slots& slots) {
    int line = 0;
    for (int slot : slots) {
        const int y = 2900 + 250 * line++;
        out.push_back({page, 700, y, 10, false, std::to_string(slot + 1)});
        out.push_back({page, 1200, y, 10, false, "Topic of slot " + std::to_string(slot)});
        out.push_back({page, 6500, y, 10, false, slot % 2 == 0 ? "Air Law" : "Meteorology"});
        out.push_back({page, 9200, y, 10, false, Reason(slot)});
        out.push_back({page, 10300, y, 10, false, std::to_string(slot + 200)});
    }
}

// The whole printout: page 1 with the test line and its listed slots, and page 2 when it has any.
std::vector<PrintedText> Printout(const Slots& firstPage, const Slots& secondPage) {
    std::vector<PrintedText> out{{1, 3500, 1000, 20, true, "Result Statistics"},
                                 {1, 700, 2000, 12, false, kTestLine}};
    ExpectHeadings(out, 1);
    ExpectListLines(out, 1, firstPage);
    if (!secondPage.empty()) {
        out.push_back({2, 4000, 1000, 20, true, "Result Statistics Page 2"});
        ExpectHeadings(out, 2);
        ExpectListLines(out, 2, secondPage);
    }
    return out;
}

class PrintResultsTest : public ::testing::Test {
  protected:
    PrintResultsTest() {
        h.LoadStandardTest()("Text2").text = "PPL Air Law";
        result.Add(ControlKind::Label, "Label12", {}).text = "74";
        result.Add(ControlKind::Label, "Label13", {}).text = "Passed";
        result.Add(ControlKind::Button, "Command2", {}).visible = false;
    }

    // A marked test of `count` questions in which the `notCorrect` slots were missed.
    void MarkTest(int count, const Slots& notCorrect) {
        const std::set<int> missed(notCorrect.begin(), notCorrect.end());
        TestRecord& record = h.Record();
        for (int slot = 0; slot < count; ++slot) {
            record.QuestionSets[slot] = slot % 2 == 0 ? "Air Law" : "Meteorology";
            record.QuestionNumbers[slot] = static_cast<Int16>(slot + 200);
            record.AreaTitles[slot] = "Topic of slot " + std::to_string(slot);
            record.QuestionResults[slot] = missed.contains(slot) ? Reason(slot) : "Correct";
        }
    }

    void Print() { PrintResultStatistics(h.session, result); }

    Harness h;
    Window result{"Form2"};
};

TEST_F(PrintResultsTest, ListsTheQuestionsNotAnsweredCorrectlyOnOneOrTwoPages) {
    struct Case {
        const char* name;
        int questions;
        Slots notCorrect;
        Slots firstPage;
        Slots secondPage;
    };
    const Slots scattered{0, 3, 7, 8, 12, 19, 22, 30, 38, 39};
    const Slots twentyOfFirst45 = Range(10, 29);
    const Slots tenOfLast15 = Range(48, 57);
    const Case cases[] = {
        {"all correct: the header alone", 40, {}, {}, {}},
        {"10 of 40 missed: numbered by slot", 40, scattered, scattered, {}},
        {"60 all missed: page 2 from question 46", 60, Range(0, 59), Range(0, 44), Range(45, 59)},
        {"30 missed across both halves stay on page 1",
         60,
         Join(twentyOfFirst45, tenOfLast15),
         Join(twentyOfFirst45, tenOfLast15),
         {}},
        {"page 1 full and the rest correct: no page 2", 60, Range(0, 44), Range(0, 44), {}},
        {"one line over a full page 1", 60, Join(Range(0, 44), {52}), Range(0, 44), {52}},
        {"page 2 fills up on the 46th listed line", 70, Join(Range(5, 44), Range(50, 69)),
         Join(Range(5, 44), Range(50, 54)), Range(55, 69)},
        {"101 all missed: nothing from slot 90 on", 101, Range(0, 100), Range(0, 44), Range(45, 89)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ResetTestState(h.Record());
        MarkTest(test.questions, test.notCorrect);
        h.printer = RecordingPrinter{};
        result("Command2").visible = false;

        Print();

        EXPECT_EQ(h.printer.printed, Printout(test.firstPage, test.secondPage));
        EXPECT_EQ(h.printer.endedDocuments, 1);
        const int pages = test.secondPage.empty() ? 1 : 2;
        EXPECT_EQ(std::count(h.printer.operations.begin(), h.printer.operations.end(), "page"), pages - 1);
        EXPECT_EQ(RulesDrawn(h.printer.operations), pages);
        EXPECT_EQ(h.printer.operations.back(), "end");
        EXPECT_EQ(h.Record().ListedCount, static_cast<Int16>(test.firstPage.size() + test.secondPage.size()));
        EXPECT_TRUE(result("Command2").visible);
        EXPECT_TRUE(h.messages.shown.empty());
    }
}

TEST_F(PrintResultsTest, TheListedCountLastsUntilTheTestEnds) {
    MarkTest(40, {1, 2, 3});
    Print();
    ASSERT_EQ(h.Record().ListedCount, 3);
    ResetTestState(h.Record());
    EXPECT_EQ(h.Record().ListedCount, 0);
}

TEST_F(PrintResultsTest, APrinterFailureShowsTheMessageAndChangesNothing) {
    MarkTest(60, Range(0, 59));
    Print();
    const auto operations = static_cast<int>(h.printer.operations.size());
    const struct {
        const char* name;
        int failAt;
    } cases[] = {{"no printer at all", 0}, {"on page 2", operations - 50}, {"when sending", operations - 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        h.printer = RecordingPrinter{};
        h.printer.failAt = test.failAt;
        h.messages.shown.clear();
        h.Record().ListedCount = 7;
        result("Command2").visible = false;

        Print();

        EXPECT_EQ(h.messages.shown, std::vector<std::string>{kFailureMessage});
        EXPECT_EQ(h.printer.endedDocuments, 0);
        EXPECT_TRUE(h.printer.printed.empty());
        ASSERT_FALSE(h.printer.operations.empty());
        EXPECT_EQ(h.printer.operations.back(), "abort");
        EXPECT_FALSE(result("Command2").visible);
        EXPECT_EQ(result("Label12").text, "74");
        EXPECT_EQ(result("Label13").text, "Passed");
        EXPECT_EQ(h.Record().ListedCount, 7);
    }
}

}  // namespace
}  // namespace virav
