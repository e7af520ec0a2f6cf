#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace virav {

// Where the windows keep the history by default: $XDG_DATA_HOME/virav/history.sqlite, or
// $HOME/.local/share/virav/history.sqlite where XDG_DATA_HOME is unset or not an absolute path (as the XDG
// base directory rules say). Nothing when neither is known. The values are passed in so that tests need not
// change the environment.
std::optional<std::filesystem::path> DefaultHistoryFile(std::optional<std::string_view> xdgDataHome,
                                                        std::optional<std::string_view> home);

// The same, from the environment of this process.
std::optional<std::filesystem::path> DefaultHistoryFileFromEnvironment();

}  // namespace virav
