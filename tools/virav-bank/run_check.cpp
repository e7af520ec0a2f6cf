#include <cstdio>

#include "command_arguments.h"
#include "commands.h"
#include "tree_check.h"

namespace virav::tool {

int RunCheckCommand(const std::vector<std::string>& arguments) {
    const CommandArguments split = SplitArguments(arguments, 1, {});
    const std::vector<Problem> problems = CheckDataTree(split.positional[0]);
    if (problems.empty()) {
        std::puts("no problems");
        return kExitOk;
    }
    for (const Problem& problem : problems) {
        std::puts(FormatProblem(problem).c_str());
    }
    std::fprintf(stderr, "virav-bank: check: %zu problem%s\n", problems.size(),
                 problems.size() == 1 ? "" : "s");
    return kExitProblems;
}

}  // namespace virav::tool
