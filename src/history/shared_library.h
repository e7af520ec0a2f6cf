#pragma once

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "history/sqlite_connection.h"

namespace virav {

// A client library opened by its run-time name when first used, rather than linked, and kept open for the
// run: what it made lives on. `what` names it in messages ("the PostgreSQL client library").
class SharedLibrary {
  public:
    SharedLibrary(const char* file, const char* what, HistorySave failure);

    // Sets `function` to the library's function `name`; a library that lacks it is a HistoryError that
    // names it.
    template <typename Function>
    void Resolve(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        if (function == nullptr) {
            throw HistoryError(failure_, std::string(what_) + " " + file_ + " has no " + name);
        }
    }

  private:
    const char* file_;
    const char* what_;
    HistorySave failure_;
    void* handle_;
};

// The functions `load` gives, loaded by the first call (from any thread) and kept for the run. A load that
// fails throws, and the next call tries again.
template <typename Functions>
const Functions& LoadOnce(Functions (*load)()) {
    static std::mutex guard;
    static Functions functions{};
    static bool loaded = false;
    const std::lock_guard lock(guard);
    if (!loaded) {
        functions = load();
        loaded = true;
    }
    return functions;
}

}  // namespace virav
