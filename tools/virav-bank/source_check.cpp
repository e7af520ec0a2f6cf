#include "source_check.h"

#include <map>

#include "bank_source.h"
#include "check_context.h"
#include "source_error.h"

namespace virav::tool {

namespace fs = std::filesystem;

bool IsSourceFolder(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "catalogue.yaml", ignored) &&
           fs::is_directory(folder / "sets", ignored);
}

std::vector<Problem> CheckSourceFolder(const fs::path& folder) {
    CheckContext context(folder);
    BankSource source;
    try {
        source = ReadBankSource(folder);
    } catch (const SourceError& error) {
        // The message already names the file and the question.
        context.Report(folder, error.what());
        return context.TakeProblems();
    }
    std::map<std::string, fs::path> setFiles;
    for (const SourceSet& set : source.sets) {
        setFiles.emplace(set.name, set.file);
        for (const SourceQuestion& question : set.questions) {
            context.questionTexts.push_back({set.name, question.number, question.question, question.answers,
                                             static_cast<std::size_t>(question.correct[0] - 'a')});
        }
    }
    WarnAnswerCues(context, FindAnswerCues(context.questionTexts),
                   [&setFiles](const std::string& set) { return setFiles.at(set); });
    return context.TakeProblems();
}

}  // namespace virav::tool
