#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace virav::bench {

// The floor of any step that reads files: open, read to the end and close each one, with nothing else.
std::size_t ReadPlainly(const std::vector<std::string>& paths);

}  // namespace virav::bench
