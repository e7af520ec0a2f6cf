// Where the class database and the candidate's name come from, and what the command line refuses.
#include <gtest/gtest.h>

#include "app/class_setup.h"
#include "app/command_line.h"

namespace virav {
namespace {

namespace fs = std::filesystem;

const fs::path kDefaultRoot = fs::temp_directory_path();

CommandLine Windows(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--history", "mine.sqlite"});
    return ParseCommandLine(arguments, kDefaultRoot);
}

TEST(ClassSetup, TheCommandLineWinsOverTheEnvironmentWhichWinsOverTheSettingsFile) {
    const StoredClassSettings stored{"postgresql://settings/class", "Remembered", "R-1"};
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> environment;
        StoredClassSettings stored;
        std::optional<std::string> address;  // nothing: no class database
        std::string candidate;
        std::string number;
        bool ask;
    } cases[] = {
        {{}, std::nullopt, {}, std::nullopt, "", "", false},
        // An empty VIRAV_RESULTS names nothing.
        {{}, "", {}, std::nullopt, "", "", false},
        {{}, std::nullopt, stored, "postgresql://settings/class", "Remembered", "R-1", false},
        {{}, "postgresql://environment/class", stored, "postgresql://environment/class", "Remembered", "R-1",
         false},
        {{"--results", "postgresql://line/class", "--candidate", "Anna", "--candidate-number", "7"},
         "postgresql://environment/class",
         stored,
         "postgresql://line/class",
         "Anna",
         "7",
         false},
        // Nobody gave a name: the login name for now, and the windows ask.
        {{"--results", "postgresql://line/class"}, std::nullopt, {}, "postgresql://line/class", "login", "", true},
    };
    for (const auto& row : cases) {
        // The login name is looked up only where it names the candidate.
        int loginLookups = 0;
        const auto login = [&] {
            ++loginLookups;
            return std::string("login");
        };
        const auto setup = ResolveClassSetup(Windows(row.arguments), row.environment, row.stored, login);
        EXPECT_EQ(loginLookups, row.candidate == "login" ? 1 : 0) << ::testing::PrintToString(row.arguments);
        ASSERT_EQ(setup.has_value(), row.address.has_value()) << ::testing::PrintToString(row.arguments);
        if (setup) {
            EXPECT_EQ(setup->address, *row.address);
            EXPECT_EQ(setup->candidate, row.candidate);
            EXPECT_EQ(setup->candidateNumber, row.number);
            EXPECT_EQ(setup->askCandidate, row.ask);
        }
    }
}

TEST(ClassSetup, AScriptIsNeverAskedForAName) {
    const CommandLine line = ParseCommandLine(
        {"--headless", "--script", "-", "--history", "h.sqlite", "--results", "postgresql://host/class"},
        kDefaultRoot);
    const auto setup = ResolveClassSetup(line, std::nullopt, {}, [] { return std::string("login"); });
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->candidate, "login");
    EXPECT_FALSE(setup->askCandidate);
}

TEST(ClassSetup, RefusesWhatCannotWork) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> environment;
        StoredClassSettings stored;
        std::string says;
    } cases[] = {
        {{}, "postgresql://anna:secret@host/class", {}, "VIRAV_RESULTS: the class database address holds a password"},
        {{}, std::nullopt, {"host=school password=secret", "", ""}, "the settings file's results"},
        {{"--no-history", "--results", "postgresql://host/class"}, std::nullopt, {}, "--no-history cannot go"},
        {{"--headless", "--script", "-", "--results", "postgresql://host/class"}, std::nullopt, {}, "--history FILE"},
    };
    for (const auto& row : cases) {
        try {
            ResolveClassSetup(ParseCommandLine(row.arguments, kDefaultRoot), row.environment, row.stored,
                              [] { return std::string("login"); });
            ADD_FAILURE() << "accepted: " << row.says;
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(row.says), std::string::npos) << error.what();
        }
    }
}

TEST(ClassCommandLine, ReadsTheClassCommands) {
    const CommandLine init = ParseCommandLine({"class", "init", "postgresql://owner@host/class"}, kDefaultRoot);
    EXPECT_EQ(init.mode, CommandLine::Mode::ClassInit);
    EXPECT_EQ(init.classAddress, "postgresql://owner@host/class");
    const CommandLine report = ParseCommandLine(
        {"class", "report", "postgresql://teacher@host/class", "--html", "c.html", "--csv=c.csv"}, kDefaultRoot);
    EXPECT_EQ(report.mode, CommandLine::Mode::ClassReport);
    EXPECT_EQ(report.historyHtmlTo, fs::path("c.html"));
    EXPECT_EQ(report.historyCsvTo, fs::path("c.csv"));
}

TEST(ClassCommandLine, RefusesPasswordsAndNamesThatCannotBe) {
    const std::vector<std::string> refused[] = {
        {"--results", "postgresql://anna:secret@host/class"},
        {"--candidate", ""},
        {"--candidate", "   "},
        {"--candidate", "Anna\nBerg"},
        {"--candidate", std::string(201, 'a')},
        {"class", "init"},
        {"class", "init", "postgresql://owner:secret@host/class"},
        {"class", "init", "postgresql://host/class", "--html", "x.html"},
        {"class", "drop", "postgresql://host/class"},
    };
    for (const auto& arguments : refused) {
        EXPECT_THROW(ParseCommandLine(arguments, kDefaultRoot), UsageError) << ::testing::PrintToString(arguments);
    }
}

}  // namespace
}  // namespace virav
