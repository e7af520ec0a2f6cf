#include "record/numeric.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "record/run_error.h"

namespace virav {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value, expected;
    };
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.5, 0}, Case{1.5, 2},
                          Case{2.4, 2}, Case{2.6, 3}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
}

TEST(ToInt16, RoundsAndRefusesToWrap) {
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt16(32766.5), 32766);  // rounds to even, stays in range
    for (double outside : {32767.5, 32768.0, -32769.0, 1e9}) {
        try {
            ToInt16(outside);
            FAIL() << outside << " should overflow";
        } catch (const RunError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Overflow);
        }
    }
}

TEST(LeadingNumber, TakesTheNumericStartOrZero) {
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c :
         {Case{"12", 12}, Case{"  3", 3}, Case{"2abc", 2}, Case{"", 0}, Case{"abc", 0}, Case{"-4.5x", -4.5},
          Case{"1.5e1", 15}, Case{"7e", 7}, Case{".5", 0.5}, Case{"+2", 2}, Case{"-", 0}}) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The short numbers of the data files are read without the C library; every number must come out as the
// library reads it in the "C" locale, to the last bit.
TEST(LeadingNumber, ReadsEveryNumberAsTheCLibraryDoes) {
    for (const char* text : {"0",
                             "7",
                             "000000007",
                             "999999999",
                             "1234567890",
                             "12 ",
                             "0.1",
                             "0.3",
                             "2.675",
                             "-0",
                             "-0.0",
                             "+7",
                             "5.",
                             ".5",
                             "-.5e-3",
                             "0.000001",
                             "3.14159265358979",
                             "123456789012345",
                             "1234567890123456",
                             "9007199254740993",
                             "0000000000000000001.5",
                             "1.7976931348623157e308",
                             "1e400",
                             "-1e400",
                             "1e-400",
                             "4.9e-324",
                             "99999999999999999999.9"}) {
        const double expected = std::strtod(text, nullptr);
        const double read = LeadingNumber(text);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text << ": " << read << " against " << expected;
    }
}

TEST(WholeNumber, AcceptsOnlyAWholeNumericText) {
    EXPECT_DOUBLE_EQ(WholeNumber(" 20 "), 20);
    EXPECT_DOUBLE_EQ(WholeNumber("33.5"), 33.5);
    for (const char* bad : {"", "abc", "2abc", "1,5", " "}) {
        try {
            WholeNumber(bad);
            FAIL() << '"' << bad << "\" should not be a number";
        } catch (const RunError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::TypeMismatch);
        }
    }
}

TEST(Floor, IsTheLargestWholeNumberNotAbove) {
    EXPECT_EQ(Floor(4.95), 4);
    EXPECT_EQ(Floor(-1.5), -2);
    EXPECT_EQ(Floor(9), 9);
}

}  // namespace
}  // namespace virav
