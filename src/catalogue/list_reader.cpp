#include "catalogue/list_reader.h"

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

}  // namespace

ListReader ListReader::Open(const std::filesystem::path& path) {
    return ListReader(ReadWholeFile(path));
}

void ListReader::SkipBlanks() {
    while (position_ < content_.size() && IsBlank(content_[position_])) {
        ++position_;
    }
}

// Consumes the comma or line end that closes an item; CR LF counts as one line end.
void ListReader::SkipLineEnd() {
    if (position_ >= content_.size()) {
        return;
    }
    const char closing = content_[position_++];
    if (closing == '\r' && position_ < content_.size() && content_[position_] == '\n') {
        ++position_;
    }
}

std::string_view ListReader::RawUnquotedItem() {
    const std::size_t start = position_;
    while (position_ < content_.size() && content_[position_] != ',' && !IsLineEnd(content_[position_])) {
        ++position_;
    }
    std::string_view item(content_.data() + start, position_ - start);
    while (!item.empty() && IsBlank(item.back())) {
        item.remove_suffix(1);
    }
    SkipLineEnd();
    return item;
}

std::string ListReader::ReadText() {
    if (AtEnd()) {
        throw RunError(ErrorKind::ReadPastEnd, "Input past end of file");
    }
    SkipBlanks();
    if (position_ < content_.size() && content_[position_] == '"') {
        const std::size_t start = ++position_;
        const std::size_t closing = content_.find('"', start);
        const std::size_t end = closing == std::string::npos ? content_.size() : closing;
        std::string item = content_.substr(start, end - start);
        position_ = end == content_.size() ? end : end + 1;
        RawUnquotedItem();  // whatever follows the closing quote up to the delimiter is not part of the item
        return item;
    }
    return std::string(RawUnquotedItem());
}

std::int16_t ListReader::ReadNumber() {
    return ToInt16(LeadingNumber(ReadText()));
}

}  // namespace virav
