#include "tree_check.h"

#include "check_steps.h"

namespace virav::tool {

std::vector<Problem> CheckDataTree(const std::filesystem::path& root) {
    CheckContext context(root);
    std::error_code ignored;
    if (!std::filesystem::is_directory(root, ignored)) {
        context.Report(root, "the data folder does not exist");
        return context.TakeProblems();
    }
    CheckCatalogue(context);
    CheckQuestions(context);
    CheckFigureFiles(context);
    return context.TakeProblems();
}

std::string FormatProblem(const Problem& problem) {
    return problem.path.generic_string() + ": " + problem.sentence;
}

}  // namespace virav::tool
