// TestData.txt of one test: six items in one read, then the duration code decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "catalogue/catalogue_files.h"
#include "fuzz_tree.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    tree.Write(root.TestData("Law", "Practice A"), virav::fuzz::Bytes(data, size));
    auto record = std::make_unique<virav::TestRecord>();
    try {
        virav::ReadTestDefinition(*record, root, "Law", "Practice A");
        // Every duration code, known or not, must decode to one of the six durations.
        if (record->DurationIndex < 1 || record->DurationIndex > 6) {
            std::abort();
        }
    } catch (const virav::RunError&) {
    }
    return 0;
}
