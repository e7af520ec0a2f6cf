#include <gtest/gtest.h>

#include <cstring>

#include "history/shared_library.h"

namespace virav {
namespace {

// A client library opened when first used: one that cannot be loaded, or that lacks a function the program
// calls, is the store's failure with the library named, never a crash at the call.
TEST(SharedLibrary, SaysWhichLibraryIsMissingOrLacksAFunction) {
    struct Case {
        const char* file;
        const char* function;
        const char* said;
    };
    for (const Case& c : {Case{"libvirav-no-such-library.so.0", "f", "the test library cannot be loaded: "},
                          Case{"libc.so.6", "virav_no_such_function",
                               "the test library libc.so.6 has no virav_no_such_function"}}) {
        try {
            const SharedLibrary library(c.file, "the test library", HistorySave::Failed);
            int (*function)() = nullptr;
            library.Resolve(function, c.function);
            ADD_FAILURE() << c.file << " " << c.function;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.Outcome(), HistorySave::Failed);
            EXPECT_EQ(std::string(error.what()).rfind(c.said, 0), 0u) << error.what();
        }
    }
}

TEST(SharedLibrary, ResolvesAFunctionItHas) {
    const SharedLibrary library("libc.so.6", "the C library", HistorySave::Failed);
    decltype(&::strlen) length = nullptr;
    library.Resolve(length, "strlen");
    EXPECT_EQ(length("four"), 4u);
}

}  // namespace
}  // namespace virav
