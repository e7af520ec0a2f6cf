#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace virav {

// The most a data file of a kind may hold. No list, reference or bank text comes near a megabyte and no
// figure near ten; the limits keep a hostile tree (a link to /dev/zero, a file of gigabytes) from exhausting
// memory.
inline constexpr std::uintmax_t kTextFileLimit = 8u << 20;
inline constexpr std::uintmax_t kFigureFileLimit = 32u << 20;

// Why a data file could not be read; the trainer treats all of them as a missing file, an author is told
// which.
enum class FileFault { None, Missing, NotAFile, TooLarge, Unreadable };

struct FileRead {
    std::string content;
    FileFault fault = FileFault::None;
    std::string cause;  // for a fault: "is a named pipe, not a file", ...
};

// Every byte of a regular file of at most `limit` bytes, with no line-end translation: bytes 0, 26, 13 and 10
// are ordinary characters. The file is opened without blocking, so a named pipe or a device in place of a
// data file is refused at once instead of waiting for a writer or reading without end.
FileRead TryReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

// The same for the entry `name` of an open folder (`folder` its descriptor; AT_FDCWD and a path for the
// working folder), read into `into`, whose storage is reused, so that a step reading thousands of small files
// allocates nothing per file. `into` is empty after a fault; `cause`, when given, says why.
FileFault ReadWholeFileAt(int folder, const char* name, std::uintmax_t limit, std::string& into,
                          std::string* cause = nullptr);

// The same; any fault is a FileNotFound error, as for a missing file.
std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit = kTextFileLimit);

}  // namespace virav
