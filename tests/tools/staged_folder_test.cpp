#include "staged_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "folder_snapshot.h"
#include "temp_tree.h"

namespace virav {
namespace {

namespace fs = std::filesystem;
using testing::FolderSnapshot;
using testing::TempTree;
using tool::FolderError;
using tool::StagedFolder;

const std::vector<std::string> kOwned{"TestSets", "QuestionSet", "History"};

// The entries beside the target whose names start with the target's: a staging folder left behind shows here.
std::vector<std::string> LeftBeside(const fs::path& target) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != target.filename().string() && name.starts_with(target.filename().string())) {
            names.push_back(name);
        }
    }
    return names;
}

void WriteNewTree(const StagedFolder& staged) {
    testing::WriteFile(staged.Path() / "TestSets/Categories/Primary.txt", "New\r\n");
    testing::WriteFile(staged.Path() / "QuestionSet/New/Level/Level0.txt", "Low\r\n");
}

TEST(StagedFolder, ReplacesOnlyTheOwnedEntriesOfAMissingOrEarlierTarget) {
    struct Case {
        const char* comment;
        std::map<std::string, std::string> before;  // relative path -> content; empty: no target at all
        std::map<std::string, std::string> after;
    };
    const Case cases[] = {
        {"a missing target is created whole",
         {},
         {{"TestSets/Categories/Primary.txt", "New\r\n"}, {"QuestionSet/New/Level/Level0.txt", "Low\r\n"}}},
        {"an earlier tree: its owned folders go, History too although the new contents lack it, and a file "
         "of the user's stays",
         {{"TestSets/Categories/Primary.txt", "Old\r\n"},
          {"QuestionSet/Old/Level/Level0.txt", "High\r\n"},
          {"History/Disabled.txt", "1, Old\r\n"},
          {"notes.txt", "mine"}},
         {{"TestSets/Categories/Primary.txt", "New\r\n"},
          {"QuestionSet/New/Level/Level0.txt", "Low\r\n"},
          {"notes.txt", "mine"}}},
    };
    for (const Case& c : cases) {
        TempTree parent;
        const fs::path target = parent.Path() / "tree";
        for (const auto& [relative, content] : c.before) {
            testing::WriteFile(target / relative, content);
        }
        StagedFolder staged(target, kOwned);
        EXPECT_EQ(staged.Path().parent_path(), target.parent_path())
            << c.comment << ": on the same file system";
        WriteNewTree(staged);
        staged.Commit();
        EXPECT_EQ(FolderSnapshot(target), c.after) << c.comment;
        EXPECT_TRUE(LeftBeside(target).empty()) << c.comment << ": " << LeftBeside(target).front();
    }
}

TEST(StagedFolder, AFailurePartWayLeavesTheTargetExactlyAsItWas) {
    TempTree parent;
    const fs::path target = parent.Path() / "tree";
    testing::WriteFile(target / "TestSets/Categories/Primary.txt", "Old\r\n");
    testing::WriteFile(target / "QuestionSet/Old/Level/Level0.txt", "High\r\n");
    const auto before = FolderSnapshot(target);
    try {
        StagedFolder staged(target, kOwned);
        WriteNewTree(staged);
        throw std::runtime_error("File name too long");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(FolderSnapshot(target), before);
    EXPECT_TRUE(LeftBeside(target).empty()) << "the staging folder is removed";
}

// A command that adds to a folder (an import adds sets to the sources) starts from a copy of the owned
// entries: they come back with what was added, what is not owned is neither copied nor touched, and a target
// without the first owned name is accepted, since nothing of it is lost. Given up, the target is as it was.
TEST(StagedFolder, StartsFromACopyOfTheOwnedEntriesWhenAsked) {
    TempTree parent;
    const fs::path target = parent.Path() / "tree";
    testing::WriteFile(target / "QuestionSet/Old/Level/Level0.txt", "High\r\n");
    testing::WriteFile(target / "History/Disabled.txt", "1, Old\r\n");
    testing::WriteFile(target / "notes.txt", "mine");
    const auto before = FolderSnapshot(target);
    {
        StagedFolder abandoned(target, kOwned, StagedFolder::Start::CopyOfOwned);
        testing::WriteFile(abandoned.Path() / "History/Disabled.txt", "2, New\r\n");
    }
    EXPECT_EQ(FolderSnapshot(target), before);
    EXPECT_TRUE(LeftBeside(target).empty());

    StagedFolder staged(target, kOwned, StagedFolder::Start::CopyOfOwned);
    EXPECT_EQ(FolderSnapshot(staged.Path()),
              (std::map<std::string, std::string>{{"QuestionSet/Old/Level/Level0.txt", "High\r\n"},
                                                  {"History/Disabled.txt", "1, Old\r\n"}}));
    WriteNewTree(staged);
    staged.Commit();
    EXPECT_EQ(FolderSnapshot(target),
              (std::map<std::string, std::string>{{"TestSets/Categories/Primary.txt", "New\r\n"},
                                                  {"QuestionSet/Old/Level/Level0.txt", "High\r\n"},
                                                  {"QuestionSet/New/Level/Level0.txt", "Low\r\n"},
                                                  {"History/Disabled.txt", "1, Old\r\n"},
                                                  {"notes.txt", "mine"}}));
    EXPECT_TRUE(LeftBeside(target).empty());
}

TEST(StagedFolder, RefusesATargetItCannotReplaceSafely) {
    struct Case {
        const char* comment;
        void (*make)(const fs::path& target, const fs::path& elsewhere);
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"a symbolic link: what it points at would be emptied",
         [](const fs::path& target, const fs::path& elsewhere) {
             fs::create_directory_symlink(elsewhere, target);
         },
         "is a symbolic link"},
        {"a file", [](const fs::path& target, const fs::path&) { testing::WriteFile(target, "text"); },
         "is not a folder"},
        {"someone's folder with a History of its own and no TestSets",
         [](const fs::path& target, const fs::path&) {
             testing::WriteFile(target / "History/diary.txt", "x");
         },
         "holds History but no TestSets"},
    };
    for (const Case& c : cases) {
        TempTree parent;
        const fs::path target = parent.Path() / "tree";
        const fs::path elsewhere = parent.Path() / "elsewhere";
        testing::WriteFile(elsewhere / "TestSets/Categories/Primary.txt", "Theirs\r\n");
        c.make(target, elsewhere);
        const auto before = FolderSnapshot(parent.Path());
        try {
            StagedFolder staged(target, kOwned);
            ADD_FAILURE() << c.comment << ": accepted";
        } catch (const FolderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.comment << ": " << error.what();
        }
        EXPECT_EQ(FolderSnapshot(parent.Path()), before) << c.comment;
    }
}

}  // namespace
}  // namespace virav
