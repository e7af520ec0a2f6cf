#pragma once

#include <filesystem>
#include <vector>

#include "tree_check.h"

namespace virav::tool {

// Whether `folder` holds bank sources (catalogue.yaml and sets/) rather than a data tree.
bool IsSourceFolder(const std::filesystem::path& folder);

// Reads the sources as the build does and returns the first problem that stops the build, or else the answer
// cues of their questions, each at its set file.
std::vector<Problem> CheckSourceFolder(const std::filesystem::path& folder);

}  // namespace virav::tool
