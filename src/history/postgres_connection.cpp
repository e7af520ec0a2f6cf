#include "history/postgres_connection.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "history/libpq_library.h"

namespace virav {
namespace {

// libpq's message for a terminal without its hints: the lines that start with a tab ("Is the server running on
// that host...?") are left out, and the others (one a host tried) joined into one line, so that a message
// takes one line of a report or of the terminal.
std::string OneLine(const char* message) {
    std::string text;
    std::string_view rest = message != nullptr ? message : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '\t') {
            continue;
        }
        text += text.empty() ? "" : "; ";
        text += line;
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// libpq gives no code for a failed connection, only its words; these are its words for a refused login.
HistorySave OutcomeOfConnectionFailure(std::string_view message) {
    if (Contains(message, "authentication failed") || Contains(message, "no password supplied") ||
        Contains(message, "pg_hba.conf") || Contains(message, "does not exist") ||
        Contains(message, "permission denied") || Contains(message, "not permitted to log in")) {
        return HistorySave::ServerRefused;
    }
    if (Contains(message, "timeout expired")) {
        return HistorySave::ServerTimedOut;
    }
    return HistorySave::ServerDown;
}

HistorySave OutcomeOfState(std::string_view state) {
    if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0) {
        return HistorySave::ServerDown;  // the connection broke, or the server shut down under it
    }
    if (state == "57014" || state == "55P03") {
        return HistorySave::ServerTimedOut;  // the statement or a lock wait took too long
    }
    if (state.rfind("28", 0) == 0 || state == "42501") {
        return HistorySave::ServerRefused;  // not this login, or not these rows
    }
    return HistorySave::ServerFailed;
}

struct OptionsDeleter {
    void operator()(PQconninfoOption* options) const { LoadedLibpq().PQconninfoFree(options); }
};

}  // namespace

std::optional<std::string> AddressProblem(const std::string& address) {
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, OptionsDeleter> options(LoadedLibpq().PQconninfoParse(address.c_str(), &error));
    if (!options) {
        std::string text = error != nullptr ? OneLine(error) : "it cannot be read";
        LoadedLibpq().PQfreemem(error);
        return "the class database address is not a libpq connection string: " + text;
    }
    for (const PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
        if (std::string_view(option->keyword) == "password" && option->val != nullptr && *option->val != '\0') {
            return "the class database address holds a password; keep it in a password file (~/.pgpass), a "
                   "service file or PGPASSWORD instead";
        }
    }
    return std::nullopt;
}

bool AddressHoldsPassword(const std::string& address) {
    const auto problem = AddressProblem(address);
    return problem && Contains(*problem, "password");
}

PostgresConnection::PostgresConnection(const std::string& address, std::chrono::seconds connectTimeout) {
    if (const auto problem = AddressProblem(address)) {
        throw HistoryError(HistorySave::ServerRefused, *problem);
    }
    const std::string timeout = std::to_string(connectTimeout.count());
    // The address comes last, so that what it sets wins over these defaults. A network that goes away under a
    // send is noticed within half a minute (unacknowledged data, then silent keepalives) instead of the
    // system's quarter of an hour.
    const char* keywords[] = {"connect_timeout", "tcp_user_timeout", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "fallback_application_name", "client_encoding", "dbname",
                              nullptr};
    const char* values[] = {timeout.c_str(), "30000", "15", "5", "3", "virav", "UTF8", address.c_str(), nullptr};
    connection_ = LoadedLibpq().PQconnectdbParams(keywords, values, 1);
    if (connection_ == nullptr) {
        throw HistoryError(HistorySave::ServerFailed, "out of memory for a connection");
    }
    if (LoadedLibpq().PQstatus(connection_) != CONNECTION_OK) {
        const std::string message = OneLine(LoadedLibpq().PQerrorMessage(connection_));
        LoadedLibpq().PQfinish(connection_);
        connection_ = nullptr;
        throw HistoryError(OutcomeOfConnectionFailure(message), message);
    }
    // The server's notices ("already exists, skipping") are for a terminal session, not for the candidate.
    LoadedLibpq().PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
    // A candidate waits for the result: a statement that hangs is given up rather than waited for.
    Execute("SET statement_timeout = '20s'; SET lock_timeout = '10s'");
}

PostgresConnection::~PostgresConnection() {
    if (connection_ != nullptr) {
        LoadedLibpq().PQfinish(connection_);
    }
}

bool PostgresConnection::Usable() const {
    return connection_ != nullptr && LoadedLibpq().PQstatus(connection_) == CONNECTION_OK;
}

std::string PostgresConnection::User() const {
    return LoadedLibpq().PQuser(connection_);
}

void PostgresConnection::Fail(pg_result* result) const {
    std::string state;
    std::string message;
    if (result != nullptr) {
        if (const char* code = LoadedLibpq().PQresultErrorField(result, PG_DIAG_SQLSTATE)) {
            state = code;
        }
        message = OneLine(LoadedLibpq().PQresultErrorMessage(result));
        LoadedLibpq().PQclear(result);
    }
    if (message.empty()) {
        message = OneLine(LoadedLibpq().PQerrorMessage(connection_));
    }
    HistorySave outcome = state.empty() ? HistorySave::ServerDown : OutcomeOfState(state);
    if (LoadedLibpq().PQstatus(connection_) != CONNECTION_OK) {
        outcome = HistorySave::ServerDown;
    }
    throw HistoryError(outcome, message);
}

void PostgresConnection::Execute(std::string_view sql) {
    const std::string text(sql);
    PGresult* result = LoadedLibpq().PQexec(connection_, text.c_str());
    const ExecStatusType status = result != nullptr ? LoadedLibpq().PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(result);
    }
    LoadedLibpq().PQclear(result);
}

PostgresResult PostgresConnection::Query(std::string_view sql,
                                         const std::vector<std::optional<std::string>>& parameters) {
    const std::string text(sql);
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    PGresult* result = LoadedLibpq().PQexecParams(connection_, text.c_str(), static_cast<int>(values.size()), nullptr,
                                    values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = result != nullptr ? LoadedLibpq().PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(result);
    }
    return PostgresResult(result);
}

void InTransaction(PostgresConnection& connection, std::string_view begin,
                   const std::function<void()>& work) {
    connection.Execute(begin);
    try {
        work();
        connection.Execute("COMMIT");
    } catch (...) {
        if (connection.Usable()) {
            try {
                connection.Execute("ROLLBACK");
            } catch (const std::exception&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

PostgresResult::~PostgresResult() {
    LoadedLibpq().PQclear(result_);
}

PostgresResult::PostgresResult(PostgresResult&& other) noexcept : result_(other.result_) {
    other.result_ = nullptr;
}

int PostgresResult::Rows() const {
    return LoadedLibpq().PQntuples(result_);
}

std::int64_t PostgresResult::Changed() const {
    const char* count = LoadedLibpq().PQcmdTuples(result_);
    return count != nullptr && *count != '\0' ? std::strtoll(count, nullptr, 10) : 0;
}

bool PostgresResult::IsNull(int row, int column) const {
    return LoadedLibpq().PQgetisnull(result_, row, column) != 0;
}

std::string PostgresResult::Text(int row, int column) const {
    return std::string(LoadedLibpq().PQgetvalue(result_, row, column),
                       static_cast<std::size_t>(LoadedLibpq().PQgetlength(result_, row, column)));
}

std::int64_t PostgresResult::Number(int row, int column) const {
    const std::string text = Text(row, column);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double PostgresResult::Real(int row, int column) const {
    return std::strtod(Text(row, column).c_str(), nullptr);
}

}  // namespace virav
