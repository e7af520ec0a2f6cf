#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "answer_cues.h"

namespace virav::tool {

// One thing in a data tree that would make the trainer fail, misbehave or show something wrong.
struct Problem {
    std::filesystem::path path;  // the file or folder at fault, under the root as given
    std::string sentence;
    bool warning = false;  // the trainer copes, as Windows would, but the tree is not as its lists say
};

// Reads a data tree the way the trainer does and returns every problem found, in catalogue order, then by
// question set and number, then figure files. An empty result means the tree is sound. `questionsRead`, when
// given, receives the texts of the questions the check read, as the answer cues saw them.
std::vector<Problem> CheckDataTree(const std::filesystem::path& root,
                                   std::vector<QuestionTexts>* questionsRead = nullptr);

// "PATH: sentence" or "PATH: warning: sentence", the line the check command prints, with the path's control
// characters spelt out and its long names cut short.
std::string FormatProblem(const Problem& problem);

}  // namespace virav::tool
