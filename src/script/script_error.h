#pragma once

#include <stdexcept>
#include <string>

namespace virav {

// A script line that names nothing known or asks for what a candidate could not do. The text is UTF-8.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace virav
