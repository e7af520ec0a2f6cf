#include "source_check.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "bank_source.h"
#include "build_command.h"
#include "check_context.h"
#include "source_error.h"

namespace virav::tool {

namespace fs = std::filesystem;

namespace {

// A control character pasted into a text (a tab, a form feed, an escape from a word processor) shows on the
// trainer's screen as a box, a gap or nothing. Line ends are allowed where a text may have several lines.
std::optional<char> ControlCharacterIn(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            return c;
        }
    }
    return std::nullopt;
}

void WarnControlCharacters(CheckContext& context, const fs::path& file, const SourceQuestion& question) {
    std::vector<std::pair<std::string, const std::string*>> texts{{"the question", &question.question},
                                                                  {"the area", &question.area},
                                                                  {"the comment", &question.comment}};
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        texts.emplace_back(std::string("answer ") + static_cast<char>('a' + index), &question.answers[index]);
    }
    for (const auto& [field, text] : texts) {
        if (const std::optional<char> c = ControlCharacterIn(*text)) {
            context.Warn(file, "question " + std::to_string(question.number) + ": " + field +
                                   " holds the control character " + Printable(std::string(1, *c), 1) +
                                   ", which the trainer shows as a box, a gap or nothing");
        }
    }
}

}  // namespace

bool IsSourceFolder(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "catalogue.yaml", ignored) &&
           fs::is_directory(folder / "sets", ignored);
}

std::vector<Problem> CheckSourceFolder(const fs::path& folder, const fs::path& figureFolder,
                                       std::vector<QuestionTexts>* questionsRead) {
    CheckContext context(folder);
    BankSource source;
    try {
        source = ReadBankSource(folder);
        ReadFigures(source, figureFolder);
    } catch (const SourceError& error) {
        // The message already names the file and the question.
        context.Report(folder, error.what());
        return context.TakeProblems();
    }
    std::map<std::string, fs::path> setFiles;
    for (const SourceSet& set : source.sets) {
        setFiles.emplace(set.name, set.file);
        for (const SourceQuestion& question : set.questions) {
            WarnControlCharacters(context, set.file, question);
            context.questionTexts.push_back({set.name, question.number, question.question, question.answers,
                                             static_cast<std::size_t>(question.correct[0] - 'a')});
        }
    }
    WarnAnswerCues(context, FindAnswerCues(context.questionTexts),
                   [&setFiles](const std::string& set) { return setFiles.at(set); });
    if (questionsRead != nullptr) {
        *questionsRead = std::move(context.questionTexts);
    }
    return context.TakeProblems();
}

}  // namespace virav::tool
