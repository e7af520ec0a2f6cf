#include <algorithm>
#include <cstdio>

#include "command_arguments.h"
#include "commands.h"
#include "key_shares.h"
#include "source_check.h"
#include "tree_check.h"

namespace virav::tool {

int RunCheckCommand(const std::vector<std::string>& arguments) {
    // --shares is a switch, so it is taken out before the options that carry a value are split.
    std::vector<std::string> rest = arguments;
    const auto sharesCount = std::count(rest.begin(), rest.end(), std::string("--shares"));
    if (sharesCount > 1) {
        throw UsageError("--shares is given twice");
    }
    std::erase(rest, std::string("--shares"));
    const CommandArguments split = SplitArguments(rest, 1, {"--figures"});
    const std::filesystem::path folder = split.positional[0];
    const std::optional<std::string> figures = split.Option("--figures");
    if (figures && !IsSourceFolder(folder)) {
        throw UsageError("--figures belongs to a check of sources; a data tree holds its figures");
    }
    std::vector<QuestionTexts> questions;
    const std::vector<Problem> problems =
        IsSourceFolder(folder)
            ? CheckSourceFolder(folder, figures.value_or((folder / "figures").string()), &questions)
            : CheckDataTree(folder, &questions);
    if (sharesCount == 1) {
        std::fputs(FormatKeyShares(MeasureKeyShares(questions)).c_str(), stdout);
    }
    for (const Problem& problem : problems) {
        std::puts(FormatProblem(problem).c_str());
    }
    const auto count = static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [](const Problem& problem) { return !problem.warning; }));
    if (count == 0) {
        std::puts("no problems");
        return kExitOk;
    }
    std::fprintf(stderr, "virav-bank: check: %zu problem%s\n", count, count == 1 ? "" : "s");
    return kExitProblems;
}

}  // namespace virav::tool
