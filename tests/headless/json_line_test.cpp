#include "headless/json_line.h"

#include <gtest/gtest.h>

#include <limits>

namespace virav {
namespace {

struct TextCase {
    std::string bytes;  // Windows-1252
    std::string json;
};

class JsonTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextTest, ConvertsToUtf8AndEscapes) {
    EXPECT_EQ(JsonText(GetParam().bytes), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextTest,
    ::testing::Values(TextCase{"Start", "\"Start\""}, TextCase{"say \"OK\"", "\"say \\\"OK\\\"\""},
                      TextCase{"C:\\Virav\\", "\"C:\\\\Virav\\\\\""},
                      TextCase{"two\r\nlines\ttab", "\"two\\u000d\\u000alines\\u0009tab\""},
                      TextCase{std::string("nul\0end", 7), "\"nul\\u0000end\""},
                      TextCase{"\x7f", "\"\\u007f\""},
                      // 80 is the euro sign in Windows-1252; 81 is unassigned and stays a C1 control.
                      TextCase{"\x80 \x81", "\"\xE2\x82\xAC \\u0081\""},
                      TextCase{"M\xE9t\xE9o \x93quoted\x94",
                               "\"M\xC3\xA9t\xC3\xA9o \xE2\x80\x9Cquoted\xE2\x80\x9D\""}));

TEST(JsonStringTest, ReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(JsonString("a\xE9z"), "\"a\xEF\xBF\xBDz\"");
    EXPECT_EQ(JsonString("\xC0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");  // overlong NUL
    EXPECT_EQ(JsonString("\xE2\x82"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");  // cut short
    EXPECT_EQ(JsonString("\xF0\x9F\x9B\xA9"), "\"\xF0\x9F\x9B\xA9\"");  // four bytes pass through
}

TEST(JsonNumberTest, WritesTheShortestExactForm) {
    EXPECT_EQ(JsonNumber(3.0), "3");
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    EXPECT_EQ(JsonNumber(-7.5), "-7.5");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(-32768LL), "-32768");
}

TEST(JsonLineTest, KeepsKeysInTheOrderAdded) {
    const std::string line = JsonLine()
                                 .Text("window", "Dialog")
                                 .Bool("loaded", true)
                                 .Raw("rect", JsonNumberArray({1, 2, 3, 4}))
                                 .Raw("items", JsonTextArray({"a", "\xE9"}))
                                 .Integer("selected", -1)
                                 .Number("value", 12.5)
                                 .Str();
    EXPECT_EQ(line,
              "{\"window\": \"Dialog\", \"loaded\": true, \"rect\": [1, 2, 3, 4], \"items\": [\"a\", "
              "\"\xC3\xA9\"], "
              "\"selected\": -1, \"value\": 12.5}");
    EXPECT_EQ(JsonLine().Str(), "{}");
}

}  // namespace
}  // namespace virav
