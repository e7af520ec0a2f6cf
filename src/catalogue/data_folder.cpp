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

void DataFolder::Read(const QuestionFileName& name, std::string& into, std::uintmax_t limit) {
    const std::string_view spelt = name.View();
    const bool triedAsSpelt = !namesDiffer_;
    if (triedAsSpelt) {
        const FileFault fault = ReadAsSpelt(name.CString(), spelt.size(), into, limit);
        if (fault == FileFault::None) {
            return;
        }
        if (fault != FileFault::Missing) {
            ThrowNotFound(spelt);
        }
    }
    const std::string entry(Entry(spelt));
    if (entry != spelt) {
        namesDiffer_ = true;
    } else if (triedAsSpelt) {
        ThrowNotFound(spelt);
    }
    if (ReadAsSpelt(entry.c_str(), entry.size(), into, limit) != FileFault::None) {
        ThrowNotFound(entry);
    }
}

FileFault DataFolder::ReadAsSpelt(const char* entry, std::size_t size, std::string& into,
                                  std::uintmax_t limit) const {
    if (descriptor_.IsOpen() && size <= NAME_MAX) {
        return ReadWholeFileAt(descriptor_.get(), entry, limit, into);
    }
    std::string path = path_;
    AppendPathPiece(path, {entry, size});
    return ReadWholeFileAt(AT_FDCWD, path.c_str(), limit, into);
}

void DataFolder::ThrowNotFound(std::string_view entry) const {
    std::string path = path_;
    AppendPathPiece(path, entry);
    throw RunError(ErrorKind::FileNotFound, "File not found: " + path);
}

}  // namespace virav
