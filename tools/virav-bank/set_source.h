#pragma once

#include <filesystem>

#include "source_model.h"

namespace virav::tool {

// One set file: its name and its questions, numbered by position from 1. The first problem found is a
// SourceError naming the file and the question.
SourceSet ReadSetFile(const std::filesystem::path& file);

}  // namespace virav::tool
