// The level and the points file of a linked question (the two parts of the input), read as the draw reads
// them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/question_links.h"
#include "fuzz_tree.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    const auto parts = virav::fuzz::SplitInput(virav::fuzz::Bytes(data, size), 2);
    tree.Write(root.LevelFile("Air Law", 1), parts[0]);
    tree.Write(root.PointsFile("Air Law", 1), parts[1]);
    auto record = std::make_unique<virav::TestRecord>();
    record->LinkSets[0] = "Air Law";
    record->LinkNumbers[0] = 1;
    try {
        virav::ReadLinkLevelsAndPoints(*record, root);
    } catch (const virav::RunError&) {
    }
    return 0;
}
