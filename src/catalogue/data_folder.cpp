#include "catalogue/data_folder.h"

#include <fcntl.h>
#include <limits.h>

#include <algorithm>
#include <filesystem>

#include "record/run_error.h"

namespace virav {
namespace {

#ifdef O_PATH
// Only to open files relative to it: no permission to read the folder's listing is asked for.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

}  // namespace

void AppendPathPiece(std::string& path, std::string_view piece) {
    if (!path.empty() && path.back() != std::filesystem::path::preferred_separator) {
        path += std::filesystem::path::preferred_separator;
    }
    path += piece;
}

DataFolder::DataFolder(FolderNames& names, FolderNames::Folder* folder, std::string path)
    : names_(&names), folder_(folder), path_(std::move(path)) {
    if (folder_ != nullptr) {
        descriptor_ = FileDescriptor(::open(path_.c_str(), kFolderFlags));
    }
}

std::string_view DataFolder::Entry(std::string_view name) {
    const std::string_view entry = folder_ != nullptr ? names_->Resolve(*folder_, name) : std::string_view();
    return entry.empty() ? name : entry;
}

void DataFolder::PathOf(std::string_view entry, std::string& path) const {
    path = path_;
    AppendPathPiece(path, entry);
}

void DataFolder::Read(std::string_view entry, std::string& into, std::uintmax_t limit) const {
    FileFault fault;
    if (descriptor_.IsOpen() && entry.size() <= NAME_MAX) {
        char name[NAME_MAX + 1];
        *std::copy(entry.begin(), entry.end(), name) = '\0';
        fault = ReadWholeFileAt(descriptor_.get(), name, limit, into);
    } else {
        std::string path;
        PathOf(entry, path);
        fault = ReadWholeFileAt(AT_FDCWD, path.c_str(), limit, into);
    }
    if (fault != FileFault::None) {
        std::string path;
        PathOf(entry, path);
        throw RunError(ErrorKind::FileNotFound, "File not found: " + path);
    }
}

}  // namespace virav
