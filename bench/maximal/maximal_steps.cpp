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

PlainReads DrawFiles(const DataRoot& root, const TestRecord& drawn) {
    PlainReads files;
    files.AddWholePath(root.QuestionLinks(kCategory, kTest));
    for (long long row = 0; row < kLinks; ++row) {
        files.AddInFolder(root.LevelFile(drawn.LinkSets[row], drawn.LinkNumbers[row]));
        files.AddInFolder(root.PointsFile(drawn.LinkSets[row], drawn.LinkNumbers[row]));
    }
    files.AddWholePath(root.DisabledList());
    files.AddWholePath(root.TestData(kCategory, kTest));
    return files;
}

PlainReads LoadFiles(const DataRoot& root, const TestRecord& drawn, int questions) {
    PlainReads files;
    for (long long slot = 0; slot < questions; ++slot) {
        for (BankText text : kBankTexts) {
            files.AddInFolder(BankFile(root, drawn.QuestionSets[slot], drawn.QuestionNumbers[slot], text));
        }
    }
    return files;
}

}  // namespace virav::bench
