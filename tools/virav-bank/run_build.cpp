#include <cstdio>

#include "build_command.h"
#include "command_arguments.h"
#include "commands.h"
#include "source_error.h"

namespace virav::tool {

int RunBuildCommand(const std::vector<std::string>& arguments) {
    const CommandArguments split = SplitArguments(arguments, 2, {"--figures"});
    const std::filesystem::path source = split.positional[0];
    const std::filesystem::path destination = split.positional[1];
    const std::filesystem::path figures = split.Option("--figures").value_or((source / "figures").string());
    try {
        BuildDataTree(source, destination, figures);
    } catch (const SourceError& error) {
        std::fprintf(stderr, "virav-bank: build: %s\n", error.what());
        return kExitProblems;
    }
    return kExitOk;
}

}  // namespace virav::tool
