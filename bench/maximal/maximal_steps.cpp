#include "maximal/maximal_steps.h"

#include "bank/bank_paths.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"

namespace virav::bench {

std::unique_ptr<TestRecord> DefinedTest(const DataRoot& root) {
    auto record = std::make_unique<TestRecord>();
    record->CategoryName = kCategory;
    ReadTestDefinition(*record, root, kCategory, kTest);
    return record;
}

std::unique_ptr<TestRecord> DrawnTest(const DataRoot& root, const MaximalBank& bank) {
    auto record = DefinedTest(root);
    SeededRandom random(bank.seed);
    PrepareTest(*record, root, kTest, random);
    return record;
}

std::vector<std::string> DrawFiles(const DataRoot& root, const TestRecord& drawn) {
    std::vector<std::string> paths{root.QuestionLinks(kCategory, kTest), root.TestData(kCategory, kTest),
                                   root.DisabledList()};
    for (long long row = 0; row < kLinks; ++row) {
        paths.push_back(root.LevelFile(drawn.LinkSets[row], drawn.LinkNumbers[row]));
        paths.push_back(root.PointsFile(drawn.LinkSets[row], drawn.LinkNumbers[row]));
    }
    return paths;
}

std::vector<std::string> LoadFiles(const DataRoot& root, const TestRecord& drawn, int questions) {
    std::vector<std::string> paths;
    for (long long slot = 0; slot < questions; ++slot) {
        for (BankText text : kBankTexts) {
            paths.push_back(BankFile(root, drawn.QuestionSets[slot], drawn.QuestionNumbers[slot], text));
        }
    }
    return paths;
}

}  // namespace virav::bench
