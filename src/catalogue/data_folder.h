#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/folder_names.h"
#include "catalogue/question_file_name.h"
#include "platform/posix_file.h"
#include "platform/whole_file.h"

namespace virav {

// A folder of the data tree held open while a step reads many of its files, as the draw and the load do. The
// folder is found once, and each file is opened relative to it, so that the system walks only the file's own
// name. A name stands for the entry DataRoot::Find would give: the file is opened as it is spelt first, and
// the folder's listing is looked at only when nothing is spelt so, since the thousands of files of a step
// are nearly always named as they are spelt; a folder where a name was found only by ignoring letter case
// has its names looked up first from then on. The folder is held only as long as this object, so that a
// folder rebuilt beside the old one and swapped in between two steps is what the next step reads.
class DataFolder {
  public:
    // Reads the entry that `name` stands for whole into `into` (its storage reused); any fault is a
    // FileNotFound error naming its path, as ReadWholeFile gives it.
    void Read(const QuestionFileName& name, std::string& into, std::uintmax_t limit = kTextFileLimit);

  private:
    friend class DataRoot;
    DataFolder(FolderNames& names, FolderNames::Folder* folder, std::string path);

    // The entry that `name` stands for: the entry of the folder spelt so or, failing that, spelt so ignoring
    // letter case; `name` itself when the folder has none (the view then is `name`).
    std::string_view Entry(std::string_view name);
    // Reads `entry` (`size` bytes before a NUL) as it is spelt, by its path when the folder is not open.
    FileFault ReadAsSpelt(const char* entry, std::size_t size, std::string& into, std::uintmax_t limit) const;
    [[noreturn]] void ThrowNotFound(std::string_view entry) const;

    FolderNames* names_;
    FolderNames::Folder* folder_;  // nullptr when a piece of the folder's path names nothing
    std::string path_;             // resolved as far as it could be, then as given
    // Not open when the folder could not be opened: its files are then opened by path.
    FileDescriptor descriptor_;
    bool namesDiffer_ = false;  // a name was found here only by ignoring letter case
};

// `piece` added to `path` after a separator, unless the path ends in one.
void AppendPathPiece(std::string& path, std::string_view piece);

}  // namespace virav
