#pragma once

#include <filesystem>

#include "source_model.h"

namespace virav::tool {

// Everything under a source folder: sets/*.yaml in file-name order, then catalogue.yaml, which may only name
// what the sets define. The first problem found is a SourceError.
BankSource ReadBankSource(const std::filesystem::path& sourceFolder);

}  // namespace virav::tool
