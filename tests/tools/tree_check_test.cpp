#include "tree_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "bank/bank_paths.h"
#include "bank/unscramble.h"
#include "build_command.h"
#include "small_bank.h"

namespace virav {
namespace {

namespace fs = std::filesystem;
using testing::TempTree;

std::string Lines(const std::vector<tool::Problem>& problems) {
    std::string lines;
    for (const tool::Problem& problem : problems) {
        lines += tool::FormatProblem(problem) + "\n";
    }
    return lines;
}

void WriteScrambled(const fs::path& path, std::string text) {
    UnscrambleText(text, kBankKey);
    WriteFileBytes(path, text);
}

// Eleven entries: `name`, then ten empty ones.
std::string FigureList(const std::string& name) {
    std::string list = name + "\r\n";
    for (int entry = 1; entry < 11; ++entry) {
        list += "\r\n";
    }
    return list;
}

TEST(CheckDataTree, FindsNoProblemInTheSampleTree) {
    const std::vector<tool::Problem> problems = tool::CheckDataTree(VIRAV_SAMPLE_DATA_DIR);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST(CheckDataTree, ReportsAMissingRoot) {
    const std::vector<tool::Problem> problems = tool::CheckDataTree("/nonexistent/virav-tree");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(tool::FormatProblem(problems[0]), "/nonexistent/virav-tree: the data folder does not exist");
}

// Each case copies a good tree built from the small bank, breaks one thing and expects a line naming the file
// at fault. The good tree itself must have no problem, or every case would pass for the wrong reason.
class BrokenTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const testing::SmallBankSource source;
        good_ = new TempTree;
        tool::BuildDataTree(source.Folder(), good_->Path(), source.FigureFolder());
    }
    static void TearDownTestSuite() { delete good_; }

    static TempTree* good_;
};

TempTree* BrokenTree::good_ = nullptr;

TEST_F(BrokenTree, TheGoodTreeHasNoProblem) {
    const std::vector<tool::Problem> problems = tool::CheckDataTree(good_->Path());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(BrokenTree, EveryBreakIsReportedAgainstItsFile) {
    const std::string test = "TestSets/Radio, Theory/Practice ASet/";
    const std::string bank = "QuestionSet/Regulations/";
    const std::string refs = "Refs/RegulationsRef/";
    struct Case {
        const char* comment;
        std::function<void(const TempTree&)> breakIt;
        std::string path;      // relative to the root
        const char* sentence;  // part of the sentence
    };
    const Case cases[] = {
        {"no category list", [](const TempTree& t) { fs::remove(t.Root().CategoryList()); },
         "TestSets/Categories/Primary.txt", "the category list is missing"},
        {"no test list", [](const TempTree& t) { fs::remove(t.Root().TestList("Radio, Theory")); },
         "TestSets/Categories/Radio, Theory.txt", "the test list of category \"Radio, Theory\" is missing"},
        {"no test definition", [&](const TempTree& t) { fs::remove(t.Path() / (test + "TestData.txt")); },
         test + "TestData.txt", "is missing"},
        {"a short test definition", [&](const TempTree& t) { t.Write(test + "TestData.txt", "1\r\n20\r\n"); },
         test + "TestData.txt", "fewer than the six items"},
        {"no question links", [&](const TempTree& t) { fs::remove(t.Path() / (test + "QuestionLink.txt")); },
         test + "QuestionLink.txt", "are missing"},
        {"a link to a missing question",
         [&](const TempTree& t) {
             t.Write(test + "QuestionLink.txt", "1, Regulations, 1, 0\r\n2, Regulations, 40, 0\r\n");
         },
         test + "QuestionLink.txt",
         "record 2 links question 40 of set \"Regulations\", which is not in the bank"},
        {"a trailing empty line in the links",
         [&](const TempTree& t) { t.Write(test + "QuestionLink.txt", "1, Regulations, 1, 0\r\n\r\n"); },
         test + "QuestionLink.txt", "cannot be read"},
        {"a link whose set leaves the root",
         [&](const TempTree& t) { t.Write(test + "QuestionLink.txt", "1, ../Regulations, 1, 0\r\n"); },
         test + "QuestionLink.txt", "would leave the data folder"},
        {"a category name that leaves the root",
         [](const TempTree& t) {
             t.Write("TestSets/Categories/Primary.txt", "\"Radio, Theory\"\r\n../Up\r\n");
         },
         "TestSets/Categories/Primary.txt", "the category name \"../Up\" would leave the data folder"},
        {"a level word in the wrong case",
         [&](const TempTree& t) { t.Write(bank + "Level/Level3.txt", "high\r\n"); },
         bank + "Level/Level3.txt", "the level \"high\" is not exactly High, Medium or Low"},
        {"no level file", [&](const TempTree& t) { fs::remove(t.Path() / (bank + "Level/Level3.txt")); },
         bank + "Level/Level3.txt", "the level file is missing"},
        {"fractional points", [&](const TempTree& t) { t.Write(bank + "Points/Points3.txt", "1.5\r\n"); },
         bank + "Points/Points3.txt", "the points \"1.5\" are not a whole number"},
        {"no question text file",
         [&](const TempTree& t) { fs::remove(t.Path() / (bank + "Ques/Question3.txt")); },
         bank + "Ques/Question3.txt", "the question text file is missing"},
        {"an empty question text", [&](const TempTree& t) { t.Write(bank + "Ques/Question3.txt", ""); },
         bank + "Ques/Question3.txt", "the question text is empty"},
        {"a capital correct letter",
         [&](const TempTree& t) { WriteScrambled(t.Path() / (bank + "Correct/Correct3.txt"), "C"); },
         bank + "Correct/Correct3.txt", "unscrambles to \"C\", not exactly one of a, b, c, d"},
        {"a correct letter with a line end",
         [&](const TempTree& t) { WriteScrambled(t.Path() / (bank + "Correct/Correct3.txt"), "c\r\n"); },
         bank + "Correct/Correct3.txt", "unscrambles to \"c\\r\\n\""},
        {"a correct letter naming the missing answer d",
         [&](const TempTree& t) { WriteScrambled(t.Path() / (bank + "Correct/Correct1.txt"), "d"); },
         bank + "Correct/Correct1.txt", "the correct letter is d but answer d is empty"},
        {"answer d without answer c",
         [&](const TempTree& t) {
             WriteScrambled(t.Path() / (bank + "Ansc/Answerc1.txt"), "");
             WriteScrambled(t.Path() / (bank + "Ansd/Answerd1.txt"), "D");
         },
         bank + "Ansd/Answerd1.txt", "answer d is given while answer c is empty"},
        {"no area title", [&](const TempTree& t) { fs::remove(t.Path() / (refs + "Q4/Area.txt")); },
         refs + "Q4/Area.txt", "the area title file is missing"},
        {"an empty comment file", [&](const TempTree& t) { t.Write(refs + "Q4/Comments.txt", ""); },
         refs + "Q4/Comments.txt", "holds no comment"},
        {"a figure list naming a missing figure",
         [&](const TempTree& t) { t.Write(refs + "Q4/FigArray.txt", FigureList("Lost")); },
         refs + "Q4/FigArray.txt", "names the figure \"Lost\", whose file FigFiles/Lost.jpg is missing"},
        {"a figure list of two entries",
         [&](const TempTree& t) { t.Write(refs + "Q4/AnsFigArray.txt", "Chart\r\n\r\n"); },
         refs + "Q4/AnsFigArray.txt", "holds 2 of the 11 entries"},
        {"a figure name after a gap",
         [&](const TempTree& t) {
             t.Write(refs + "Q4/FigArray.txt", "\r\n" + FigureList("Chart").substr(2));
         },
         refs + "Q4/FigArray.txt", "after an empty entry"},
        {"an unmasked figure",
         [](const TempTree& t) { WriteFileBytes(t.Root().FigureFile("Chart"), testing::PlainJpeg("chart")); },
         "FigFiles/Chart.jpg", "is a plain JPEG"},
        {"a figure file that is no JPEG",
         [](const TempTree& t) { WriteFileBytes(t.Root().FigureFile("Chart"), "aaaa but nothing else"); },
         "FigFiles/Chart.jpg", "is not a masked JPEG"},
        {"percentages that end in a spread shortage",
         [&](const TempTree& t) { t.Write(test + "TestData.txt", "1\r\n20\r\n50\r\n30\r\n5\r\n75\r\n"); },
         test + "TestData.txt", "spread shortage"},
        {"too many disabled questions for the Low target",
         [](const TempTree& t) {
             t.Write("History/Disabled.txt", "5, Regulations\r\n8, Regulations\r\n11, Regulations\r\n");
         },
         test + "QuestionLink.txt",
         "the Low questions that can be drawn hold only 3 points, short of the Low target of 5"},
    };
    for (const Case& c : cases) {
        TempTree broken;
        fs::copy(good_->Path(), broken.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.breakIt(broken);
        const std::string lines = Lines(tool::CheckDataTree(broken.Path()));
        const std::string expected = (broken.Path() / c.path).generic_string() + ": ";
        bool found = false;
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t end = lines.find('\n', start);
            const std::string line = lines.substr(start, end - start);
            found = found || (line.starts_with(expected) && line.find(c.sentence) != std::string::npos);
            start = end + 1;
        }
        EXPECT_TRUE(found) << c.comment << ": expected a line starting " << expected << " with \""
                           << c.sentence << "\"; got:\n"
                           << lines;
    }
}

}  // namespace
}  // namespace virav
