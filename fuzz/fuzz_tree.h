#pragma once

// What the fuzz targets share: a data tree of their own in a temporary folder, written afresh from each
// input, and the split of one input into the contents of several files.
#include <limits.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace virav::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The parts of `input` between the separators, at least `count` of them (missing ones are empty). Two bytes
// that no list file needs keep every other byte value, 0 and 26 included, free for the file contents.
inline std::vector<std::string> SplitInput(std::string_view input, std::size_t count) {
    constexpr std::string_view kSeparator{"\xFE\xFF", 2};
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find(kSeparator, start);
        parts.emplace_back(input.substr(start, end == std::string_view::npos ? input.npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + kSeparator.size();
    }
    if (parts.size() < count) {
        parts.resize(count);
    }
    return parts;
}

// A data root under the temporary folder, one per process so that parallel fuzzing jobs never share files. It
// is removed when the process ends normally; a crashing input leaves it behind for a look.
class FuzzTree {
  public:
    FuzzTree() {
        root_ = std::filesystem::temp_directory_path() / ("virav-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~FuzzTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FuzzTree(const FuzzTree&) = delete;
    FuzzTree& operator=(const FuzzTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Empties the tree, so that no file of an earlier input is read for this one.
    void Clear() {
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            std::filesystem::remove_all(entry.path());
        }
    }

    // Writes `content` as the file at `relative`. A name the file system cannot hold (one a fuzzer chose,
    // longer than a file name or a path may be) is no fault of the program's: the file is then not written,
    // and the program meets the name as one with no file behind it. Any other failure to write ends the run,
    // since the inputs would no longer reach the program as given.
    void Write(const std::filesystem::path& relative, std::string_view content) const {
        const std::filesystem::path path = root_ / relative;
        if (path.native().size() >= PATH_MAX) {
            return;
        }
        for (const std::filesystem::path& part : relative) {
            if (part.native().size() > NAME_MAX) {
                return;
            }
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!file.flush()) {
            std::abort();
        }
    }

  private:
    std::filesystem::path root_;
};

// One tree for the whole run of a target.
inline FuzzTree& Tree() {
    static FuzzTree tree;
    return tree;
}

}  // namespace virav::fuzz
