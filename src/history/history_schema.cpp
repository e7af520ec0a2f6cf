#include "history/history_schema.h"
#include "history/sqlite_library.h"

#include <array>
#include <string>
#include <string_view>

namespace virav {
namespace {

// Step N brings version N to version N + 1. A step is never changed once released: a new need is a new step.
constexpr std::array<std::string_view, kHistorySchemaVersion> kMigrations{
    // Version 1: a sitting and its questions. Times are Unix seconds; texts are UTF-8.
    R"sql(
    CREATE TABLE sittings(
        id INTEGER PRIMARY KEY,
        started_at INTEGER,
        marked_at INTEGER NOT NULL,
        data_root TEXT NOT NULL,
        category TEXT NOT NULL,
        test TEXT NOT NULL,
        total_points INTEGER NOT NULL,
        score INTEGER NOT NULL,
        percentage INTEGER NOT NULL,
        verdict TEXT NOT NULL,
        minutes_used REAL NOT NULL);
    CREATE TABLE questions(
        sitting_id INTEGER NOT NULL REFERENCES sittings(id) ON DELETE CASCADE,
        slot INTEGER NOT NULL,
        question_set TEXT NOT NULL,
        number INTEGER NOT NULL,
        level TEXT NOT NULL,
        points TEXT NOT NULL,
        area_title TEXT NOT NULL,
        answer TEXT NOT NULL,
        result TEXT NOT NULL,
        PRIMARY KEY(sitting_id, slot));
    )sql",
    // Version 2: the pass mark, so that the trend is drawn against the line it has to clear (unknown for the
    // sittings kept before), and the questions found by set and number for the most-missed list.
    R"sql(
    ALTER TABLE sittings ADD COLUMN pass_mark INTEGER;
    CREATE INDEX questions_by_question ON questions(question_set, number);
    )sql",
    // Version 3: a unique id given to each sitting when it is first kept, so that a sitting offered twice is
    // kept once (here, when it is taken in from the spool after a crash that came between writing it and
    // removing the spool, and in a class database it is sent to twice); the candidate's name as it was sent;
    // and a mark for a sitting that waits to be sent (set when it is written, cleared once the class database
    // has it). Sittings kept before have no id and never wait: they belong to this computer's history only.
    R"sql(
    ALTER TABLE sittings ADD COLUMN uid TEXT;
    ALTER TABLE sittings ADD COLUMN candidate TEXT;
    ALTER TABLE sittings ADD COLUMN candidate_number TEXT;
    ALTER TABLE sittings ADD COLUMN class_pending INTEGER NOT NULL DEFAULT 0;
    CREATE UNIQUE INDEX sittings_by_uid ON sittings(uid);
    CREATE INDEX sittings_waiting ON sittings(class_pending) WHERE class_pending = 1;
    )sql",
};

}  // namespace

void MigrateHistory(SqliteConnection& connection) {
    // Read without a transaction first, so that an up-to-date file costs no write lock.
    std::int64_t version = connection.QueryNumber("PRAGMA user_version");
    if (version == kHistorySchemaVersion) {
        return;
    }
    connection.Execute("BEGIN IMMEDIATE");
    try {
        // Another program may have migrated the file between the read and the lock.
        version = connection.QueryNumber("PRAGMA user_version");
        if (version > kHistorySchemaVersion || version < 0) {
            throw HistoryError(HistorySave::Newer, "history file version " + std::to_string(version) +
                                                       " is newer than " +
                                                       std::to_string(kHistorySchemaVersion));
        }
        for (; version < kHistorySchemaVersion; ++version) {
            connection.Execute(kMigrations[static_cast<std::size_t>(version)]);
            connection.Execute("PRAGMA user_version = " + std::to_string(version + 1));
        }
        connection.Execute("COMMIT");
    } catch (...) {
        LoadedSqlite().sqlite3_exec(connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace virav
