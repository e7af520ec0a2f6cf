#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace virav {

// Reads the item lists that every catalogue, definition, reference and figure-list file holds:
// - an item ends at a comma or a line end (CR LF, CR or LF);
// - blanks and tabs before an item are skipped, blanks after an unquoted item are trimmed;
// - an item may stand in double quotes and then hold commas; anything between the closing quote and the next
//   comma or line end is dropped;
// - a numeric item is read as its leading number; a text that is not a number reads as 0, and a number beyond
//   16 bits is an Overflow error;
// - AtEnd() is what a list loop tests before each read; reading an item with nothing left is a ReadPastEnd
// error.
class ListReader {
  public:
    explicit ListReader(std::string content) : content_(std::move(content)) {}

    // The whole file; a file that cannot be opened is a FileNotFound error.
    static ListReader Open(const std::filesystem::path& path);

    bool AtEnd() const { return position_ >= content_.size(); }
    std::string ReadText();
    std::int16_t ReadNumber();
    // The next text item as a view into the reader's content, valid as long as the reader.
    std::string_view ReadTextView();

    // The first item of `content` (a view into it), for the files of one item; an empty content is a
    // ReadPastEnd error.
    static std::string_view FirstItem(std::string_view content);

  private:
    std::string content_;
    std::size_t position_ = 0;
};

}  // namespace virav
