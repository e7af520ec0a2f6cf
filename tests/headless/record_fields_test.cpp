#include "headless/record_fields.h"

#include <gtest/gtest.h>

#include "script/script_error.h"

namespace virav {
namespace {

TEST(RecordFieldJsonTest, WritesTextsAsStringsAndNumbersAsNumbers) {
    TestRecord record;
    record.CategoryName = "M\xE9t\xE9o";
    record.TotalPoints = 42;
    record.CurrentQuestion = -3;
    record.ElapsedMinutes = 0.125;
    record.TagStates[74] = 9;
    record.ShownCorrectLetters[500] = "d";

    EXPECT_EQ(RecordFieldJson(record, "CategoryName", std::nullopt), "\"M\xC3\xA9t\xC3\xA9o\"");
    EXPECT_EQ(RecordFieldJson(record, "TotalPoints", std::nullopt), "42");
    EXPECT_EQ(RecordFieldJson(record, "CurrentQuestion", std::nullopt), "-3");
    EXPECT_EQ(RecordFieldJson(record, "ElapsedMinutes", std::nullopt), "0.125");
    EXPECT_EQ(RecordFieldJson(record, "TagStates", 74), "9");
    EXPECT_EQ(RecordFieldJson(record, "ShownCorrectLetters", 500), "\"d\"");
    EXPECT_EQ(RecordFieldJson(record, "QuestionTexts", 0), "\"\"");
}

struct FieldError {
    std::string field;
    std::optional<long long> index;
    std::string because;
};

class RecordFieldErrorTest : public ::testing::TestWithParam<FieldError> {};

TEST_P(RecordFieldErrorTest, IsAScriptError) {
    const TestRecord record;
    try {
        RecordFieldJson(record, GetParam().field, GetParam().index);
        FAIL() << "accepted " << GetParam().field;
    } catch (const ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().because), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RecordFieldErrorTest,
    ::testing::Values(FieldError{"TotalPoint", std::nullopt, "no field \"TotalPoint\""},
                      FieldError{"totalpoints", std::nullopt, "no field"},
                      FieldError{"TagStates", std::nullopt, "give an index from 0 to 75"},
                      FieldError{"TagStates", 76, "index 76 is outside TagStates(0 to 75)"},
                      FieldError{"TotalPoints", 0, "TotalPoints is not an array"}));

}  // namespace
}  // namespace virav
