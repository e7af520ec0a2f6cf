#include "platform/standard_streams.h"

#include <ext/stdio_sync_filebuf.h>

#include <cstdio>

namespace virav {
namespace {

using SyncedBuffer = __gnu_cxx::stdio_sync_filebuf<char>;

}  // namespace

std::istream& StandardInput() {
    static SyncedBuffer buffer(stdin);
    static std::istream stream(&buffer);
    return stream;
}

std::ostream& StandardOutput() {
    static SyncedBuffer buffer(stdout);
    static std::ostream stream(&buffer);
    return stream;
}

std::ostream& StandardError() {
    static SyncedBuffer buffer(stderr);
    static std::ostream stream(&buffer);
    return stream;
}

}  // namespace virav
