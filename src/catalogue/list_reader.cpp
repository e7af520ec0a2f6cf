#include "catalogue/list_reader.h"

#include <limits>
#include <optional>

#include "platform/whole_file.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {
namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void SkipBlanks(std::string_view content, std::size_t& position) {
    while (position < content.size() && IsBlank(content[position])) {
        ++position;
    }
}

// Consumes the comma or line end that closes an item; CR LF counts as one line end.
void SkipLineEnd(std::string_view content, std::size_t& position) {
    if (position >= content.size()) {
        return;
    }
    const char closing = content[position++];
    if (closing == '\r' && position < content.size() && content[position] == '\n') {
        ++position;
    }
}

std::string_view RawUnquotedItem(std::string_view content, std::size_t& position) {
    const std::size_t start = position;
    while (position < content.size() && content[position] != ',' && !IsLineEnd(content[position])) {
        ++position;
    }
    std::string_view item = content.substr(start, position - start);
    while (!item.empty() && IsBlank(item.back())) {
        item.remove_suffix(1);
    }
    SkipLineEnd(content, position);
    return item;
}

// The item at `position`, a view into `content`; `position` moves past it and its delimiter.
std::string_view ReadItem(std::string_view content, std::size_t& position) {
    if (position >= content.size()) {
        throw RunError(ErrorKind::ReadPastEnd, "Input past end of file");
    }
    SkipBlanks(content, position);
    if (position < content.size() && content[position] == '"') {
        const std::size_t start = ++position;
        const std::size_t closing = content.find('"', start);
        const std::size_t end = closing == std::string_view::npos ? content.size() : closing;
        position = end == content.size() ? end : end + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        RawUnquotedItem(content, position);
        return content.substr(start, end - start);
    }
    return RawUnquotedItem(content, position);
}

}  // namespace

ListReader ListReader::Open(const std::filesystem::path& path) {
    return ListReader(ReadWholeFile(path));
}

std::string_view ListReader::FirstItem(std::string_view content) {
    std::size_t position = 0;
    return ReadItem(content, position);
}

std::string ListReader::ReadText() {
    return std::string(ReadItem(content_, position_));
}

std::int16_t ListReader::ReadNumber() {
    const std::string_view item = ReadItem(content_, position_);
    // The item comes without its blanks; a few digits alone are the number as it stands.
    if (const std::optional<std::int32_t> digits = PlainDigits(item);
        digits && *digits <= std::numeric_limits<std::int16_t>::max()) {
        return static_cast<std::int16_t>(*digits);
    }
    return ToInt16(LeadingNumber(item));
}

std::string_view ListReader::ReadTextView() {
    return ReadItem(content_, position_);
}

}  // namespace virav
