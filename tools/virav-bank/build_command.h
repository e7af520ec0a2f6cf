#pragma once

#include <filesystem>

#include "tree_writer.h"

namespace virav::tool {

// Reads and checks the sources in `sourceFolder` and the figures they name in `figureFolder`, then writes the
// data tree into `destination`. A problem in the sources is a SourceError and leaves `destination` as it was.
void BuildDataTree(const std::filesystem::path& sourceFolder, const std::filesystem::path& destination,
                   const std::filesystem::path& figureFolder);

// The plain JPEG bytes of every figure the questions name, read from `figureFolder`; a missing file or one
// that is not a JPEG is a SourceError naming the first question that uses it.
FigureFiles ReadFigures(const BankSource& source, const std::filesystem::path& figureFolder);

}  // namespace virav::tool
