#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace virav {

struct GuiOptions {
    std::filesystem::path dataRoot;
    std::optional<std::uint64_t> seed;  // a fixed seed repeats every draw of the run
    std::optional<std::string> printTo;
};

// Runs the program with its windows until the candidate ends it. Returns the process exit code: 0 when the
// program ended, 1 when it could not start.
int RunGui(int& argc, char** argv, const GuiOptions& options);

}  // namespace virav
