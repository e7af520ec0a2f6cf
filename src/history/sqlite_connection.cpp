#include "history/sqlite_connection.h"
#include "history/sqlite_library.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace virav {
namespace {

// The longest value a history holds is a folder name or an area title; a file with a value of a megabyte is
// not a history, and reading it would only cost memory.
constexpr int kLongestValue = 1 << 20;
// How many virtual machine steps pass between two looks at the clock: about a tenth of a millisecond.
constexpr int kStepsBetweenClockChecks = 1000;

std::string SystemReason(int systemError) {
    return systemError != 0 ? std::string(": ") + std::strerror(systemError) : std::string();
}

// SQLite refuses a path that goes through any symbolic link when told not to follow one. The folders on the
// way are the user's own layout (a home folder may well be a link), so they are resolved first; only the file
// itself must not be a link.
std::filesystem::path PathToOpen(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(
        file.has_parent_path() ? file.parent_path() : std::filesystem::path("."), error);
    return error ? file : folder / file.filename();
}

void Configure(sqlite3* database) {
    LoadedSqlite().sqlite3_extended_result_codes(database, 1);
    // The schema of a file from elsewhere may not call a function with side effects, run a trigger or stand a
    // view in for a table; nor may a statement write the schema behind SQLite's back.
    LoadedSqlite().sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    LoadedSqlite().sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    LoadedSqlite().sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    LoadedSqlite().sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    LoadedSqlite().sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    LoadedSqlite().sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kLongestValue);
}

}  // namespace

HistorySave OutcomeOfSqliteError(int extendedCode, int systemError) {
    switch (extendedCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return HistorySave::Locked;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return HistorySave::Damaged;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return HistorySave::ReadOnly;
        case SQLITE_FULL:
            return HistorySave::Full;
        case SQLITE_IOERR:
            // SQLite reports a full disk as SQLITE_FULL only where the write said ENOSPC; a quota or a file
            // size limit comes back as a failed write.
            if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT) {
                return HistorySave::Full;
            }
            return HistorySave::Failed;
        default:
            return HistorySave::Failed;
    }
}

std::string ReasonOfSqliteError(int extendedCode, int systemError) {
    if (extendedCode == SQLITE_CANTOPEN_SYMLINK) {
        return "it is a symbolic link; name the file it points to instead";
    }
    switch (extendedCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is using it (the file is locked)";
        case SQLITE_CORRUPT:
            return "the file is damaged";
        case SQLITE_NOTADB:
            return "it is not a history file (not even a database), or its first page is damaged";
        case SQLITE_READONLY:
            return "the file may not be written";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened" + SystemReason(systemError);
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the file may not be used";
        case SQLITE_FULL:
            return "the disk is full, or the file may grow no further";
        case SQLITE_IOERR:
            if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT) {
                return "the disk is full, or the file may grow no further" + SystemReason(systemError);
            }
            return "the file could not be read or written" + SystemReason(systemError);
        case SQLITE_INTERRUPT:
            return "a single step on the file took longer than " +
                   std::to_string(kStatementTimeLimit.count() / 1000) +
                   " seconds, which no step of a history does; the file is left as it was";
        case SQLITE_TOOBIG:
            return "the file holds a value far longer than any a history keeps";
        case SQLITE_NOMEM:
            return "there was not enough memory";
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
            return "the file is not laid out as a Virav history (another program made or changed it)";
        case SQLITE_CONSTRAINT:
            return "the file refused the sitting: it is not laid out as a Virav history";
        default:
            return "the file could not be used (SQLite result " + std::to_string(extendedCode) + ")";
    }
}

bool IsDamage(const HistoryError& error) {
    return error.Outcome() == HistorySave::Damaged;
}

bool CheckHistoryPath(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw HistoryError(HistorySave::ReadOnly,
                           std::string("it cannot be looked at: ") + std::strerror(errno));
    }
    if (S_ISLNK(status.st_mode)) {
        throw HistoryError(HistorySave::ReadOnly,
                           "it is a symbolic link; name the file it points to instead");
    }
    if (!S_ISREG(status.st_mode)) {
        throw HistoryError(HistorySave::ReadOnly, S_ISDIR(status.st_mode) ? "it is a folder, not a file"
                                                                          : "it is not a regular file");
    }
    return true;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access,
                                   std::chrono::milliseconds busyTimeout,
                                   std::chrono::milliseconds statementLimit)
    : statementLimit_(statementLimit) {
    CheckHistoryPath(file);
    const int accessFlags = access == Access::ReadOnly    ? SQLITE_OPEN_READONLY
                            : access == Access::ReadWrite ? SQLITE_OPEN_READWRITE
                                                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int flags = accessFlags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    const int code = LoadedSqlite().sqlite3_open_v2(PathToOpen(file).c_str(), &database_, flags, nullptr);
    if (code != SQLITE_OK) {
        const int extended = database_ != nullptr ? LoadedSqlite().sqlite3_extended_errcode(database_) : code;
        const int systemError = database_ != nullptr ? LoadedSqlite().sqlite3_system_errno(database_) : 0;
        LoadedSqlite().sqlite3_close(database_);
        database_ = nullptr;
        throw HistoryError(OutcomeOfSqliteError(extended, systemError),
                           ReasonOfSqliteError(extended, systemError));
    }
    Configure(database_);
    LoadedSqlite().sqlite3_busy_timeout(database_, static_cast<int>(busyTimeout.count()));
    LoadedSqlite().sqlite3_progress_handler(database_, kStepsBetweenClockChecks,
                                            &SqliteConnection::OnProgress, this);
    try {
        RefuseCodeInTheSchema();
    } catch (...) {
        LoadedSqlite().sqlite3_close(database_);
        database_ = nullptr;
        throw;
    }
}

int SqliteConnection::OnProgress(void* connection) {
    return std::chrono::steady_clock::now() > static_cast<SqliteConnection*>(connection)->deadline_ ? 1 : 0;
}

void SqliteConnection::StartStatement() {
    deadline_ = std::chrono::steady_clock::now() + statementLimit_;
}

void SqliteConnection::RefuseCodeInTheSchema() {
    // Virav's own schema has neither: whatever trigger or view a file holds was put there by another program,
    // and would run (or stand in for a table) at marking.
    if (QueryNumber("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')") > 0) {
        throw HistoryError(
            HistorySave::Damaged,
            "the file holds code of its own (a trigger or view, which Virav never writes), so it "
            "is not used");
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements are finalised by their own destructors before the connection goes, so this closes.
    LoadedSqlite().sqlite3_close(database_);
}

void SqliteConnection::Fail(int code) const {
    const int reported = LoadedSqlite().sqlite3_extended_errcode(database_);
    const int extended = reported != SQLITE_OK ? reported : code;
    const int systemError = LoadedSqlite().sqlite3_system_errno(database_);
    throw HistoryError(OutcomeOfSqliteError(extended, systemError),
                       ReasonOfSqliteError(extended, systemError));
}

void SqliteConnection::Execute(std::string_view sql) {
    const std::string text(sql);
    StartStatement();
    const int code = LoadedSqlite().sqlite3_exec(database_, text.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    AfterStatement();
}

std::int64_t SqliteConnection::QueryNumber(std::string_view sql, std::int64_t fallback) {
    Statement statement = Prepare(sql);
    return statement.Step() ? statement.Number(0) : fallback;
}

std::string SqliteConnection::QueryText(std::string_view sql) {
    Statement statement = Prepare(sql);
    return statement.Step() ? statement.Text(0) : std::string();
}

Statement SqliteConnection::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = LoadedSqlite().sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()),
                                                       &statement, nullptr);
    if (code != SQLITE_OK) {
        LoadedSqlite().sqlite3_finalize(statement);
        Fail(code);
    }
    return Statement(*this, statement);
}

std::int64_t SqliteConnection::LastInsertedRow() const {
    return LoadedSqlite().sqlite3_last_insert_rowid(database_);
}

Statement::~Statement() {
    LoadedSqlite().sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

void Statement::Bind(int index, std::int64_t value) {
    if (const int code = LoadedSqlite().sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::Bind(int index, double value) {
    if (const int code = LoadedSqlite().sqlite3_bind_double(statement_, index, value); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::Bind(int index, std::string_view text) {
    if (const int code = LoadedSqlite().sqlite3_bind_text(statement_, index, text.data(),
                                                          static_cast<int>(text.size()), SQLITE_TRANSIENT);
        code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::BindNull(int index) {
    if (const int code = LoadedSqlite().sqlite3_bind_null(statement_, index); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

bool Statement::Step() {
    if (!running_) {
        connection_.StartStatement();
        running_ = true;
    }
    const int code = LoadedSqlite().sqlite3_step(statement_);
    if (code != SQLITE_ROW) {
        running_ = false;
    }
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        connection_.Fail(code);
    }
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
    LoadedSqlite().sqlite3_reset(statement_);
    LoadedSqlite().sqlite3_clear_bindings(statement_);
    connection_.AfterStatement();
}

std::int64_t Statement::Number(int column) const {
    return LoadedSqlite().sqlite3_column_int64(statement_, column);
}

double Statement::Real(int column) const {
    return LoadedSqlite().sqlite3_column_double(statement_, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(LoadedSqlite().sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string(
                     text, static_cast<std::size_t>(LoadedSqlite().sqlite3_column_bytes(statement_, column)))
               : std::string();
}

bool Statement::IsNull(int column) const {
    return LoadedSqlite().sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace virav
