// The category list as the selection dialog reads it. A RunError is the answer to bad data; anything else (a
// crash, another exception, a read that never ends) is a bug.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/catalogue_files.h"
#include "fuzz_tree.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    tree.Write(root.CategoryList(), virav::fuzz::Bytes(data, size));
    auto record = std::make_unique<virav::TestRecord>();
    try {
        virav::ReadCategoryList(*record, root);
    } catch (const virav::RunError&) {
    }
    return 0;
}
