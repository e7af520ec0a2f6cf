#include "app/default_data_root.h"

#include <system_error>

namespace virav {

std::filesystem::path DefaultDataRoot(const std::filesystem::path& executable,
                                      const DataRootDefaults& defaults) {
    std::error_code error;
    // The same folder may be reached through links, so the folders are compared as files, not as names.
    if (std::filesystem::equivalent(executable.parent_path(), defaults.buildExecutableFolder, error)) {
        return defaults.buildTree;
    }
    return (executable.parent_path() / defaults.installedFromExecutableFolder).lexically_normal();
}

std::filesystem::path RunningExecutable(const char* argv0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        executable = std::filesystem::absolute(argv0, error);
    }
    return executable;
}

}  // namespace virav
