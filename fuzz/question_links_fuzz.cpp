// QuestionLink.txt: four items a record until the end of the file, then the level and points files of every
// link. The sets and numbers come from the fuzzed file, so set names that would leave the tree and numbers at
// the ends of the 16-bit range reach the path building too.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/question_links.h"
#include "fuzz_tree.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    tree.Write(root.QuestionLinks("Law", "Practice A"), virav::fuzz::Bytes(data, size));
    tree.Write(root.LevelFile("Air Law", 1), "Medium\r\n");
    tree.Write(root.PointsFile("Air Law", 1), "2\r\n");
    auto record = std::make_unique<virav::TestRecord>();
    try {
        virav::ReadQuestionLinks(*record, root, "Law", "Practice A");
        virav::ReadLinkLevelsAndPoints(*record, root);
    } catch (const virav::RunError&) {
    }
    return 0;
}
