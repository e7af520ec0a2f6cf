#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/history_port.h"

namespace virav {

// A failed SQLite call, with the outcome the exam is told and SQLite's own words for the terminal and tests.
class HistoryError : public std::runtime_error {
  public:
    HistoryError(HistorySave outcome, const std::string& what) : std::runtime_error(what), outcome_(outcome) {}
    HistorySave Outcome() const { return outcome_; }

  private:
    HistorySave outcome_;
};

class Statement;

// One open database file. Every failure is a HistoryError, so that a store can turn any of them into one
// outcome at one place.
class SqliteConnection {
  public:
    enum class Access { ReadWriteCreate, ReadWrite };

    SqliteConnection(const std::filesystem::path& file, Access access);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements that return nothing the caller wants (pragmas, schema, transaction control).
    void Execute(std::string_view sql);
    // The first column of the first row, or `fallback` when there is no row.
    std::int64_t QueryNumber(std::string_view sql, std::int64_t fallback = 0);
    Statement Prepare(std::string_view sql);
    std::int64_t LastInsertedRow() const;

    // Throws the HistoryError of the last failed call; `code` is what that call returned.
    [[noreturn]] void Fail(int code) const;
    // Called after each statement that changes the file has run.
    void SetAfterEachStatement(std::function<void()> hook) { afterEachStatement_ = std::move(hook); }
    void AfterStatement() const {
        if (afterEachStatement_) {
            afterEachStatement_();
        }
    }
    sqlite3* Handle() const { return database_; }

  private:
    sqlite3* database_ = nullptr;
    std::function<void()> afterEachStatement_;
};

// A prepared statement; bind, then Step until it reports no more rows.
class Statement {
  public:
    Statement(SqliteConnection& connection, sqlite3_stmt* statement)
        : connection_(connection), statement_(statement) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    void BindNull(int index);
    // True while there is a row to read.
    bool Step();
    // Runs a statement that changes the file, then lets it be run again with new values.
    void Run();

    std::int64_t Number(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_;
};

// The outcome a failed SQLite call means for the candidate; `systemError` is the errno of a failed read or
// write, which tells a full disk from other input and output failures.
HistorySave OutcomeOfSqliteError(int extendedCode, int systemError);

}  // namespace virav
