#include "list_file.h"

#include <stdexcept>

namespace virav::tool {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void RejectUnwritable(std::string_view text) {
    if (text.find_first_of("\"\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a list item cannot hold a double quote or a line break: \"" +
                                    std::string(text) + "\"");
    }
}

}  // namespace

std::string ListItem(std::string_view text) {
    RejectUnwritable(text);
    const bool needsQuotes = text.find(',') != std::string_view::npos ||
                             (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back())));
    return needsQuotes ? QuotedItem(text) : std::string(text);
}

std::string QuotedItem(std::string_view text) {
    RejectUnwritable(text);
    return "\"" + std::string(text) + "\"";
}

std::string ListRecord(const std::vector<std::string>& items) {
    std::string record;
    for (const std::string& item : items) {
        record += (record.empty() ? "" : ", ") + item;
    }
    return record;
}

std::string ListLines(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line + "\r\n";
    }
    return content;
}

}  // namespace virav::tool
