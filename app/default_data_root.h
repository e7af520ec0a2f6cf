#pragma once

#include <filesystem>

namespace virav {

// Where the data tree can be when no --data-root is given.
struct DataRootDefaults {
    // The installed sample tree, relative to the folder the installed executable lies in.
    std::filesystem::path installedFromExecutableFolder;
    // The folder the build writes the executable to, and the sample tree of that build.
    std::filesystem::path buildExecutableFolder;
    std::filesystem::path buildTree;
};

// The data tree virav reads when no --data-root is given. The build's own executable reads the build's sample
// tree, so that a run from the build needs no install. Any other copy is an installed one and reads the tree
// installed beside it, found from its own folder, so that an installation unpacked under another root reads
// its own tree, never one at the prefix it was built for nor the build's, and names it when it is missing.
std::filesystem::path DefaultDataRoot(const std::filesystem::path& executable,
                                      const DataRootDefaults& defaults);

// The file the running program was started from, links resolved; `argv0` stands in where the system does not
// say.
std::filesystem::path RunningExecutable(const char* argv0);

}  // namespace virav
