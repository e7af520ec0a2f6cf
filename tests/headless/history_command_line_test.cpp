#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/command_line.h"
#include "history/history_location.h"

namespace virav {
namespace {

namespace fs = std::filesystem;

const fs::path kDefaultRoot = fs::temp_directory_path();

// Sets XDG_DATA_HOME for one test and puts back what was there.
class DataHomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* value = getenv("XDG_DATA_HOME")) {
            saved_ = value;
        }
        setenv("XDG_DATA_HOME", "/home/candidate/data", 1);
    }
    void TearDown() override {
        if (saved_) {
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

  private:
    std::optional<std::string> saved_;
};

TEST(HistoryLocation, FollowsTheXdgRules) {
    struct Case {
        std::optional<std::string_view> xdgDataHome;
        std::optional<std::string_view> home;
        std::optional<fs::path> file;
    };
    const Case cases[] = {
        {"/data", "/home/c", fs::path("/data/virav/history.sqlite")},
        // A relative XDG_DATA_HOME is to be ignored, as is an empty one.
        {"data", "/home/c", fs::path("/home/c/.local/share/virav/history.sqlite")},
        {"", "/home/c", fs::path("/home/c/.local/share/virav/history.sqlite")},
        {std::nullopt, "/home/c", fs::path("/home/c/.local/share/virav/history.sqlite")},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultHistoryFile(c.xdgDataHome, c.home), c.file)
            << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

TEST_F(DataHomeTest, TheWindowsKeepAHistoryInTheDataFolderUnlessToldOtherwise) {
    EXPECT_EQ(ParseCommandLine({}, kDefaultRoot).historyFile,
              fs::path("/home/candidate/data/virav/history.sqlite"));
    EXPECT_EQ(ParseCommandLine({"--history", "mine.sqlite"}, kDefaultRoot).historyFile,
              fs::path("mine.sqlite"));
    EXPECT_FALSE(ParseCommandLine({"--no-history"}, kDefaultRoot).historyFile.has_value());
    EXPECT_FALSE(ParseCommandLine({"--history=mine.sqlite", "--no-history"}, kDefaultRoot).historyFile);
}

TEST_F(DataHomeTest, AScriptKeepsAHistoryOnlyWhereItIsNamed) {
    EXPECT_FALSE(ParseCommandLine({"--headless", "--script", "-"}, kDefaultRoot).historyFile.has_value());
    EXPECT_EQ(ParseCommandLine({"--headless", "--script", "-", "--history", "h.sqlite"}, kDefaultRoot).historyFile,
              fs::path("h.sqlite"));
}

TEST_F(DataHomeTest, TheHistoryCommandReadsTheDefaultFileOrTheOneNamed) {
    const CommandLine plain = ParseCommandLineAndScriptArguments({"history"}, kDefaultRoot);
    EXPECT_EQ(plain.mode, CommandLine::Mode::History);
    EXPECT_EQ(plain.historyFile, fs::path("/home/candidate/data/virav/history.sqlite"));
    EXPECT_FALSE(plain.historyHtmlTo || plain.historyCsvTo);

    const CommandLine all = ParseCommandLineAndScriptArguments(
        {"history", "--history", "h.sqlite", "--html=report.html", "--csv", "sittings.csv"}, kDefaultRoot);
    EXPECT_EQ(all.historyFile, fs::path("h.sqlite"));
    EXPECT_EQ(all.historyHtmlTo, fs::path("report.html"));
    EXPECT_EQ(all.historyCsvTo, fs::path("sittings.csv"));
}

TEST(HistoryCommandLine, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> refused{
        {"history", "--seed", "1"},
        {"history", "--html"},
        {"history", "--csv="},
        {"--history="},
        {"--no-history=yes"},
    };
    for (const auto& arguments : refused) {
        EXPECT_THROW(ParseCommandLine(arguments, kDefaultRoot), UsageError) << arguments.back();
    }
}

}  // namespace
}  // namespace virav
