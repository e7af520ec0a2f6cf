// Sending sittings to the class database: kept locally first, sent once, and nothing lost or doubled when the
// server goes away, refuses the login or a send is cut short.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "class_cluster.h"
#include "history/class_history.h"
#include "history/class_outbox.h"
#include "history/class_schema.h"
#include "history/history_reader.h"
#include "history/history_spool.h"
#include "history/postgres_connection.h"
#include "history_fixture.h"

namespace virav {
namespace {

using testing::SilentServer;
using testing::TestCluster;

class ClassStore : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TestCluster::Available()) {
            GTEST_SKIP() << "no test server: run through with_cluster.sh";
        }
        database_ = TestCluster::NewClassDatabase();
    }

    ClassHistoryOptions OptionsFor(const std::string& login) const {
        ClassHistoryOptions options;
        options.address = TestCluster::Address(database_, login);
        options.candidate = "Candidate " + login;
        options.candidateNumber = "N-" + login;
        return options;
    }

    // Sittings on the server per id: a sitting stored twice would show as a count above one.
    std::multiset<std::string> ServerSittings() const {
        PostgresConnection owner(TestCluster::Address(database_, "postgres"));
        PostgresResult rows = owner.Query("SELECT id::text FROM sittings");
        std::multiset<std::string> ids;
        for (int row = 0; row < rows.Rows(); ++row) {
            ids.insert(rows.Text(row, 0));
        }
        return ids;
    }

    std::string ServerScalar(const std::string& sql) const {
        PostgresConnection owner(TestCluster::Address(database_, "postgres"));
        return owner.Query(sql).Text(0, 0);
    }

    static std::set<std::string> LocalIds(const std::filesystem::path& file) {
        std::set<std::string> ids;
        for (const StoredSitting& stored : ReadHistory(file)) {
            ids.insert(stored.sitting.id);
        }
        return ids;
    }

    static std::set<std::string> Distinct(const std::multiset<std::string>& ids) {
        return {ids.begin(), ids.end()};
    }

    testing::TempFolder folder_;
    std::string database_;
};

TEST_F(ClassStore, ASittingIsKeptLocallyThenSentWholeWithWhoSatIt) {
    TestCluster::AddLogin("send_anna", kCandidateRole);
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    ClassHistory history(file, OptionsFor("send_anna"));
    history.TestStarted();
    ASSERT_EQ(history.Record(testing::MakeSitting("Test 1", 67, {"Correct", "Wrong", "Correct"},
                                                  {"Rules of the Air", "Airspace"})),
              HistorySave::Saved)
        << history.LastFailure();

    const std::vector<StoredSitting> local = ReadHistory(file);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_FALSE(local[0].waitsToBeSent);
    EXPECT_EQ(local[0].sitting.candidate, "Candidate send_anna");
    EXPECT_EQ(ServerSittings(), std::multiset<std::string>{local[0].sitting.id});
    EXPECT_EQ(ServerScalar("SELECT login || '|' || candidate || '|' || candidate_number || '|' || test || '|' || "
                           "percentage || '|' || pass_mark || '|' || verdict || '|' || "
                           "extract(epoch FROM marked_at)::bigint FROM sittings"),
              "send_anna|Candidate send_anna|N-send_anna|Test 1|67|75|Failed|" +
                  std::to_string(local[0].markedAt));
    EXPECT_EQ(ServerScalar("SELECT string_agg(slot || ':' || area_title || ':' || result, ',' ORDER BY slot) "
                           "FROM questions"),
              "0:Rules of the Air:Correct,1:Airspace:Wrong,2:Rules of the Air:Correct");
}

TEST_F(ClassStore, AWrongPasswordKeepsTheSittingWaitingUntilTheLoginWorks) {
    TestCluster::AddLogin("wrong_ben", kCandidateRole, "not-his-password");
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    {
        ClassHistory history(file, OptionsFor("wrong_ben"));
        EXPECT_EQ(history.Record(testing::MakeSitting("Test 1", 100, {"Correct"})), HistorySave::ServerRefused);
        EXPECT_NE(history.LastFailure().find("password authentication failed"), std::string::npos)
            << history.LastFailure();
    }
    EXPECT_EQ(CountWaitingSittings(file), 1u);
    EXPECT_TRUE(ServerSittings().empty());

    // The school mends the login; the next start sends what waited.
    TestCluster::Superuser("postgres", "ALTER ROLE wrong_ben PASSWORD 'not-his-password'");
    ClassHistory restarted(file, OptionsFor("wrong_ben"));
    EXPECT_EQ(restarted.SendWaiting(), HistorySave::Saved) << restarted.LastFailure();
    EXPECT_EQ(CountWaitingSittings(file), 0u);
    EXPECT_EQ(Distinct(ServerSittings()), LocalIds(file));
}

// The server goes down after it took some of a run of sittings: the rest wait, and go once it is back, each
// stored once.
TEST_F(ClassStore, AServerStoppedInTheMiddleOfSendingLosesAndDoublesNothing) {
    TestCluster::AddLogin("stop_carl", kCandidateRole);
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    // Sittings pile up while the login is refused, then go in one run that the server's stop cuts.
    TestCluster::Superuser("postgres", "ALTER ROLE stop_carl NOLOGIN");
    ClassHistoryOptions options = OptionsFor("stop_carl");
    int taken = 0;
    options.afterServerTook = [&taken](const StoredSitting&) {
        if (++taken == 3) {
            TestCluster::Stop();
        }
    };
    ClassHistory history(file, options);
    for (int sitting = 0; sitting < 6; ++sitting) {
        EXPECT_EQ(history.Record(testing::MakeSitting("Test " + std::to_string(sitting), 50, {"Correct", "Wrong"})),
                  HistorySave::ServerRefused);
    }
    TestCluster::Superuser("postgres", "ALTER ROLE stop_carl LOGIN");
    EXPECT_EQ(history.Record(testing::MakeSitting("Test 6", 100, {"Correct"})), HistorySave::ServerDown)
        << history.LastFailure();
    TestCluster::Start();
    EXPECT_EQ(CountWaitingSittings(file), 4u);

    EXPECT_EQ(history.Record(testing::MakeSitting("Test 7", 100, {"Correct"})), HistorySave::Saved)
        << history.LastFailure();
    const std::multiset<std::string> onServer = ServerSittings();
    EXPECT_EQ(onServer.size(), 8u);
    EXPECT_EQ(Distinct(onServer), LocalIds(file));
    EXPECT_EQ(ServerScalar("SELECT count(*) FROM questions"), "14");
    EXPECT_EQ(CountWaitingSittings(file), 0u);
}

// A crash after the server committed and before the local file was marked: the sitting is sent again at the
// next start and the server keeps the one it has.
TEST_F(ClassStore, ASittingSentAgainAfterACrashIsStoredOnce) {
    TestCluster::AddLogin("crash_dora", kCandidateRole);
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    {
        ClassHistoryOptions options = OptionsFor("crash_dora");
        options.afterServerTook = [](const StoredSitting&) { throw std::runtime_error("the program died here"); };
        ClassHistory crashing(file, options);
        crashing.Record(testing::MakeSitting("Test 1", 100, {"Correct", "Correct"}));
    }
    EXPECT_EQ(CountWaitingSittings(file), 1u);
    EXPECT_EQ(ServerSittings().size(), 1u);

    ClassHistory restarted(file, OptionsFor("crash_dora"));
    EXPECT_EQ(restarted.SendWaiting(), HistorySave::Saved) << restarted.LastFailure();
    EXPECT_EQ(CountWaitingSittings(file), 0u);
    EXPECT_EQ(ServerSittings().size(), 1u);
    EXPECT_EQ(ServerScalar("SELECT count(*) FROM questions"), "2");
}

// The local file is held by another program when the result comes: the sitting waits in the spool with who
// sat it and its mark, and the next run keeps it under the same id and sends it; sent again, it is stored once.
TEST_F(ClassStore, ASittingTheLocalFileRefusedWaitsInTheSpoolAndIsSentLater) {
    TestCluster::AddLogin("spool_eve", kCandidateRole);
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    SqliteHistoryOptions impatient;
    impatient.busyTimeout = std::chrono::milliseconds(20);
    {
        ClassHistory first(file, OptionsFor("spool_eve"), impatient);
        ASSERT_EQ(first.Record(testing::MakeSitting("Before", 100, {"Correct"})), HistorySave::Saved)
            << first.LastFailure();
    }
    std::string spooledId;
    {
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            ClassHistory held(file, OptionsFor("spool_eve"), impatient);
            EXPECT_EQ(held.Record(testing::MakeSitting("Held", 100, {"Correct", "Wrong"})), HistorySave::Locked);
        }
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        const SpoolContents spool = ReadSpool(SpoolFileOf(file));
        ASSERT_EQ(spool.sittings.size(), 1u);
        EXPECT_TRUE(spool.sittings[0].waitsToBeSent);
        EXPECT_EQ(spool.sittings[0].sitting.candidate, "Candidate spool_eve");
        EXPECT_EQ(spool.sittings[0].sitting.candidateNumber, "N-spool_eve");
        spooledId = spool.sittings[0].sitting.id;
        EXPECT_FALSE(spooledId.empty());
    }
    const std::filesystem::path spoolCopy = folder_.Path() / "spool copy";
    std::filesystem::copy_file(SpoolFileOf(file), spoolCopy);

    ClassHistory next(file, OptionsFor("spool_eve"), impatient);
    ASSERT_EQ(next.Record(testing::MakeSitting("After", 100, {"Correct"})), HistorySave::Saved)
        << next.LastFailure();
    EXPECT_FALSE(std::filesystem::exists(SpoolFileOf(file)));
    EXPECT_EQ(CountWaitingSittings(file), 0u);
    const std::set<std::string> local = LocalIds(file);
    EXPECT_EQ(local.count(spooledId), 1u);
    EXPECT_EQ(ServerSittings(), std::multiset<std::string>(local.begin(), local.end()));
    EXPECT_EQ(ServerScalar("SELECT candidate || '|' || candidate_number FROM sittings WHERE test = 'Held'"),
              "Candidate spool_eve|N-spool_eve");

    // A run that ended between taking in the spool and removing it leaves the spool to be taken in again.
    std::filesystem::rename(spoolCopy, SpoolFileOf(file));
    ASSERT_EQ(next.Record(testing::MakeSitting("Last", 100, {"Correct"})), HistorySave::Saved)
        << next.LastFailure();
    EXPECT_EQ(ReadHistory(file).size(), 4u);
    EXPECT_EQ(ServerSittings().size(), 4u);
    EXPECT_EQ(ServerSittings().count(spooledId), 1u);
}

TEST_F(ClassStore, AServerThatIsDownHangsOrRefusesGivesItsOutcomeAndTheSittingWaits) {
    const std::filesystem::path file = folder_.Path() / "history.sqlite";
    const SilentServer silent;
    const struct {
        std::string address;
        HistorySave outcome;
    } cases[] = {
        // Nothing listens on port 1.
        {"postgresql://nobody@127.0.0.1:1/class?connect_timeout=2", HistorySave::ServerDown},
        {"postgresql://nobody@127.0.0.1:" + std::to_string(silent.Port()) + "/class?connect_timeout=2",
         HistorySave::ServerTimedOut},
        {TestCluster::Address("no_such_database", "postgres"), HistorySave::ServerRefused},
        {TestCluster::Address(database_, "no_such_login"), HistorySave::ServerRefused},
    };
    std::size_t waiting = 0;
    for (const auto& row : cases) {
        ClassHistoryOptions options;
        options.address = row.address;
        options.candidate = "Eve";
        ClassHistory history(file, options);
        EXPECT_EQ(history.Record(testing::MakeSitting("Test", 100, {"Correct"})), row.outcome) << row.address;
        EXPECT_FALSE(history.LastFailure().empty());
        EXPECT_EQ(CountWaitingSittings(file), ++waiting);
    }
}

// Texts go to the server as parameters and come back exactly as they were.
TEST_F(ClassStore, HostileNamesAndAreaTextsAreStoredExactly) {
    TestCluster::AddLogin("hostile_fay", kCandidateRole);
    const std::string name = "Robert'); DROP TABLE sittings;--";
    const std::string area = "=HYPERLINK(\"http://x\")<script>\"alert\"</script>\t\\n\xE2\x9C\x88";
    ClassHistoryOptions options = OptionsFor("hostile_fay");
    options.candidate = name;
    options.candidateNumber = "+1 \"quoted\"";
    ClassHistory history(folder_.Path() / "history.sqlite", options);
    ASSERT_EQ(history.Record(testing::MakeSitting("@test", 100, {"Correct"}, {area})), HistorySave::Saved)
        << history.LastFailure();
    EXPECT_EQ(ServerScalar("SELECT candidate FROM sittings"), name);
    EXPECT_EQ(ServerScalar("SELECT candidate_number FROM sittings"), "+1 \"quoted\"");
    EXPECT_EQ(ServerScalar("SELECT area_title FROM questions"), area);
}

// A history kept before the class database: its sittings belong to this computer only and never wait; the
// first sitting after it gets an id and waits until a server takes it.
TEST(ClassOutbox, AnOlderHistoryKeepsItsPastAndOnlyNewSittingsWait) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "history.sqlite";
    std::ifstream fixture(VIRAV_HISTORY_FIXTURE);
    std::stringstream sql;
    sql << fixture.rdbuf();
    testing::RunSql(file, sql.str());
    const std::size_t before = ReadHistory(file).size();

    ClassHistoryOptions options;
    options.address = "postgresql://nobody@127.0.0.1:1/class?connect_timeout=2";
    options.candidate = "Gus";
    ClassHistory history(file, options);
    EXPECT_EQ(history.Record(testing::MakeSitting("New", 100, {"Correct", "Correct"})), HistorySave::ServerDown);

    EXPECT_EQ(ReadHistory(file).size(), before + 1);
    EXPECT_EQ(CountWaitingSittings(file), 1u);
    const std::vector<StoredSitting> waiting = ReadWaitingSittings(file);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].sitting.test, "New");
    EXPECT_EQ(waiting[0].sitting.candidate, "Gus");
    EXPECT_EQ(waiting[0].sitting.id.size(), 36u);
    EXPECT_EQ(waiting[0].sitting.questions.size(), 2u);
}

}  // namespace
}  // namespace virav
