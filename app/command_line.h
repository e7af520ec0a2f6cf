#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace virav {

// A command line that cannot be run; the text says why.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

struct CommandLine {
    enum class Mode { Gui, Headless, Help };
    Mode mode = Mode::Gui;
    std::filesystem::path dataRoot;
    std::optional<std::uint64_t> seed;
    std::optional<std::string>
        printTo;                   // print to this PDF file instead of the printer (or the output lines)
    std::string script;            // headless only: a file, or "-" for the standard input
    int screenWidthPixels = 1024;  // headless only
    int screenHeightPixels = 768;
};

// Reads the arguments after the program name; options take their value as the next argument or after "=".
// Anything that does not fit, or a data root that is not a folder, is a UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& defaultDataRoot);

std::string UsageText();

}  // namespace virav
