#pragma once

#include <filesystem>
#include <string>

namespace virav {

// Every byte of a file, with no line-end translation: bytes 0, 26, 13 and 10 are ordinary characters.
// A file that cannot be opened is a FileNotFound error.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace virav
