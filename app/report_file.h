#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

namespace virav {

// Writes a report that `write` makes into `target`. The report is made whole in memory and then replaces the
// file, so a file that is refused, or a disk that fills, leaves whatever was there before. A failure is said
// on the standard error after `command` ("virav history"); false then.
bool WriteReportFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                     std::string_view command);

}  // namespace virav
