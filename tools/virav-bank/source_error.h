#pragma once

#include <stdexcept>
#include <string>

namespace virav::tool {

// A problem in the bank's sources: the message names the file and, where there is one, the question, so that
// an author can go straight to it.
class SourceError : public std::runtime_error {
  public:
    explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace virav::tool
