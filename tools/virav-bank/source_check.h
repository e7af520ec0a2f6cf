#pragma once

#include <filesystem>
#include <vector>

#include "tree_check.h"

namespace virav::tool {

// Whether `folder` holds bank sources (catalogue.yaml and sets/) rather than a data tree.
bool IsSourceFolder(const std::filesystem::path& folder);

// Reads the sources and the figures they name in `figureFolder` as the build does and returns the first
// problem that stops the build, or else warnings, each at its set file: control characters in the texts and
// the answer cues of the questions. `questionsRead`, when given, receives the texts of the questions read.
std::vector<Problem> CheckSourceFolder(const std::filesystem::path& folder,
                                       const std::filesystem::path& figureFolder,
                                       std::vector<QuestionTexts>* questionsRead = nullptr);

}  // namespace virav::tool
