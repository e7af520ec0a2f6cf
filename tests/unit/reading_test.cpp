// Data files that are not what they should be: named pipes, devices, folders, files of gigabytes, and trees
// whose names differ from their lists in letter case.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bank/bank_paths.h"
#include "bank/load_questions.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"
#include "catalogue/list_reader.h"
#include "platform/whole_file.h"
#include "record/run_error.h"
#include "temp_tree.h"

namespace virav {
namespace {

namespace fs = std::filesystem;
using testing::TempTree;

// Puts something other than a plain small file at `path`.
enum class Hostile { NamedPipe, LinkToZero, LinkToRandom, Folder, Oversized };

void Plant(const fs::path& path, Hostile kind, std::uintmax_t limit = kTextFileLimit) {
    fs::create_directories(path.parent_path());
    fs::remove_all(path);
    switch (kind) {
        case Hostile::NamedPipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Hostile::LinkToZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Hostile::LinkToRandom:
            fs::create_symlink("/dev/urandom", path);
            break;
        case Hostile::Folder:
            fs::create_directory(path);
            break;
        case Hostile::Oversized:
            // Sparse: the size is set, nothing is written.
            std::ofstream(path).put('x');
            fs::resize_file(path, limit + 1);
            break;
    }
}

TEST(TryReadWholeFile, RefusesWhatIsNoSmallRegularFileAtOnce) {
    struct Case {
        const char* comment;
        Hostile kind;
        FileFault fault;
        const char* cause;
    };
    const Case cases[] = {
        {"a named pipe would block the open for good", Hostile::NamedPipe, FileFault::NotAFile,
         "is a named pipe, not a file"},
        {"/dev/zero would read without end", Hostile::LinkToZero, FileFault::NotAFile,
         "is a device, not a file"},
        {"/dev/urandom as well", Hostile::LinkToRandom, FileFault::NotAFile, "is a device, not a file"},
        {"a folder", Hostile::Folder, FileFault::NotAFile, "is a folder, not a file"},
        {"one byte past the limit", Hostile::Oversized, FileFault::TooLarge,
         "holds 8388609 bytes, more than"},
    };
    for (const Case& c : cases) {
        TempTree tree;
        Plant(tree.Path() / "file.txt", c.kind);
        const FileRead read = TryReadWholeFile(tree.Path() / "file.txt", kTextFileLimit);
        EXPECT_EQ(read.fault, c.fault) << c.comment;
        EXPECT_TRUE(read.cause.starts_with(c.cause)) << c.comment << ": " << read.cause;
        EXPECT_TRUE(read.content.empty()) << c.comment;
        try {
            ReadWholeFile(tree.Path() / "file.txt");
            ADD_FAILURE() << c.comment << " was read";
        } catch (const RunError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::FileNotFound) << c.comment;
        }
    }
    TempTree tree;
    EXPECT_EQ(TryReadWholeFile(tree.Path() / "missing.txt", kTextFileLimit).fault, FileFault::Missing);
    Plant(tree.Path() / "limit.txt", Hostile::Oversized, kTextFileLimit - 1);
    EXPECT_EQ(ReadWholeFile(tree.Path() / "limit.txt").size(), kTextFileLimit)
        << "a file of the limit itself";
    Plant(tree.Path() / "figure.jpg", Hostile::Oversized);
    EXPECT_EQ(ReadWholeFile(tree.Path() / "figure.jpg", kFigureFileLimit).size(), kTextFileLimit + 1)
        << "figures may be larger than texts";
    // A file of several reads, of bytes that repeat out of step with them, comes back byte for byte.
    std::string several(3 * 65536 + 17, '\0');
    for (std::size_t at = 0; at < several.size(); ++at) {
        several[at] = static_cast<char>(at % 251);
    }
    tree.Write("several.jpg", several);
    EXPECT_EQ(ReadWholeFile(tree.Path() / "several.jpg", kFigureFileLimit), several);
}

// "Test 3" of "Radio Theory": twenty links to Low questions of one point in "Regulations", a 15-point target.
void WriteTwentyLinkTest(const TempTree& tree) {
    tree.Write("TestSets/Radio Theory/Test 3Set/TestData.txt", "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n");
    std::string links;
    for (int number = 1; number <= 20; ++number) {
        tree.AddQuestion("Regulations", number, "Low", "1");
        links += "1, Regulations, " + std::to_string(number) + ", 0\r\n";
    }
    tree.Write("TestSets/Radio Theory/Test 3Set/QuestionLink.txt", links);
}

// The loaders of the trainer fail their step, as for a missing file, whatever stands in place of the file.
TEST(HostileTree, EveryLoaderFailsItsStepInsteadOfHanging) {
    for (const Hostile kind :
         {Hostile::NamedPipe, Hostile::LinkToZero, Hostile::Folder, Hostile::Oversized}) {
        TempTree tree;
        WriteTwentyLinkTest(tree);
        tree.AddBankQuestion("Regulations", 1, {"Q", "a", "b", "c", "", "a"});
        const DataRoot root = tree.Root();
        auto record = std::make_unique<TestRecord>();
        record->CategoryName = "Radio Theory";

        Plant(root.CategoryList(), kind);
        EXPECT_THROW(ReadCategoryList(*record, root), RunError);
        Plant(root.Path() / "TestSets/Categories/Radio Theory.txt", kind);
        EXPECT_THROW(ReadTestList(*record, root, "Radio Theory"), RunError);

        Plant(root.LevelFile("Regulations", 7), kind);
        SeededRandom random(1);
        EXPECT_EQ(PrepareTest(*record, root, "Test 3", random).outcome, DrawOutcome::Failure);

        Plant(BankFile(root, "Regulations", 1, BankText::AnswerB), kind);
        record->QuestionLevels[0] = "Low";
        record->QuestionSets[0] = "Regulations";
        record->QuestionNumbers[0] = 1;
        EXPECT_THROW(LoadTestQuestions(*record, root), RunError);
    }
}

TEST(DataRoot, FindsNamesAsWindowsWouldIgnoringLetterCase) {
    TempTree tree;
    tree.Write("TestSets/AIR LAW/practice aSET/questionlink.txt", "links");
    tree.Write("QuestionSet/M\xC9T\xC9O/LEVEL/level0.TXT", "Low");  // MÉTÉO in Windows-1252
    tree.Write("FigFiles/Chart.jpg", "exact");
    tree.Write("FigFiles/CHART.jpg", "other case");
    tree.Write("Refs/MetRef/Q1/AREA.txt", "one");
    tree.Write("Refs/MetRef/Q1/area.txt", "two");
    const DataRoot root = tree.Root();
    std::vector<std::string> observed;
    root.ObserveCaseMatches([&](const fs::path& asNamed, const fs::path&) { observed.push_back(asNamed); });

    EXPECT_EQ(root.QuestionLinks("Air Law", "Practice A"),
              tree.Path() / "TestSets/AIR LAW/practice aSET/questionlink.txt");
    EXPECT_EQ(root.LevelFile("M\xE9t\xE9o", 1), tree.Path() / "QuestionSet/M\xC9T\xC9O/LEVEL/level0.TXT")
        << "accented capitals of Windows-1252 fold too";
    EXPECT_EQ(ReadWholeFile(root.FigureFile("Chart")), "exact") << "the exact name wins";
    EXPECT_EQ(root.FigureFile("Missing"), tree.Path() / "FigFiles/Missing.jpg")
        << "a missing file keeps its name";
    EXPECT_EQ(root.TestData("Law", "Nowhere"), tree.Path() / "TestSets/Law/NowhereSet/TestData.txt");
    try {
        root.AreaFile("Met", 1);
        ADD_FAILURE() << "two names that differ only in letter case were guessed between";
    } catch (const RunError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileNotFound);
        EXPECT_NE(std::string(error.what()).find("ambiguous"), std::string::npos) << error.what();
    }

    root.QuestionLinks("Air Law", "Practice A");
    EXPECT_EQ(observed.size(), 6u) << "each name found by case is told once";

    tree.Write("FigFiles/Later.jpg", "made after the folder was listed");
    EXPECT_EQ(ReadWholeFile(root.FigureFile("Later")), "made after the folder was listed");
}

// The draw and the load open each file as it is spelt and look in the folder's listing only when nothing is
// spelt so; a folder that needed the listing once is looked up first from then on.
TEST(DataRoot, TheDrawAndTheLoadFindFilesTheTreeSpellsInOtherLetterCase) {
    TempTree tree;
    WriteTwentyLinkTest(tree);
    tree.AddBankQuestion("Regulations", 1, {"Q one", "a", "b", "c", "", "a"});
    tree.AddBankQuestion("Regulations", 2, {"Q two", "a2", "b2", "c2", "d2", "d"});
    const fs::path set = tree.Path() / "QuestionSet/Regulations";
    fs::rename(set / "Level/Level2.txt", set / "Level/LEVEL2.TXT");
    fs::rename(set / "Level/Level19.txt", set / "Level/level19.txt");  // the last link's
    fs::rename(set / "Points/Points4.txt", set / "Points/points4.txt");
    fs::rename(set / "Ansb/Answerb1.txt", set / "Ansb/ANSWERB1.txt");
    const DataRoot root = tree.Root();
    std::vector<std::string> observed;
    root.ObserveCaseMatches([&](const fs::path&, const fs::path& found) { observed.push_back(found); });
    auto record = std::make_unique<TestRecord>();
    record->CategoryName = "Radio Theory";

    SeededRandom random(1);
    const DrawResult drawn = PrepareTest(*record, root, "Test 3", random);
    ASSERT_EQ(drawn.outcome, DrawOutcome::Drawn) << drawn.message;
    EXPECT_EQ(record->LinkLevels[2], "Low");
    EXPECT_EQ(record->LinkPoints[4], "1");
    EXPECT_EQ(record->LinkLevels[19], "Low");
    EXPECT_EQ(fs::path(record->LevelFilePath), set / "Level/level19.txt") << "the entry found, not the name";

    for (long long slot = 0; slot < 2; ++slot) {
        record->QuestionLevels[slot] = "Low";
        record->QuestionSets[slot] = "Regulations";
        record->QuestionNumbers[slot] = static_cast<Int16>(slot + 1);
    }
    record->QuestionLevels[2].clear();
    LoadTestQuestions(*record, root);
    EXPECT_EQ(record->QuestionTexts[0], "Q one");
    EXPECT_EQ(record->AnswerBTexts[1], "b2");
    EXPECT_EQ(record->CorrectLetters[1], "d");
    EXPECT_EQ(fs::path(record->AnswerBPath), set / "Ansb/ANSWERB1.txt");
    EXPECT_EQ(fs::path(record->QuestionPath), set / "Ques/Question1.txt");

    const std::vector<std::string> found{set / "Level/LEVEL2.TXT", set / "Points/points4.txt",
                                         set / "Level/level19.txt", set / "Ansb/ANSWERB1.txt"};
    EXPECT_EQ(observed, found) << "each told once, though the last level file is found again for its path";

    // Two entries that differ only in letter case, and none spelt as named, are never guessed between.
    fs::rename(set / "Level/Level6.txt", set / "Level/LEVEL6.txt");
    tree.Write("QuestionSet/Regulations/Level/level6.TXT", "High\r\n");
    const DataRoot fresh = tree.Root();
    const DrawResult ambiguous = PrepareTest(*record, fresh, "Test 3", random);
    EXPECT_EQ(ambiguous.outcome, DrawOutcome::Failure);
    EXPECT_NE(ambiguous.message.find("ambiguous"), std::string::npos) << ambiguous.message;
}

}  // namespace
}  // namespace virav
