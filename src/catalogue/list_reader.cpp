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

// The unquoted item that starts at `start`, up to the first comma or line end (where `end` is put) and
// without the blanks that end it.
std::string_view UnquotedItemAt(std::string_view content, std::size_t start, std::size_t& end) {
    const char* const begin = content.data();
    const char* const contentEnd = begin + content.size();
    const char* const first = begin + start;
    const char* at = first;
    while (at != contentEnd && !ClosesItem(*at)) {
        ++at;
    }
    end = static_cast<std::size_t>(at - begin);
    while (at != first && IsBlank(at[-1])) {
        --at;
    }
    return {first, static_cast<std::size_t>(at - first)};
}

std::string_view RawUnquotedItem(std::string_view content, std::size_t& position) {
    const std::string_view item = UnquotedItemAt(content, position, position);
    SkipLineEnd(content, position);
    return item;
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
    std::size_t position = 0;
    // A file of one item nearly always holds it unquoted and without blanks before it.
    if (!content.empty() && !IsBlank(content.front()) && content.front() != '"') {
        return UnquotedItemAt(content, 0, position);
    }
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
