#include "platform/windows1252.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace virav {
namespace {

TEST(Windows1252, ConvertsTheCharactersThatDifferFromLatin1) {
    struct Case {
        const char* comment;
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain ASCII stays as it is", "Wind 270/15 kt, \"gusts\"", "Wind 270/15 kt, \"gusts\""},
        {"Latin-1 characters keep their number",
         "20 \xC2\xB0"
         "C caf\xC3\xA9 \xC3\x97 \xC2\xBD \xC2\xB1",
         "20 \xB0"
         "C caf\xE9 \xD7 \xBD \xB1"},
        {"the euro sign is byte 80", "\xE2\x82\xAC", "\x80"},
        {"curly quotes", "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D", "\x91\x92\x93\x94"},
        {"en and em dash", "\xE2\x80\x93\xE2\x80\x94", "\x96\x97"},
        {"the last byte of the block, Y with diaeresis", "\xC5\xB8", "\x9F"},
        {"the unassigned bytes are their own C1 controls", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
         "\x81\x8D\x8F\x90\x9D"},
        {"line ends and NUL are ordinary characters", std::string("a\r\nb\0c", 6),
         std::string("a\r\nb\0c", 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.comment;
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.comment;
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte) {
        every += static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(every)), every);
}

TEST(Windows1252, RefusesWhatTheCodePageCannotHoldAndNamesIt) {
    struct Case {
        const char* comment;
        std::string utf8;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"an arrow", "A \xE2\x86\x92 B", "U+2192"},
        {"a Greek letter", "\xCE\xB1", "U+03B1"},
        {"a C1 control that byte 80 does not stand for", "\xC2\x80", "U+0080"},
        {"a character beyond the first plane", "\xF0\x9F\x98\x80", "U+1F600"},
        {"a truncated sequence", "caf\xC3", "truncated"},
        {"a stray continuation byte", "\x80", "malformed"},
        {"an overlong form of the slash", "\xC0\xAF", "malformed"},
    };
    for (const Case& c : cases) {
        try {
            Utf8ToWindows1252(c.utf8);
            ADD_FAILURE() << c.comment << ": converted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.comment << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace virav
