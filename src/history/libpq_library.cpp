#include "history/libpq_library.h"

#include "history/shared_library.h"

namespace virav {
namespace {

// The library's run-time name on the systems Virav is packaged for (the package depends on it).
constexpr const char* kLibraryFile = "libpq.so.5";

Libpq Load() {
    const SharedLibrary library(kLibraryFile, "the PostgreSQL client library", HistorySave::ServerFailed);
    Libpq functions{};
    library.Resolve(functions.PQconninfoParse, "PQconninfoParse");
    library.Resolve(functions.PQconninfoFree, "PQconninfoFree");
    library.Resolve(functions.PQfreemem, "PQfreemem");
    library.Resolve(functions.PQconnectdbParams, "PQconnectdbParams");
    library.Resolve(functions.PQstatus, "PQstatus");
    library.Resolve(functions.PQerrorMessage, "PQerrorMessage");
    library.Resolve(functions.PQfinish, "PQfinish");
    library.Resolve(functions.PQsetNoticeProcessor, "PQsetNoticeProcessor");
    library.Resolve(functions.PQuser, "PQuser");
    library.Resolve(functions.PQexec, "PQexec");
    library.Resolve(functions.PQexecParams, "PQexecParams");
    library.Resolve(functions.PQresultStatus, "PQresultStatus");
    library.Resolve(functions.PQresultErrorField, "PQresultErrorField");
    library.Resolve(functions.PQresultErrorMessage, "PQresultErrorMessage");
    library.Resolve(functions.PQclear, "PQclear");
    library.Resolve(functions.PQntuples, "PQntuples");
    library.Resolve(functions.PQcmdTuples, "PQcmdTuples");
    library.Resolve(functions.PQgetisnull, "PQgetisnull");
    library.Resolve(functions.PQgetvalue, "PQgetvalue");
    library.Resolve(functions.PQgetlength, "PQgetlength");
    return functions;
}

}  // namespace

const Libpq& LoadedLibpq() {
    return LoadOnce(Load);
}

}  // namespace virav
