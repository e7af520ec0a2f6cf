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

// Sets up a freshly made QApplication as the program runs it: its name, one style on every desktop, and no
// quitting when a window happens to be the last one closed. The widget tests use it too, so that they see
// the windows as the candidate does.
void ConfigureApplication();

// Runs the program with its windows until the candidate ends it. Returns the process exit code: 0 when the
// program ended, 1 when it could not start.
int RunGui(int& argc, char** argv, const GuiOptions& options);

}  // namespace virav
