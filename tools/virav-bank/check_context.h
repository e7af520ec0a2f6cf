#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_root.h"
#include "tree_check.h"

namespace virav::tool {

using QuestionKey = std::pair<std::string, long long>;  // set name, question number

// What the steps of one check share: the tree, the problems found so far and what one step leaves for a later
// one (the questions the tests link, the figures the questions name).
class CheckContext {
  public:
    explicit CheckContext(std::filesystem::path root) : root_(std::move(root)) {}

    const DataRoot& Root() const { return root_; }
    void Report(const std::filesystem::path& path, std::string sentence);
    std::vector<Problem> TakeProblems() { return std::move(problems_); }

    std::set<QuestionKey> linkedQuestions;
    std::set<std::string> namedFigures;

  private:
    DataRoot root_;
    std::vector<Problem> problems_;
};

// A text from the tree for a message: in double quotes, decoded from Windows-1252, with control characters
// spelt out so that a stray line end shows.
std::string Shown(std::string_view bytes);

// Whether the trainer refuses to build a path from `name` because it would leave its folder.
bool LeavesRoot(std::string_view name);

bool FileExists(const std::filesystem::path& path);

// Whether any file of the question is in the tree: its level, points or bank files or its reference folder.
bool QuestionExists(const DataRoot& root, std::string_view set, long long number);

}  // namespace virav::tool
