#include "staged_folder.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2 and its flags
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>

namespace virav::tool {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

[[noreturn]] void FailMove(const fs::path& from, const fs::path& to, int error) {
    throw FolderError("cannot move " + Quoted(from) + " to " + Quoted(to) + ": " + std::strerror(error));
}

// Whether the system cannot exchange or refuse to replace in one step here (an old kernel, or a file system
// without the flags), so the plain renames must do.
bool FlagsUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Moves `from` to `to`, which must not exist.
void MoveNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    const int error = errno;
    if (!FlagsUnsupported(error) || Exists(to)) {
        FailMove(from, to, error);
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        FailMove(from, to, errno);
    }
}

// Puts what is at `left` at `right` and the other way round; either may be missing. Returns how to undo it.
std::function<void()> SwapEntries(const fs::path& left, const fs::path& right) {
    const bool hasLeft = Exists(left);
    const bool hasRight = Exists(right);
    if (hasLeft && !hasRight) {
        MoveNew(left, right);
        return [=] { MoveNew(right, left); };
    }
    if (!hasLeft && hasRight) {
        MoveNew(right, left);
        return [=] { MoveNew(left, right); };
    }
    if (!hasLeft) {
        return [] {};
    }
    if (::renameat2(AT_FDCWD, left.c_str(), AT_FDCWD, right.c_str(), RENAME_EXCHANGE) == 0) {
        return [=] { ::renameat2(AT_FDCWD, left.c_str(), AT_FDCWD, right.c_str(), RENAME_EXCHANGE); };
    }
    if (!FlagsUnsupported(errno)) {
        FailMove(left, right, errno);
    }
    // Three renames; for a moment `right` is missing, which the exchange above avoids.
    const fs::path aside = left.parent_path() / (".replaced-" + left.filename().string());
    MoveNew(right, aside);
    try {
        MoveNew(left, right);
    } catch (...) {
        MoveNew(aside, right);
        throw;
    }
    return [=] {
        MoveNew(right, left);
        MoveNew(aside, right);
    };
}

}  // namespace

StagedFolder::StagedFolder(fs::path target, std::vector<std::string> owned, Start start)
    : target_(fs::absolute(target).lexically_normal()), owned_(std::move(owned)) {
    if (!target_.has_filename()) {
        target_ = target_.parent_path();
    }
    if (target_ == target_.root_path()) {
        throw FolderError(Quoted(target) + " is the root of the file system");
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target_, error);
    if (status.type() == fs::file_type::symlink) {
        throw FolderError(Quoted(target) +
                          " is a symbolic link; name the folder it points to, or remove the link");
    }
    if (status.type() != fs::file_type::not_found) {
        if (status.type() != fs::file_type::directory) {
            throw FolderError(Quoted(target) + " exists and is not a folder");
        }
        const auto held = std::find_if(owned_.begin() + 1, owned_.end(),
                                       [this](const std::string& name) { return Exists(target_ / name); });
        if (start == Start::Empty && !owned_.empty() && held != owned_.end() &&
            !Exists(target_ / owned_.front())) {
            throw FolderError(Quoted(target) + " holds " + *held + " but no " + owned_.front() +
                              ", so it was not written by this command; its " + *held +
                              " would be replaced. Choose an empty or new folder");
        }
    }
    fs::create_directories(target_.parent_path());
    std::string pattern = (target_.parent_path() / (target_.filename().string() + ".tmp-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw FolderError("cannot make a temporary folder beside " + Quoted(target) + ": " +
                          std::strerror(errno));
    }
    staging_ = pattern;
    if (start == Start::CopyOfOwned && status.type() == fs::file_type::directory) {
        try {
            for (const std::string& name : owned_) {
                if (Exists(target_ / name)) {
                    fs::copy(target_ / name, staging_ / name,
                             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
                }
            }
        } catch (...) {
            std::error_code ignored;
            fs::remove_all(staging_, ignored);
            throw;
        }
    }
}

StagedFolder::~StagedFolder() {
    if (!staging_.empty() && !keepStaging_) {
        std::error_code ignored;
        fs::remove_all(staging_, ignored);
    }
}

void StagedFolder::Commit() {
    if (!Exists(target_)) {
        MoveNew(staging_, target_);
        staging_.clear();
        return;
    }
    // The target was checked when the staging began; check the link again in case it was swapped since.
    if (fs::is_symlink(target_)) {
        throw FolderError(Quoted(target_) + " has become a symbolic link; nothing was changed");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(staging_)) {
        const std::string name = entry.path().filename().string();
        if (std::find(owned_.begin(), owned_.end(), name) == owned_.end()) {
            throw FolderError("the new contents hold " + name +
                              ", which is not among the entries they replace");
        }
    }
    std::vector<std::function<void()>> undo;
    try {
        for (const std::string& name : owned_) {
            undo.push_back(SwapEntries(staging_ / name, target_ / name));
        }
    } catch (...) {
        // Best effort: a move back that fails too leaves that entry in the staging folder, which is kept.
        for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
            try {
                (*step)();
            } catch (const FolderError&) {
                keepStaging_ = true;
            }
        }
        throw;
    }
    // The staging folder now holds what was replaced.
    std::error_code error;
    fs::remove_all(staging_, error);
    if (error) {
        throw FolderError("the new contents are in place, but what they replaced is left in " +
                          Quoted(staging_) + ": " + error.message());
    }
    staging_.clear();
}

}  // namespace virav::tool
