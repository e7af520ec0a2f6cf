// A category's test list, read for a category name the fuzzer also chooses (the first part of the input), so
// that names which would leave the tree are tried too.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/catalogue_files.h"
#include "fuzz_tree.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    tree.Clear();
    const virav::DataRoot root(tree.Root());
    const auto parts = virav::fuzz::SplitInput(virav::fuzz::Bytes(data, size), 2);
    auto record = std::make_unique<virav::TestRecord>();
    // A category name that could leave the tree, or one too long for the file system, has no test list; the
    // reader must refuse it as well.
    try {
        tree.Write(root.TestList(parts[0]), parts[1]);
    } catch (const virav::RunError&) {
    }
    try {
        virav::ReadTestList(*record, root, parts[0]);
    } catch (const virav::RunError&) {
    }
    return 0;
}
