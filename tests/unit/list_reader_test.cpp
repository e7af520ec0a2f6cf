#include "catalogue/list_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {
namespace {

std::vector<std::string> ReadAll(const std::string& content) {
    ListReader reader(content);
    std::vector<std::string> items;
    while (!reader.AtEnd()) {
        items.push_back(reader.ReadText());
    }
    return items;
}

TEST(ListReader, ReadsItemsByTheListRules) {
    struct Case {
        const char* comment;
        std::string content;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"one item a line, CR LF", "Air Law\r\nMeteorology\r\n", {"Air Law", "Meteorology"}},
        {"LF and CR line ends", "a\nb\rc", {"a", "b", "c"}},
        {"a comma splits a line", "Law,Met\r\n", {"Law", "Met"}},
        {"leading blanks and tabs skipped, trailing trimmed", "  \tPractice A  \r\n", {"Practice A"}},
        {"quotes keep commas and blanks", "\" a, b \"\r\nc\r\n", {" a, b ", "c"}},
        {"text after a closing quote is dropped", "\"a\"xyz,b\r\n", {"a", "b"}},
        {"an empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"the end of the file ends the list, not a trailing line end", "a\r\n", {"a"}},
        {"an empty file has no items", "", {}},
        {"a trailing comma before the end adds nothing", "a,", {"a"}},
        {"bytes beyond ASCII stay as they are", "Caf\xe9 \x93quoted\x94\r\n", {"Caf\xe9 \x93quoted\x94"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.content), c.items) << c.comment;
    }
}

TEST(ListReader, ReadsNumbers) {
    ListReader reader("1, Regulations, 12, 0\r\nabc\r\n 7 \r\n32767\r\n-32768\r\n");
    EXPECT_EQ(reader.ReadNumber(), 1);
    EXPECT_EQ(reader.ReadText(), "Regulations");
    EXPECT_EQ(reader.ReadNumber(), 12);
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_EQ(reader.ReadNumber(), 0) << "a text that is not a number reads as 0";
    EXPECT_EQ(reader.ReadNumber(), 7);
    EXPECT_EQ(reader.ReadNumber(), 32767);
    EXPECT_EQ(reader.ReadNumber(), -32768);
    EXPECT_TRUE(reader.AtEnd());
}

// Plain digits are read as they are scanned; every other number item by the general rules. Either way an item
// reads as its leading number.
TEST(ListReader, ReadsANumberItemAsItsLeadingNumberWhateverItsForm) {
    const std::string_view items[] = {"0",     "7",   "00012", "32767", "032767", " \t42",  "42  ",
                                      "12abc", "1.5", "-3",    "+4",    "\"9\"",  "9\"x\"", "",
                                      "abc",   "2e2", "0x10",  "5 6",   "12\xe9"};
    for (const std::string_view item : items) {
        for (const std::string_view closing : {"", ",", "\r\n", "\r", "\n"}) {
            const bool last = closing.empty();
            if (last && item.empty()) {
                continue;  // nothing to read
            }
            ListReader reader(std::string(item) + std::string(closing) + (last ? "" : "8"));
            const std::string described =
                '"' + std::string(item) + "\" closed by " + std::to_string(closing.size()) + " bytes";
            EXPECT_EQ(reader.ReadNumber(),
                      ToInt16(LeadingNumber(ListReader::FirstItem(std::string(item) + ","))))
                << described;
            if (last) {
                EXPECT_TRUE(reader.AtEnd()) << described;
            } else {
                EXPECT_EQ(reader.ReadNumber(), 8) << "the item after " << described;
            }
        }
    }
}

TEST(ListReader, RefusesNumbersBeyond16BitsAndReadsPastTheEnd) {
    ListReader big("40000\r\n");
    try {
        big.ReadNumber();
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Overflow);
    }
    ListReader shortRecord("1, Regulations\r\n");
    shortRecord.ReadNumber();
    shortRecord.ReadText();
    try {
        shortRecord.ReadNumber();
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::ReadPastEnd);
    }
}

}  // namespace
}  // namespace virav
