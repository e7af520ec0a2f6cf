#pragma once

#include <sqlite3.h>

namespace virav {

// The SQLite library, opened when a history file is first opened rather than linked. It is built to bind all
// of its symbols as it loads: linked, that made 1,600 symbol lookups at every start, about a fiftieth of the
// time to the first window, for a history the program opens only when the first test is marked.
struct Sqlite {
    decltype(&::sqlite3_open_v2) sqlite3_open_v2;
    decltype(&::sqlite3_close) sqlite3_close;
    decltype(&::sqlite3_exec) sqlite3_exec;
    decltype(&::sqlite3_prepare_v2) sqlite3_prepare_v2;
    decltype(&::sqlite3_finalize) sqlite3_finalize;
    decltype(&::sqlite3_step) sqlite3_step;
    decltype(&::sqlite3_reset) sqlite3_reset;
    decltype(&::sqlite3_clear_bindings) sqlite3_clear_bindings;
    decltype(&::sqlite3_bind_text) sqlite3_bind_text;
    decltype(&::sqlite3_bind_null) sqlite3_bind_null;
    decltype(&::sqlite3_bind_int64) sqlite3_bind_int64;
    decltype(&::sqlite3_bind_double) sqlite3_bind_double;
    decltype(&::sqlite3_column_type) sqlite3_column_type;
    decltype(&::sqlite3_column_text) sqlite3_column_text;
    decltype(&::sqlite3_column_int64) sqlite3_column_int64;
    decltype(&::sqlite3_column_double) sqlite3_column_double;
    decltype(&::sqlite3_column_bytes) sqlite3_column_bytes;
    decltype(&::sqlite3_last_insert_rowid) sqlite3_last_insert_rowid;
    decltype(&::sqlite3_extended_errcode) sqlite3_extended_errcode;
    decltype(&::sqlite3_extended_result_codes) sqlite3_extended_result_codes;
    decltype(&::sqlite3_system_errno) sqlite3_system_errno;
    decltype(&::sqlite3_busy_timeout) sqlite3_busy_timeout;
    decltype(&::sqlite3_progress_handler) sqlite3_progress_handler;
    decltype(&::sqlite3_limit) sqlite3_limit;
    decltype(&::sqlite3_db_config) sqlite3_db_config;
};

// The library's functions, loaded by the first call (from any thread) and kept for the run. A library that
// is missing or lacks one of them is a HistoryError (Failed) that names it; the next call tries again.
const Sqlite& LoadedSqlite();

}  // namespace virav
