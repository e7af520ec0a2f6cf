#include "platform/whole_file.h"

#include <fstream>
#include <iterator>

#include "record/run_error.h"

namespace virav {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw RunError(ErrorKind::FileNotFound, "File not found: " + path.string());
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw RunError(ErrorKind::FileNotFound, "File not found: " + path.string());
    }
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw RunError(ErrorKind::ReadPastEnd, "Could not read " + path.string());
    }
    return content;
}

}  // namespace virav
