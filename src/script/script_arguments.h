#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace virav {

// Splits the text of an "#! args" line into arguments as a POSIX shell splits words: blanks separate them,
// '...' quotes everything, "..." quotes all but \" and \\, and outside quotes a backslash keeps the next
// character. An unclosed quote is a ScriptError.
std::vector<std::string> SplitArguments(std::string_view text);

// The arguments as the text of an "#! args" line that SplitArguments reads back; those with blanks, quotes
// or backslashes in double quotes.
std::string JoinArguments(const std::vector<std::string>& arguments);

// The arguments of every "#! args" line of a script, in order.
std::vector<std::string> ScriptArguments(std::istream& script);

}  // namespace virav
