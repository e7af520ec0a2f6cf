#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "answer_cues.h"
#include "catalogue/data_root.h"
#include "catalogue/list_reader.h"
#include "platform/whole_file.h"
#include "tree_check.h"

namespace virav::tool {

using QuestionKey = std::pair<std::string, long long>;  // set name, question number

// What the steps of one check share: the tree, the problems found so far and what one step leaves for a later
// one (the questions the tests link, the figures the questions name, the texts of every complete question).
class CheckContext {
  public:
    explicit CheckContext(std::filesystem::path root);

    const DataRoot& Root() const { return root_; }
    void Report(const std::filesystem::path& path, std::string sentence);
    void Warn(const std::filesystem::path& path, std::string sentence);
    std::vector<Problem> TakeProblems() { return std::move(problems_); }

    std::set<QuestionKey> linkedQuestions;
    std::unordered_set<std::string> namedFigures;
    std::vector<QuestionTexts> questionTexts;

  private:
    DataRoot root_;
    std::vector<Problem> problems_;
};

// A text from the tree for a message: in double quotes, decoded from Windows-1252, with control characters
// spelt out so that a stray line end shows, and cut short when it is long.
std::string Shown(std::string_view bytes);

// Bytes for a message of their own: control characters spelt out, and at most `most` bytes of them kept, so
// that a name of megabytes cannot make a line of megabytes.
std::string Printable(std::string_view bytes, std::size_t most);

// The file as the trainer reads it, or nothing after reporting why the trainer cannot: `missing` when there
// is no such file, its true cause (a folder, a named pipe, a device, too large, unreadable) otherwise.
std::optional<std::string> ReadFile(CheckContext& context, const std::filesystem::path& path,
                                    const std::string& missing, std::uintmax_t limit = kTextFileLimit);
std::optional<ListReader> ReadList(CheckContext& context, const std::filesystem::path& path,
                                   const std::string& missing);

// Whether the trainer refuses to build a path from `name` because it would leave its folder.
bool LeavesRoot(std::string_view name);

// Whether there is an entry of that name, readable or not.
bool FileExists(const std::filesystem::path& path);

// Whether any file of the question is in the tree: its level, points or bank files or its reference folder.
bool QuestionExists(const DataRoot& root, std::string_view set, long long number);

// Each cue as a warning at the path `setPath` gives for its set, the question's number leading its sentence.
template <typename SetPath>
void WarnAnswerCues(CheckContext& context, const std::vector<AnswerCue>& cues, SetPath&& setPath) {
    for (const AnswerCue& cue : cues) {
        const std::string question = cue.number == 0 ? "" : "question " + std::to_string(cue.number) + ": ";
        context.Warn(setPath(cue.set), question + cue.sentence);
    }
}

void ReportUnforeseen(CheckContext& context, const std::filesystem::path& path, const std::exception& error);

// Runs one step of the check; an error it did not foresee is reported at `path` and the check goes on.
template <typename Step>
void Checked(CheckContext& context, const std::filesystem::path& path, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportUnforeseen(context, path, error);
    }
}

}  // namespace virav::tool
