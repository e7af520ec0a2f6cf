#include "history/sqlite_history.h"
#include "history/sqlite_library.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>

#include "history/history_schema.h"
#include "history/sitting_id.h"
#include "history/sqlite_connection.h"

namespace virav {
namespace {

void CreateFolderOf(const std::filesystem::path& file) {
    if (!file.has_parent_path()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        throw HistoryError(HistorySave::ReadOnly, "the folder " + file.parent_path().string() +
                                                      " cannot be created: " + error.message());
    }
}

void Configure(SqliteConnection& connection, const SqliteHistoryOptions& options) {
    // A file damaged anywhere takes no sitting: writing into a broken tree may spread the damage to the
    // sittings still sound. The check reads every page, once a run (the file is kept open).
    if (connection.QueryText("PRAGMA quick_check(1)") != "ok") {
        throw HistoryError(HistorySave::Damaged, "the file is damaged");
    }
    connection.Execute("PRAGMA journal_mode = WAL");
    // In a write-ahead log, NORMAL loses nothing when the program dies; only a power cut may take back the
    // last sittings, and the candidate does not wait for a flush to the disk after every test.
    connection.Execute("PRAGMA synchronous = NORMAL");
    connection.Execute("PRAGMA foreign_keys = ON");
    if (options.pageLimit) {
        connection.Execute("PRAGMA max_page_count = " + std::to_string(*options.pageLimit));
    }
}

// Puts the sittings of `older` that `into` does not hold yet (by their unique id) before those of `into`, and
// orders all by the time they were marked: the spool holds sittings marked before those still in memory.
void AddMissing(std::vector<MarkedSitting>& into, std::vector<MarkedSitting> older) {
    std::set<std::string> known;
    for (const MarkedSitting& marked : into) {
        known.insert(marked.sitting.id);
    }
    std::vector<MarkedSitting> all;
    for (MarkedSitting& marked : older) {
        if (marked.sitting.id.empty() || known.insert(marked.sitting.id).second) {
            all.push_back(std::move(marked));
        }
    }
    std::move(into.begin(), into.end(), std::back_inserter(all));
    std::stable_sort(all.begin(), all.end(),
                     [](const MarkedSitting& a, const MarkedSitting& b) { return a.markedAt < b.markedAt; });
    into = std::move(all);
}

}  // namespace

SqliteHistory::SqliteHistory(std::filesystem::path file, SqliteHistoryOptions options)
    : file_(std::move(file)), options_(std::move(options)) {}

SqliteHistory::~SqliteHistory() {
    // Another run may have taken in and removed the spool this run wrote: what is still waiting here is
    // written to it again, so that it outlives this run.
    if (!pending_.empty()) {
        try {
            SavePendingToSpool();
        } catch (const std::exception&) {
            // Nothing more can be done for them at the end of the run.
        }
    }
}

std::int64_t SqliteHistory::Now() const {
    if (options_.clock) {
        return options_.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SqliteHistory::TestStarted() {
    startedAt_ = Now();
}

HistorySave SqliteHistory::Record(const Sitting& sitting) {
    MarkedSitting marked{sitting, std::exchange(startedAt_, std::nullopt), Now(), options_.markWaiting};
    if (marked.sitting.id.empty()) {
        marked.sitting.id = NewSittingId();
    }
    pending_.push_back(std::move(marked));
    HistorySave outcome = HistorySave::Saved;
    try {
        WritePending();
        lastFailure_.clear();
        return HistorySave::Saved;
    } catch (const HistoryError& error) {
        lastFailure_ = error.what();
        outcome = error.Outcome();
    } catch (const std::exception& error) {
        lastFailure_ = error.what();
        outcome = HistorySave::Failed;
    }
    connection_.reset();
    try {
        SavePendingToSpool();
    } catch (const std::exception& error) {
        lastFailure_ += std::string("; nor can the sitting wait in the spool: ") + error.what();
    }
    return outcome;
}

SqliteConnection& SqliteHistory::Connection() {
    if (!connection_) {
        CreateFolderOf(file_);
        auto connection = std::make_unique<SqliteConnection>(file_, SqliteConnection::Access::ReadWriteCreate,
                                                             options_.busyTimeout);
        Configure(*connection, options_);
        MigrateHistory(*connection);
        connection->SetAfterEachStatement(options_.afterEachStatement);
        connection_ = std::move(connection);
    }
    return *connection_;
}

std::optional<SpoolIdentity> SqliteHistory::TakeInSpool() {
    SpoolContents spool;
    try {
        spool = ReadSpool(SpoolFileOf(file_));
    } catch (const HistoryError&) {
        // A spool that cannot be read stays as it is, for the report to name; the sittings go on.
        return std::nullopt;
    }
    AddMissing(pending_, std::move(spool.sittings));
    return spool.identity;
}

void SqliteHistory::WritePending() {
    SqliteConnection& connection = Connection();
    const std::optional<SpoolIdentity> spool = TakeInSpool();
    // Oldest first, each in its own transaction: a sitting that fails stays in memory with all after it. A
    // sitting already in the file (taken in before, by this run or another) is not written again.
    while (!pending_.empty()) {
        const MarkedSitting& next = pending_.front();
        connection.Execute("BEGIN IMMEDIATE");
        try {
            WriteSitting(connection, next);
            connection.Execute("COMMIT");
        } catch (...) {
            LoadedSqlite().sqlite3_exec(connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        pending_.erase(pending_.begin());
    }
    if (spool) {
        RemoveSpool(SpoolFileOf(file_), *spool);
    }
}

void SqliteHistory::SavePendingToSpool() {
    const std::filesystem::path spool = SpoolFileOf(file_);
    std::vector<MarkedSitting> waiting = pending_;
    try {
        AddMissing(waiting, ReadSpool(spool).sittings);
    } catch (const HistoryError& error) {
        // A spool of a newer version holds sittings this one cannot carry over: it is left alone.
        if (error.Outcome() == HistorySave::Newer) {
            throw;
        }
    }
    WriteSpool(spool, waiting);
}

}  // namespace virav
