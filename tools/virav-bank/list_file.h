#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace virav::tool {

// Writing the item lists the trainer reads: items separated by commas, records one a line, CR LF line ends.

// The item as it must be written to read back unchanged: in double quotes when it holds a comma or begins or
// ends with a blank, and as it is otherwise. A straight double quote cannot be written inside an item.
std::string ListItem(std::string_view text);

// Always in double quotes, for the texts of the reference files.
std::string QuotedItem(std::string_view text);

// Items joined into one record: "1, Air Law, 12, 0".
std::string ListRecord(const std::vector<std::string>& items);

// Each line followed by CR LF.
std::string ListLines(const std::vector<std::string>& lines);

}  // namespace virav::tool
