#pragma once

#include <string>
#include <string_view>

namespace virav {

// Appends the UTF-8 bytes of one character.
void AppendUtf8(std::string& out, char32_t character);

// The next character of `utf8` from `position`, which moves past it. Overlong forms, surrogates and truncated
// sequences are a std::invalid_argument, so that no two byte strings decode to the same text.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& position);

}  // namespace virav
