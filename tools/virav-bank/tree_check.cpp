#include "tree_check.h"

#include "check_context.h"
#include "check_steps.h"

namespace virav::tool {

namespace {
constexpr std::size_t kMostPathPieceBytes = 100;
}

std::vector<Problem> CheckDataTree(const std::filesystem::path& root, std::vector<QuestionTexts>* questionsRead) {
    CheckContext context(root);
    std::error_code ignored;
    if (!std::filesystem::is_directory(root, ignored)) {
        context.Report(root, "the data folder does not exist");
        return context.TakeProblems();
    }
    CheckCatalogue(context);
    CheckQuestions(context);
    CheckAnswerCues(context);
    CheckFigureFiles(context);
    if (questionsRead != nullptr) {
        *questionsRead = std::move(context.questionTexts);
    }
    return context.TakeProblems();
}

std::string FormatProblem(const Problem& problem) {
    std::string path;
    for (const std::filesystem::path& piece : problem.path) {
        if (!path.empty() && path.back() != '/') {
            path += '/';
        }
        path += Printable(piece.generic_string(), kMostPathPieceBytes);
    }
    return path + (problem.warning ? ": warning: " : ": ") + problem.sentence;
}

}  // namespace virav::tool
