#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace virav::tool {

// The words of a Windows-1252 text that carry its meaning, lower case, sorted and each once: numbers, and
// words of three letters or more that are not function words, a final plural "s" dropped so that "cloud" and
// "clouds" meet.
std::vector<std::string> ContentWords(std::string_view text);

// Whether the text holds a word that claims without exception ("always", "never", "only", "exactly", ...),
// and which: the first such word, or an empty string.
std::string AbsoluteWordIn(std::string_view text);

}  // namespace virav::tool
