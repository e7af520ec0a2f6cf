#pragma once

#include <string>
#include <string_view>

namespace virav {

// The data files hold their texts in Windows-1252, one byte a character; the sources and the terminal use
// UTF-8.

// Every character must have a Windows-1252 byte; the first one that has none (or a malformed UTF-8 sequence)
// is a std::invalid_argument naming it. The five C1 controls that Windows1252ToUtf8 gives for the unassigned
// bytes map back to those bytes, so any byte string survives the round trip.
std::string Utf8ToWindows1252(std::string_view utf8);

// Every byte has a character: the five bytes the code page leaves unassigned (81 8D 8F 90 9D) become the C1
// controls of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace virav
