#include "catalogue/list_reader.h"

#include <array>
#include <limits>
#include <optional>

#include "platform/whole_file.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes that close an unquoted item, looked up in one step: the files hold tens of thousands of items.
constexpr std::array<bool, 256> kClosesItem = [] {
    std::array<bool, 256> closes{};
    closes[','] = closes['\r'] = closes['\n'] = true;
    return closes;
}();

bool ClosesItem(char c) {
    return kClosesItem[static_cast<unsigned char>(c)];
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
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    const char* const start = begin + position;
    const char* at = start;
    while (at != end && !ClosesItem(*at)) {
        ++at;
    }
    const char* last = at;
    while (last != start && IsBlank(last[-1])) {
        --last;
    }
    position = static_cast<std::size_t>(at - begin);
    SkipLineEnd(content, position);
    return {start, static_cast<std::size_t>(last - start)};
}

// A number item of a few plain digits with nothing after them, read as it is scanned; nullopt (and
// `position` untouched) for anything else, which the general rules read. `content` ends in a NUL, which stops
// both scans at its end; a NUL before the end is neither a blank nor a digit, so the general rules read it.
std::optional<std::int16_t> PlainNumberItem(std::string_view content, std::size_t& position) {
    constexpr std::ptrdiff_t kMostDigits = 5;  // "32767"
    const char* const end = content.data() + content.size();
    const char* at = content.data() + position;
    while (IsBlank(*at)) {
        ++at;
    }
    const char* const first = at;
    unsigned value = 0;
    while (IsDigit(*at)) {
        value = value * 10 + static_cast<unsigned>(*at++ - '0');
    }
    const std::ptrdiff_t digits = at - first;
    if (digits == 0 || digits > kMostDigits || value > std::numeric_limits<std::int16_t>::max() ||
        (at != end && !ClosesItem(*at))) {
        return std::nullopt;
    }
    position = static_cast<std::size_t>(at - content.data());
    SkipLineEnd(content, position);
    return static_cast<std::int16_t>(value);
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
    // A file of one item nearly always holds it unquoted and without blanks before it.
    if (!content.empty() && !IsBlank(content.front()) && content.front() != '"') {
        std::size_t end = 0;
        while (end < content.size() && !ClosesItem(content[end])) {
            ++end;
        }
        while (end > 0 && IsBlank(content[end - 1])) {
            --end;
        }
        return content.substr(0, end);
    }
    std::size_t position = 0;
    return ReadItem(content, position);
}

std::string ListReader::ReadText() {
    return std::string(ReadItem(content_, position_));
}

std::int16_t ListReader::ReadNumber() {
    if (position_ < content_.size()) {
        if (const std::optional<std::int16_t> number = PlainNumberItem(content_, position_)) {
            return *number;
        }
    }
    return ToInt16(LeadingNumber(ReadItem(content_, position_)));
}

std::string_view ListReader::ReadTextView() {
    return ReadItem(content_, position_);
}

}  // namespace virav
