#include "history/sqlite_library.h"

#include "history/shared_library.h"

namespace virav {
namespace {

// The library's run-time name on the systems Virav is packaged for (the package depends on it).
constexpr const char* kLibraryFile = "libsqlite3.so.0";

Sqlite Load() {
    const SharedLibrary library(kLibraryFile, "the SQLite library", HistorySave::Failed);
    Sqlite functions{};
    library.Resolve(functions.sqlite3_open_v2, "sqlite3_open_v2");
    library.Resolve(functions.sqlite3_close, "sqlite3_close");
    library.Resolve(functions.sqlite3_exec, "sqlite3_exec");
    library.Resolve(functions.sqlite3_prepare_v2, "sqlite3_prepare_v2");
    library.Resolve(functions.sqlite3_finalize, "sqlite3_finalize");
    library.Resolve(functions.sqlite3_step, "sqlite3_step");
    library.Resolve(functions.sqlite3_reset, "sqlite3_reset");
    library.Resolve(functions.sqlite3_clear_bindings, "sqlite3_clear_bindings");
    library.Resolve(functions.sqlite3_bind_text, "sqlite3_bind_text");
    library.Resolve(functions.sqlite3_bind_null, "sqlite3_bind_null");
    library.Resolve(functions.sqlite3_bind_int64, "sqlite3_bind_int64");
    library.Resolve(functions.sqlite3_bind_double, "sqlite3_bind_double");
    library.Resolve(functions.sqlite3_column_type, "sqlite3_column_type");
    library.Resolve(functions.sqlite3_column_text, "sqlite3_column_text");
    library.Resolve(functions.sqlite3_column_int64, "sqlite3_column_int64");
    library.Resolve(functions.sqlite3_column_double, "sqlite3_column_double");
    library.Resolve(functions.sqlite3_column_bytes, "sqlite3_column_bytes");
    library.Resolve(functions.sqlite3_last_insert_rowid, "sqlite3_last_insert_rowid");
    library.Resolve(functions.sqlite3_extended_errcode, "sqlite3_extended_errcode");
    library.Resolve(functions.sqlite3_extended_result_codes, "sqlite3_extended_result_codes");
    library.Resolve(functions.sqlite3_system_errno, "sqlite3_system_errno");
    library.Resolve(functions.sqlite3_busy_timeout, "sqlite3_busy_timeout");
    library.Resolve(functions.sqlite3_progress_handler, "sqlite3_progress_handler");
    library.Resolve(functions.sqlite3_limit, "sqlite3_limit");
    library.Resolve(functions.sqlite3_db_config, "sqlite3_db_config");
    return functions;
}

}  // namespace

const Sqlite& LoadedSqlite() {
    return LoadOnce(Load);
}

}  // namespace virav
