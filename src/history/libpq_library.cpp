#include "history/libpq_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "history/sqlite_connection.h"

namespace virav {
namespace {

// The library's run-time name on the systems Virav is packaged for (the package depends on it).
constexpr const char* kLibraryFile = "libpq.so.5";

template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw HistoryError(HistorySave::ServerFailed, std::string("the PostgreSQL client library ") +
                                                          kLibraryFile + " has no " + name);
    }
}

Libpq Load() {
    void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        throw HistoryError(HistorySave::ServerFailed,
                           std::string("the PostgreSQL client library cannot be loaded: ") +
                               (reason != nullptr ? reason : kLibraryFile));
    }
    Libpq functions{};
    Resolve(library, functions.PQconninfoParse, "PQconninfoParse");
    Resolve(library, functions.PQconninfoFree, "PQconninfoFree");
    Resolve(library, functions.PQfreemem, "PQfreemem");
    Resolve(library, functions.PQconnectdbParams, "PQconnectdbParams");
    Resolve(library, functions.PQstatus, "PQstatus");
    Resolve(library, functions.PQerrorMessage, "PQerrorMessage");
    Resolve(library, functions.PQfinish, "PQfinish");
    Resolve(library, functions.PQsetNoticeProcessor, "PQsetNoticeProcessor");
    Resolve(library, functions.PQuser, "PQuser");
    Resolve(library, functions.PQexec, "PQexec");
    Resolve(library, functions.PQexecParams, "PQexecParams");
    Resolve(library, functions.PQresultStatus, "PQresultStatus");
    Resolve(library, functions.PQresultErrorField, "PQresultErrorField");
    Resolve(library, functions.PQresultErrorMessage, "PQresultErrorMessage");
    Resolve(library, functions.PQclear, "PQclear");
    Resolve(library, functions.PQntuples, "PQntuples");
    Resolve(library, functions.PQcmdTuples, "PQcmdTuples");
    Resolve(library, functions.PQgetisnull, "PQgetisnull");
    Resolve(library, functions.PQgetvalue, "PQgetvalue");
    Resolve(library, functions.PQgetlength, "PQgetlength");
    // Kept open for the run: connections and results made through it live on.
    return functions;
}

}  // namespace

const Libpq& LoadedLibpq() {
    static std::mutex guard;
    static Libpq functions{};
    static bool loaded = false;
    const std::lock_guard lock(guard);
    if (!loaded) {
        functions = Load();
        loaded = true;
    }
    return functions;
}

}  // namespace virav
