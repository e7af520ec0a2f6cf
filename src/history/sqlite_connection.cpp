#include "history/sqlite_connection.h"

#include <cerrno>
#include <utility>

namespace virav {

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

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                      (access == Access::ReadWriteCreate ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(file.c_str(), &database_, flags, nullptr);
    if (code != SQLITE_OK) {
        const int extended = database_ != nullptr ? sqlite3_extended_errcode(database_) : code;
        const int systemError = database_ != nullptr ? sqlite3_system_errno(database_) : 0;
        std::string what = database_ != nullptr ? sqlite3_errmsg(database_) : sqlite3_errstr(code);
        sqlite3_close(database_);
        database_ = nullptr;
        throw HistoryError(OutcomeOfSqliteError(extended, systemError), file.string() + ": " + what);
    }
    sqlite3_extended_result_codes(database_, 1);
}

SqliteConnection::~SqliteConnection() {
    // Statements are finalised by their own destructors before the connection goes, so this closes.
    sqlite3_close(database_);
}

void SqliteConnection::Fail(int code) const {
    const int extended = sqlite3_extended_errcode(database_);
    throw HistoryError(OutcomeOfSqliteError(extended != SQLITE_OK ? extended : code,
                                            sqlite3_system_errno(database_)),
                       sqlite3_errmsg(database_));
}

void SqliteConnection::Execute(std::string_view sql) {
    const std::string text(sql);
    const int code = sqlite3_exec(database_, text.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(code);
    }
    AfterStatement();
}

std::int64_t SqliteConnection::QueryNumber(std::string_view sql, std::int64_t fallback) {
    Statement statement = Prepare(sql);
    return statement.Step() ? statement.Number(0) : fallback;
}

Statement SqliteConnection::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int code =
        sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(code);
    }
    return Statement(*this, statement);
}

std::int64_t SqliteConnection::LastInsertedRow() const {
    return sqlite3_last_insert_rowid(database_);
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

void Statement::Bind(int index, std::int64_t value) {
    if (const int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::Bind(int index, double value) {
    if (const int code = sqlite3_bind_double(statement_, index, value); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::Bind(int index, std::string_view text) {
    if (const int code = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT);
        code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

void Statement::BindNull(int index) {
    if (const int code = sqlite3_bind_null(statement_, index); code != SQLITE_OK) {
        connection_.Fail(code);
    }
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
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
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    connection_.AfterStatement();
}

std::int64_t Statement::Number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                           : std::string();
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace virav
