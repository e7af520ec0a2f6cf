#include "plain_reads.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace virav::bench {

void PlainReads::AddWholePath(const std::string& path) {
    files_.push_back({-1, path});
}

void PlainReads::AddInFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    auto known = std::find(folders_.begin(), folders_.end(), folder);
    if (known == folders_.end()) {
        known = folders_.insert(folders_.end(), folder);
    }
    files_.push_back({static_cast<int>(known - folders_.begin()), path.substr(slash + 1)});
}

std::size_t PlainReads::Read() const {
    static char buffer[1 << 16];
    std::vector<int> folders;
    for (const std::string& folder : folders_) {
        folders.push_back(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    std::size_t total = 0;
    for (const File& file : files_) {
        const int descriptor =
            ::openat(file.folder < 0 ? AT_FDCWD : folders[static_cast<std::size_t>(file.folder)],
                     file.name.c_str(), O_RDONLY);
        if (descriptor < 0) {
            continue;
        }
        for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
            total += static_cast<std::size_t>(count);
        }
        ::close(descriptor);
    }
    for (const int folder : folders) {
        ::close(folder);
    }
    return total;
}

}  // namespace virav::bench
