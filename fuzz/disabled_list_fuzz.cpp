// Disabled.txt: any error ends its reading quietly, so nothing at all may escape here; then every link row is
// checked against what was read.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/disabled_list.h"
#include "fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    tree.Write(root.DisabledList(), virav::fuzz::Bytes(data, size));
    auto record = std::make_unique<virav::TestRecord>();
    record->LinkSets[0] = "Air Law";
    record->LinkNumbers[0] = 12;
    virav::LoadDisabledList(*record, root);
    virav::IsDisabled(*record, 0);
    return 0;
}
