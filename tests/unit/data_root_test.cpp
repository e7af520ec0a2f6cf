#include "catalogue/data_root.h"

#include <gtest/gtest.h>

#include "bank/bank_paths.h"
#include "record/run_error.h"

namespace virav {
namespace {

namespace fs = std::filesystem;

TEST(DataRoot, BuildsPathsFromTheFixedPieces) {
    const DataRoot root("/data");
    struct Case {
        fs::path actual;
        const char* expected;
    };
    const Case cases[] = {
        {root.CategoryList(), "/data/TestSets/Categories/Primary.txt"},
        {root.TestList("Radio Theory"), "/data/TestSets/Categories/Radio Theory.txt"},
        {root.TestData("Law", "Practice A"), "/data/TestSets/Law/Practice ASet/TestData.txt"},
        {root.QuestionLinks("Law", "Practice A"), "/data/TestSets/Law/Practice ASet/QuestionLink.txt"},
        {root.LevelFile("Regulations", 12), "/data/QuestionSet/Regulations/Level/Level11.txt"},
        {root.PointsFile("Regulations", 1), "/data/QuestionSet/Regulations/Points/Points0.txt"},
        {root.PointsFile("Regulations", 10), "/data/QuestionSet/Regulations/Points/Points9.txt"},
        {root.DisabledList(), "/data/History/Disabled.txt"},
        {root.AreaFile("Met", 12), "/data/Refs/MetRef/Q12/Area.txt"},
        {root.CommentsFile("Met", 1), "/data/Refs/MetRef/Q1/Comments.txt"},
        {root.FigureListFile("Met", 3), "/data/Refs/MetRef/Q3/FigArray.txt"},
        {root.AnswerFigureListFile("Met", 3), "/data/Refs/MetRef/Q3/AnsFigArray.txt"},
        {root.FigureFile("WindTriangle"), "/data/FigFiles/WindTriangle.jpg"},
        {BankFile(root, "Air Law", 1, BankText::Question), "/data/QuestionSet/Air Law/Ques/Question0.txt"},
        {BankFile(root, "Air Law", 10, BankText::AnswerD), "/data/QuestionSet/Air Law/Ansd/Answerd9.txt"},
        {BankFile(root, "Air Law", 2, BankText::Correct), "/data/QuestionSet/Air Law/Correct/Correct1.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, fs::path(c.expected));
    }
}

// One name object names file after file; each name is the number less one in 16 bits, whatever came before.
TEST(QuestionFileName, NamesTheFileOfEveryNumberIn16Bits) {
    struct Case {
        long long question;
        const char* name;
    };
    const Case cases[] = {
        {32768, "Level32767.txt"}, {1, "Level0.txt"},         {10, "Level9.txt"},
        {11, "Level10.txt"},       {100, "Level99.txt"},      {101, "Level100.txt"},
        {1001, "Level1000.txt"},   {10001, "Level10000.txt"}, {12346, "Level12345.txt"},
        {0, "Level-1.txt"},        {-9, "Level-10.txt"},      {-32767, "Level-32768.txt"},
        {2, "Level1.txt"},
    };
    QuestionFileName name("Level");
    for (const Case& c : cases) {
        EXPECT_EQ(name.Number(c.question).View(), c.name);
        EXPECT_STREQ(name.CString(), c.name);
        EXPECT_EQ(QuestionFileName("Level", c.question).View(), c.name);
    }
    for (const long long outside : {32769LL, -32768LL}) {
        try {
            name.Number(outside);
            ADD_FAILURE() << outside << " was named";
        } catch (const RunError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Overflow) << outside;
        }
    }
}

TEST(DataRoot, NamesThatWouldLeaveTheTreeAreMissingFiles) {
    const DataRoot root("/data");
    const char* unsafe[] = {"../../etc", "..", ".", "", "a/b", "a\\b", "C:x"};
    for (const char* name : unsafe) {
        for (auto build : {+[](const DataRoot&r, const char*n) { return r.LevelFile(n, 1); },
                           +[](const DataRoot&r, const char*n) { return r.TestList(n); },
                           +[](const DataRoot&r, const char*n) { return r.TestData("Law", n); },
                           +[](const DataRoot&r, const char*n) { return r.TestData(n, "Test"); },
                           +[](const DataRoot&r, const char*n) { return r.AreaFile(n, 1); },
                           +[](const DataRoot&r, const char*n) { return r.FigureFile(n); }}) {
            try {
                build(root, name);
                FAIL() << '"' << name << "\" was accepted";
            } catch (const RunError& error) {
                EXPECT_EQ(error.kind(), ErrorKind::FileNotFound) << name;
            }
        }
    }
}

}  // namespace
}  // namespace virav
