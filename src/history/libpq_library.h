#pragma once

#include <libpq-fe.h>

namespace virav {

// The PostgreSQL client library, opened when the class database is first used rather than linked: with the
// TLS, Kerberos and LDAP libraries it brings, it made up most of what start-up loaded beyond Qt, for a
// class database most candidates never set up.
struct Libpq {
    decltype(&::PQconninfoParse) PQconninfoParse;
    decltype(&::PQconninfoFree) PQconninfoFree;
    decltype(&::PQfreemem) PQfreemem;
    decltype(&::PQconnectdbParams) PQconnectdbParams;
    decltype(&::PQstatus) PQstatus;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQfinish) PQfinish;
    decltype(&::PQsetNoticeProcessor) PQsetNoticeProcessor;
    decltype(&::PQuser) PQuser;
    decltype(&::PQexec) PQexec;
    decltype(&::PQexecParams) PQexecParams;
    decltype(&::PQresultStatus) PQresultStatus;
    decltype(&::PQresultErrorField) PQresultErrorField;
    decltype(&::PQresultErrorMessage) PQresultErrorMessage;
    decltype(&::PQclear) PQclear;
    decltype(&::PQntuples) PQntuples;
    decltype(&::PQcmdTuples) PQcmdTuples;
    decltype(&::PQgetisnull) PQgetisnull;
    decltype(&::PQgetvalue) PQgetvalue;
    decltype(&::PQgetlength) PQgetlength;
};

// The library's functions, loaded by the first call (from any thread) and kept for the run. A library that
// is missing or lacks one of them is a HistoryError (ServerFailed) that names it; the next call tries again.
const Libpq& LoadedLibpq();

}  // namespace virav
