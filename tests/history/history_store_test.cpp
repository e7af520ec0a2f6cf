#include <gtest/gtest.h>

#include <cstdint>

#include "history/history_reader.h"
#include "history/history_schema.h"
#include "history/sqlite_history.h"
#include "history_fixture.h"

namespace virav {
namespace {

using testing::MakeSitting;
using testing::QueryNumber;
using testing::QueryText;
using testing::TempFolder;
using testing::TestsOf;

SqliteHistoryOptions FixedClock(std::int64_t& now) {
    SqliteHistoryOptions options;
    options.clock = [&now] { return now; };
    return options;
}

TEST(HistoryStore, KeepsASittingWithItsQuestionsAndReadsItBack) {
    TempFolder folder;
    // The folder of the file does not exist yet, as in a fresh user account.
    const auto file = folder.Path() / "share" / "virav" / "history.sqlite";
    std::int64_t now = 1'700'000'000;
    SqliteHistory history(file, FixedClock(now));
    history.TestStarted();
    now += 600;
    Sitting sitting = MakeSitting("Air Law Final Examination", 66, {"Correct", "Wrong", "No Attempt"},
                                  {"Rules of the Air", "Airspace"});
    sitting.questions[1].areaTitle = "Luftraum \xC3\xBC";  // UTF-8 stays as it is
    ASSERT_EQ(history.Record(sitting), HistorySave::Saved) << history.LastFailure();

    const std::vector<StoredSitting> stored = ReadHistory(file);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].startedAt, 1'700'000'000);
    EXPECT_EQ(stored[0].markedAt, 1'700'000'600);
    EXPECT_EQ(stored[0].passMark, 75);
    const Sitting& back = stored[0].sitting;
    EXPECT_EQ(back.dataRoot, "/data/root");
    EXPECT_EQ(back.category, "Air Law");
    EXPECT_EQ(back.test, "Air Law Final Examination");
    EXPECT_EQ(back.totalPoints, 3);
    EXPECT_EQ(back.score, 1);
    EXPECT_EQ(back.percentage, 66);
    EXPECT_EQ(back.verdict, "Failed");
    EXPECT_DOUBLE_EQ(back.minutesUsed, 12.5);
    ASSERT_EQ(back.questions.size(), 3U);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const SittingQuestion& expected = sitting.questions[slot];
        const SittingQuestion& question = back.questions[slot];
        EXPECT_EQ(question.slot, expected.slot);
        EXPECT_EQ(question.set, expected.set);
        EXPECT_EQ(question.number, expected.number);
        EXPECT_EQ(question.level, expected.level);
        EXPECT_EQ(question.points, expected.points);
        EXPECT_EQ(question.areaTitle, expected.areaTitle);
        EXPECT_EQ(question.answer, expected.answer);
        EXPECT_EQ(question.result, expected.result);
    }
    EXPECT_EQ(QueryNumber(file, "PRAGMA user_version"), kHistorySchemaVersion);
    EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
}

TEST(HistoryStore, ASittingNeverStartedHasNoStartTime) {
    TempFolder folder;
    const auto file = folder.Path() / "history.sqlite";
    SqliteHistory history(file);
    ASSERT_EQ(history.Record(MakeSitting("Quiz", 100, {"Correct"})), HistorySave::Saved);
    EXPECT_FALSE(ReadHistory(file).at(0).startedAt.has_value());
}

TEST(HistoryStore, AFileThatDoesNotExistHoldsNoSittingsAndIsNotCreatedByReading) {
    TempFolder folder;
    EXPECT_TRUE(ReadHistory(folder.Path() / "none.sqlite").empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.sqlite"));
}

// The first schema as it was released: no pass mark, no index.
constexpr const char* kFirstSchema = R"sql(
    CREATE TABLE sittings(id INTEGER PRIMARY KEY, started_at INTEGER, marked_at INTEGER NOT NULL,
        data_root TEXT NOT NULL, category TEXT NOT NULL, test TEXT NOT NULL, total_points INTEGER NOT NULL,
        score INTEGER NOT NULL, percentage INTEGER NOT NULL, verdict TEXT NOT NULL, minutes_used REAL NOT NULL);
    CREATE TABLE questions(sitting_id INTEGER NOT NULL REFERENCES sittings(id) ON DELETE CASCADE,
        slot INTEGER NOT NULL, question_set TEXT NOT NULL, number INTEGER NOT NULL, level TEXT NOT NULL,
        points TEXT NOT NULL, area_title TEXT NOT NULL, answer TEXT NOT NULL, result TEXT NOT NULL,
        PRIMARY KEY(sitting_id, slot));
    INSERT INTO sittings VALUES(1, 100, 700, '/old', 'Air Law', 'Old Test', 2, 1, 50, 'Failed', 3.25);
    INSERT INTO questions VALUES(1, 0, 'Air Law', 7, 'Low', '1', 'Airspace', 'c', 'Correct');
    INSERT INTO questions VALUES(1, 1, 'Air Law', 8, 'Low', '1', 'Airspace', '', 'No Attempt');
    PRAGMA user_version = 1;
)sql";

TEST(HistoryStore, AFileOfTheFirstSchemaIsReadAsItIsAndMigratedByTheNextSitting) {
    TempFolder folder;
    const auto file = folder.Path() / "history.sqlite";
    testing::RunSql(file, kFirstSchema);

    const std::vector<StoredSitting> before = ReadHistory(file);
    ASSERT_EQ(TestsOf(before), std::vector<std::string>{"Old Test"});
    EXPECT_FALSE(before[0].passMark.has_value());
    EXPECT_EQ(before[0].sitting.questions.size(), 2U);
    EXPECT_EQ(QueryNumber(file, "PRAGMA user_version"), 1) << "reading changes nothing";

    std::int64_t now = 800;
    SqliteHistory history(file, FixedClock(now));
    ASSERT_EQ(history.Record(MakeSitting("New Test", 100, {"Correct"})), HistorySave::Saved)
        << history.LastFailure();
    EXPECT_EQ(QueryNumber(file, "PRAGMA user_version"), kHistorySchemaVersion);
    EXPECT_EQ(QueryNumber(file, "SELECT count(*) FROM sqlite_master WHERE name = 'questions_by_question'"), 1);

    const std::vector<StoredSitting> after = ReadHistory(file);
    ASSERT_EQ(TestsOf(after), (std::vector<std::string>{"Old Test", "New Test"}));
    EXPECT_FALSE(after[0].passMark.has_value()) << "an old sitting's pass mark stays unknown";
    EXPECT_EQ(after[0].sitting.questions[1].result, "No Attempt");
    EXPECT_DOUBLE_EQ(after[0].sitting.minutesUsed, 3.25);
    EXPECT_EQ(after[1].passMark, 75);
}

TEST(HistoryStore, ASittingTheFileRefusedIsWrittenWithTheNextOne) {
    TempFolder folder;
    const auto file = folder.Path() / "history.sqlite";
    testing::RunSql(file, "PRAGMA user_version = 99");
    SqliteHistory history(file);
    EXPECT_EQ(history.Record(MakeSitting("First", 50, {"Correct", "Wrong"})), HistorySave::Newer);
    EXPECT_EQ(history.PendingCount(), 1U);

    testing::RunSql(file, "PRAGMA user_version = 0");
    EXPECT_EQ(history.Record(MakeSitting("Second", 100, {"Correct"})), HistorySave::Saved)
        << history.LastFailure();
    EXPECT_EQ(history.PendingCount(), 0U);
    EXPECT_EQ(TestsOf(ReadHistory(file)), (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
}  // namespace virav
