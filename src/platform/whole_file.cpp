#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix_file.h"
#include "record/run_error.h"

namespace virav {
namespace {

FileFault Fault(FileFault fault, std::string* cause, std::string_view why) {
    if (cause != nullptr) {
        *cause = why;
    }
    return fault;
}

FileFault SystemFault(int error, std::string* cause) {
    if (error == ENOENT || error == ENOTDIR) {
        return Fault(FileFault::Missing, cause, "does not exist");
    }
    return Fault(FileFault::Unreadable, cause, std::string("cannot be read: ") + std::strerror(error));
}

FileFault TooLarge(std::uintmax_t size, std::uintmax_t limit, std::string* cause) {
    return Fault(FileFault::TooLarge, cause,
                 "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                     " a file of its kind may hold");
}

// Why a file that did not read as a small data file should not be read at all, from its kind and size; None
// when it is a regular file within the limit, whose size is then given.
FileFault Refusal(int file, std::uintmax_t limit, std::string* cause, std::uintmax_t& size) {
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        return SystemFault(errno, cause);
    }
    if (!S_ISREG(status.st_mode)) {
        return Fault(FileFault::NotAFile, cause, "is a " + FileKindName(status.st_mode) + ", not a file");
    }
    size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit) {
        return TooLarge(size, limit, cause);
    }
    return FileFault::None;
}

FileFault ReadOpenFile(int file, std::uintmax_t limit, std::string& into, std::string* cause) {
    // Nearly every data file is a few bytes long and is read whole by the first read. The kind and size of the
    // file are asked for only when it is not (empty, large, or failing), which saves a system call on each of
    // the thousands of files of a draw: a pipe or device in place of a file shows itself then.
    char buffer[1 << 16];
    bool firstRead = true, checked = false;
    for (;;) {
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        const bool smallFileWhole = firstRead && count > 0 && static_cast<std::size_t>(count) < sizeof buffer;
        if (!checked && (firstRead || count < 0) && !smallFileWhole) {
            checked = true;
            std::uintmax_t size = 0;
            if (const FileFault refusal = Refusal(file, limit, cause, size); refusal != FileFault::None) {
                return refusal;
            }
            // A large file (a figure) is held once at its size, not copied each time its text outgrows room.
            into.reserve(static_cast<std::size_t>(size));
        }
        firstRead = false;
        if (count < 0) {
            return SystemFault(errno, cause);
        }
        if (count == 0) {
            return FileFault::None;
        }
        // A file that grows while it is read is held to the same limit.
        if (into.size() + static_cast<std::size_t>(count) > limit) {
            return TooLarge(into.size() + static_cast<std::size_t>(count), limit, cause);
        }
        into.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

FileFault ReadWholeFileAt(int folder, const char* name, std::uintmax_t limit, std::string& into,
                          std::string* cause) {
    into.clear();
    const FileDescriptor file(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return SystemFault(errno, cause);
    }
    const FileFault fault = ReadOpenFile(file.get(), limit, into, cause);
    if (fault != FileFault::None) {
        into.clear();
    }
    return fault;
}

FileRead TryReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
    FileRead read;
    read.fault = ReadWholeFileAt(AT_FDCWD, path.c_str(), limit, read.content, &read.cause);
    return read;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
    FileRead read = TryReadWholeFile(path, limit);
    if (read.fault != FileFault::None) {
        throw RunError(ErrorKind::FileNotFound, "File not found: " + path.string());
    }
    return std::move(read.content);
}

}  // namespace virav
