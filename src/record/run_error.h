#pragma once

#include <stdexcept>
#include <string>

namespace virav {

// The ways a step can fail. Event handlers trap them and show their own fixed message, so the kind matters to
// the tests and to the places that must tell a missing file from bad content.
enum class ErrorKind {
    FileNotFound,
    ReadPastEnd,
    TypeMismatch,
    Overflow,
    SubscriptOutOfRange,
};

class RunError : public std::runtime_error {
  public:
    RunError(ErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    ErrorKind kind() const { return kind_; }

  private:
    ErrorKind kind_;
};

}  // namespace virav
