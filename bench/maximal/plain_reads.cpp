#include "plain_reads.h"

#include <fcntl.h>
#include <unistd.h>

namespace virav::bench {

std::size_t ReadPlainly(const std::vector<std::string>& paths) {
    static char buffer[1 << 16];
    std::size_t total = 0;
    for (const std::string& path : paths) {
        const int file = ::open(path.c_str(), O_RDONLY);
        if (file < 0) {
            continue;
        }
        for (ssize_t count; (count = ::read(file, buffer, sizeof buffer)) > 0;) {
            total += static_cast<std::size_t>(count);
        }
        ::close(file);
    }
    return total;
}

}  // namespace virav::bench
