#include "history/shared_library.h"

namespace virav {

SharedLibrary::SharedLibrary(const char* file, const char* what, HistorySave failure)
    : file_(file), what_(what), failure_(failure), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        throw HistoryError(failure,
                           std::string(what) + " cannot be loaded: " + (reason != nullptr ? reason : file));
    }
}

}  // namespace virav
