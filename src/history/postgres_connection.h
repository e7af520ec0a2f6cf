#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "history/sqlite_connection.h"

struct pg_conn;
struct pg_result;

namespace virav {

// Whether a libpq connection string (URI or key=value) names a password. Passwords belong in a password file,
// a service file or the environment, never on a command line or in a settings file that a log may show.
bool AddressHoldsPassword(const std::string& address);

// The address as libpq understands it, or a text that says why not; nothing when it is fine.
std::optional<std::string> AddressProblem(const std::string& address);

class PostgresResult;

// One session with a class database, through libpq. Every failure is a HistoryError whose outcome says what
// the candidate is told: the server was down, refused the login, timed out, or refused the statement.
// Statements take their values as parameters, never pasted into the text.
class PostgresConnection {
  public:
    // `address` is a libpq URI or key=value string; libpq's own password file, service file, environment and
    // TLS settings apply. The connect timeout holds unless the address sets its own.
    explicit PostgresConnection(const std::string& address,
                                std::chrono::seconds connectTimeout = std::chrono::seconds(5));
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs statements without parameters (schema, transaction control); several may be given at once.
    void Execute(std::string_view sql);
    // Runs one statement with text parameters (nothing for NULL).
    PostgresResult Query(std::string_view sql, const std::vector<std::optional<std::string>>& parameters = {});

    // Whether the session still stands; after a server went away it does not.
    bool Usable() const;
    // The login the server knows this session by.
    std::string User() const;

  private:
    [[noreturn]] void Fail(pg_result* result) const;
    pg_conn* connection_ = nullptr;
};

// The rows a query returned, as text.
class PostgresResult {
  public:
    explicit PostgresResult(pg_result* result) : result_(result) {}
    ~PostgresResult();
    PostgresResult(PostgresResult&& other) noexcept;
    PostgresResult(const PostgresResult&) = delete;
    PostgresResult& operator=(const PostgresResult&) = delete;
    PostgresResult& operator=(PostgresResult&&) = delete;

    int Rows() const;
    // How many rows an INSERT, UPDATE or DELETE changed.
    std::int64_t Changed() const;
    bool IsNull(int row, int column) const;
    std::string Text(int row, int column) const;
    std::int64_t Number(int row, int column) const;
    double Real(int row, int column) const;

  private:
    pg_result* result_;
};

// Runs one query and makes each of its rows into a value with `rowOf(result, row)`.
template <typename RowOf>
auto QueryRows(PostgresConnection& connection, std::string_view sql, RowOf rowOf,
               const std::vector<std::optional<std::string>>& parameters = {}) {
    const PostgresResult result = connection.Query(sql, parameters);
    std::vector<std::invoke_result_t<RowOf&, const PostgresResult&, int>> rows;
    rows.reserve(static_cast<std::size_t>(result.Rows()));
    for (int row = 0; row < result.Rows(); ++row) {
        rows.push_back(rowOf(result, row));
    }
    return rows;
}

// Runs `work` in a transaction that `begin` opens ("BEGIN", or one with an isolation level): committed when
// the work is done, rolled back when it throws, and the first failure is the one that goes on.
void InTransaction(PostgresConnection& connection, std::string_view begin, const std::function<void()>& work);

}  // namespace virav
