#include "app/default_data_root.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_tree.h"

namespace virav {
namespace {

namespace fs = std::filesystem;

struct ExecutableCase {
    std::string executable;  // relative to a folder that holds a build and an installation side by side
    std::string dataRoot;    // the default it must read, relative to the same folder
    std::string because;
};

class DefaultDataRootTest : public ::testing::TestWithParam<ExecutableCase> {};

TEST_P(DefaultDataRootTest, FollowsWhereTheExecutableLies) {
    const testing::TempTree tree;
    fs::create_directories(tree.Path() / "build/app");
    fs::create_directories(tree.Path() / "usr/bin");
    fs::create_directory_symlink(tree.Path() / "build/app", tree.Path() / "linked-app");
    const DataRootDefaults defaults{"../share/virav/sample-data", tree.Path() / "build/app",
                                    tree.Path() / "build/sample-data"};

    EXPECT_EQ(DefaultDataRoot(tree.Path() / GetParam().executable, defaults),
              tree.Path() / GetParam().dataRoot)
        << GetParam().because;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataRootTest,
    ::testing::Values(
        ExecutableCase{"build/app/virav", "build/sample-data", "the build's own executable"},
        ExecutableCase{"linked-app/virav", "build/sample-data", "the build folder reached through a link"},
        ExecutableCase{"usr/bin/virav", "usr/share/virav/sample-data", "installed beside a build"},
        ExecutableCase{"scratch/usr/bin/virav", "scratch/usr/share/virav/sample-data",
                       "unpacked under another root, even before its tree is there"}));

TEST(RunningExecutableTest, IsTheFileThisProcessRuns) {
    EXPECT_EQ(RunningExecutable("not-this").filename(), "headless_tests");
}

}  // namespace
}  // namespace virav
