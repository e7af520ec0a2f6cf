#include "history/history_location.h"

#include <cstdlib>

namespace virav {

std::optional<std::filesystem::path> DefaultHistoryFile(std::optional<std::string_view> xdgDataHome,
                                                        std::optional<std::string_view> home) {
    std::filesystem::path dataHome;
    if (xdgDataHome && std::filesystem::path(*xdgDataHome).is_absolute()) {
        dataHome = *xdgDataHome;
    } else if (home && !home->empty()) {
        dataHome = std::filesystem::path(*home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return dataHome / "virav" / "history.sqlite";
}

std::optional<std::filesystem::path> DefaultHistoryFileFromEnvironment() {
    const auto variable = [](const char* name) -> std::optional<std::string_view> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
    };
    return DefaultHistoryFile(variable("XDG_DATA_HOME"), variable("HOME"));
}

}  // namespace virav
