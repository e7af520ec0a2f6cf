#pragma once

#include <filesystem>
#include <vector>

#include "source_model.h"

namespace virav::tool {

// The catalogue file: categories, their tests and the disabled questions. Every link and disabled entry must
// name a question of `sets`. The first problem found is a SourceError naming the category and test.
SourceCatalogue ReadCatalogueFile(const std::filesystem::path& file, const std::vector<SourceSet>& sets);

}  // namespace virav::tool
