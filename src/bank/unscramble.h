#pragma once

#include <string>
#include <string_view>

namespace virav {

// The key every bank text is scrambled with.
inline constexpr std::string_view kBankKey = "tirenQbolvacN";

// XORs each byte of text with the key repeated from its first character. Scrambling is the same operation, so
// the content tool writes bank files with it too. The length never changes and byte 0 is an ordinary byte.
void UnscrambleText(std::string& text, std::string_view key);

}  // namespace virav
