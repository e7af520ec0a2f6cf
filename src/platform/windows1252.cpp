#include "platform/windows1252.h"

#include "platform/utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace virav {
namespace {

// Bytes 80 to 9F are where the code page departs from Latin-1; every other byte is the character of the same
// number. The unassigned bytes keep their own number, as C1 controls.
constexpr std::array<char32_t, 32> kHighControlBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlBlock[byte - 0x80];
    }
    return byte;
}

std::string Describe(char32_t character) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string text;
    // Control characters would be invisible in the message; the code alone names them.
    if (character >= 0xA0) {
        text = " \"";
        AppendUtf8(text, character);
        text += '"';
    }
    return "the character " + std::string(code) + text + " has no Windows-1252 byte";
}

bool ByteOf(char32_t character, unsigned char& byte) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        byte = static_cast<unsigned char>(character);
        return true;
    }
    for (std::size_t index = 0; index < kHighControlBlock.size(); ++index) {
        if (kHighControlBlock[index] == character) {
            byte = static_cast<unsigned char>(0x80 + index);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t character = DecodeUtf8(utf8, position);
        unsigned char byte = 0;
        if (!ByteOf(character, byte)) {
            throw std::invalid_argument(Describe(character));
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

}  // namespace virav
