// `virav-bank items` reading its sittings from a class database: the same sittings as a history file gives,
// and a plain word for every way the database can fail it, none of them waited for past the connect timeout.
#include <gtest/gtest.h>

#include <tuple>

#include "class_cluster.h"
#include "history/class_schema.h"
#include "history/class_sender.h"
#include "history/sqlite_history.h"
#include "history_fixture.h"
#include "items_source.h"

namespace virav {
namespace {

using testing::SilentServer;
using testing::TestCluster;
using tool::ReadSourceSittings;
using tool::SittingsSource;

auto Fields(const StoredSitting& stored) {
    const Sitting& s = stored.sitting;
    return std::tie(stored.id, stored.startedAt, stored.markedAt, stored.passMark, s.id, s.candidate,
                    s.candidateNumber, s.dataRoot, s.category, s.test, s.totalPoints, s.score, s.percentage,
                    s.passMark, s.verdict, s.minutesUsed);
}

auto Fields(const SittingQuestion& q) {
    return std::tie(q.slot, q.set, q.number, q.level, q.points, q.areaTitle, q.answer, q.result);
}

void ExpectSameSittings(const std::vector<StoredSitting>& fromFile,
                        const std::vector<StoredSitting>& fromServer) {
    ASSERT_EQ(fromFile.size(), fromServer.size());
    for (std::size_t index = 0; index < fromFile.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(Fields(fromFile[index]) == Fields(fromServer[index]));
        const auto& questions = fromFile[index].sitting.questions;
        ASSERT_EQ(questions.size(), fromServer[index].sitting.questions.size());
        for (std::size_t slot = 0; slot < questions.size(); ++slot) {
            EXPECT_TRUE(Fields(questions[slot]) == Fields(fromServer[index].sitting.questions[slot])) << slot;
        }
    }
}

// Two candidates of one name told apart by their numbers, a sitting never started, a slot left unanswered and
// two tests; kept in a history file, sent to the server, and read back from both.
TEST(ClassItems, TheClassDatabaseGivesTheSittingsTheHistoryFileHolds) {
    if (!TestCluster::Available()) {
        GTEST_SKIP() << "no test server: run through with_cluster.sh";
    }
    const std::string database = TestCluster::NewClassDatabase();
    TestCluster::AddLogin("items_sender", kCandidateRole);
    TestCluster::AddLogin("items_teacher", kInstructorRole);
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "history.sqlite";
    {
        std::int64_t now = 1'780'000'000;
        SqliteHistoryOptions options;
        options.clock = [&now] { return now; };
        SqliteHistory history(file, options);
        const struct {
            const char* test;
            const char* name;
            const char* number;
            bool started;
            std::vector<std::string> results;
        } rows[] = {
            {"Test 1", "Anna", "C-1", true, {"Correct", "Wrong", "No Attempt"}},
            {"Test 1", "Anna", "C-2", false, {"Wrong", "Correct", "Correct"}},
            {"Test 2", "Ben", "", true, {"Correct", "Correct", "Wrong"}},
        };
        for (const auto& row : rows) {
            if (row.started) {
                history.TestStarted();
            }
            now += 60;
            Sitting sitting = testing::MakeSitting(row.test, 33, row.results, {"Rules", "Airspace"});
            sitting.candidate = row.name;
            sitting.candidateNumber = row.number;
            ASSERT_EQ(history.Record(sitting), HistorySave::Saved) << history.LastFailure();
        }
    }
    const SittingsSource historyFile{SittingsSource::Kind::HistoryFile, file.string()};
    const SittingsSource server{SittingsSource::Kind::ClassDatabase,
                                TestCluster::Address(database, "items_teacher")};
    ClassSender sender(TestCluster::Address(database, "items_sender"));
    for (const StoredSitting& stored : ReadSourceSittings(historyFile, std::nullopt)) {
        sender.Send(stored);
    }

    ExpectSameSittings(ReadSourceSittings(historyFile, std::nullopt),
                       ReadSourceSittings(server, std::nullopt));
    const std::vector<StoredSitting> onlyFirst = ReadSourceSittings(server, "Test 1");
    ExpectSameSittings(ReadSourceSittings(historyFile, "Test 1"), onlyFirst);
    ASSERT_EQ(onlyFirst.size(), 2u);
    // The two Annas are two candidates to the analysis.
    EXPECT_NE(tool::AnalysedOf(onlyFirst[0]).candidate, tool::AnalysedOf(onlyFirst[1]).candidate);
    EXPECT_TRUE(ReadSourceSittings(server, "Test 3").empty());
}

TEST(ClassItems, ADatabaseThatCannotBeReadIsNamedWithWhatIsWrong) {
    if (!TestCluster::Available()) {
        GTEST_SKIP() << "no test server: run through with_cluster.sh";
    }
    const SilentServer silent;
    const std::string plainDatabase = TestCluster::NewDatabase();
    const struct {
        std::string address;
        std::string said;
    } cases[] = {
        {"postgresql://teacher@127.0.0.1:5432/class?no_such_option=1", "not a libpq connection string"},
        {"host=127.0.0.1 dbname", "not a libpq connection string"},
        {"postgresql://teacher:secret@127.0.0.1/class", "holds a password"},
        // Nothing listens on port 1.
        {"postgresql://teacher@127.0.0.1:1/class", "could not be reached"},
        // A server that takes the connection and never answers is given up after the default connect timeout.
        {"postgresql://teacher@127.0.0.1:" + std::to_string(silent.Port()) + "/class",
         "did not answer in time"},
        {TestCluster::Address("no_such_database", "postgres"), "refused"},
        {TestCluster::Address(plainDatabase, "postgres"), "is not a class database"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.address);
        try {
            ReadSourceSittings({SittingsSource::Kind::ClassDatabase, row.address}, std::nullopt);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(row.said), std::string::npos) << message;
            // One line, without libpq's hints for a terminal.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace virav
