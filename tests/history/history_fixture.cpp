#include "history_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

namespace virav::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "virav-history-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

Sitting MakeSitting(const std::string& test, int percentage, const std::vector<std::string>& results,
                    const std::vector<std::string>& areas) {
    Sitting sitting;
    sitting.dataRoot = "/data/root";
    sitting.category = "Air Law";
    sitting.test = test;
    sitting.totalPoints = static_cast<int>(results.size());
    sitting.percentage = percentage;
    sitting.passMark = 75;
    sitting.verdict = percentage >= 75 ? "Passed" : "Failed";
    sitting.minutesUsed = 12.5;
    for (std::size_t slot = 0; slot < results.size(); ++slot) {
        SittingQuestion question;
        question.slot = static_cast<int>(slot);
        question.set = "Air Law";
        question.number = static_cast<int>(slot) + 1;
        question.level = "Medium";
        question.points = "1";
        question.areaTitle = areas[slot % areas.size()];
        question.result = results[slot];
        question.answer = results[slot] == "No Attempt" ? "" : (results[slot] == "Correct" ? "a" : "b");
        sitting.score += results[slot] == "Correct" ? 1 : 0;
        sitting.questions.push_back(question);
    }
    return sitting;
}

namespace {

sqlite3* Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    return database;
}

}  // namespace

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = Open(file);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(database);
}

std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = Open(file);
    sqlite3_stmt* statement = nullptr;
    std::string value;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text != nullptr ? text : "";
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

long long QueryNumber(const std::filesystem::path& file, const std::string& sql) {
    return std::stoll(QueryText(file, sql));
}

std::vector<std::string> TestsOf(const std::vector<StoredSitting>& sittings) {
    std::vector<std::string> tests;
    for (const StoredSitting& stored : sittings) {
        tests.push_back(stored.sitting.test);
    }
    return tests;
}

}  // namespace virav::testing
