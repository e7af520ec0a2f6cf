// Runs one step of the maximal test once, after a first run that lists the folders, so that callgrind counts
// the instructions of a step a candidate repeats, test after test:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedStep*'
//       build/bench/virav_maximal_counts FOLDER STEP
// STEP is draw, draw_floor, load or load_floor; the number of files the step reads is printed, so that the
// count can be divided per file. FOLDER holds a bank that virav_maximal_bank wrote.
#include <cstring>
#include <exception>
#include <iostream>

#include "bank/load_questions.h"
#include "catalogue/draw.h"
#include "maximal/maximal_steps.h"
#include "maximal/plain_reads.h"

namespace virav::bench {
namespace {

struct Step {
    const char* name;
    std::size_t (*run)(const DataRoot& root, TestRecord& record, const MaximalBank& bank);
    std::size_t (*files)(const DataRoot& root, const TestRecord& drawn, const MaximalBank& bank);
};

std::size_t Draw(const DataRoot& root, TestRecord& record, const MaximalBank& bank) {
    SeededRandom random(bank.seed);
    return static_cast<std::size_t>(PrepareTest(record, root, kTest, random).outcome);
}

std::size_t Load(const DataRoot& root, TestRecord& record, const MaximalBank&) {
    LoadTestQuestions(record, root);
    return record.QuestionTexts[0].size();
}

std::size_t DrawCount(const DataRoot& root, const TestRecord& drawn, const MaximalBank&) {
    return DrawFiles(root, drawn).Files();
}

std::size_t LoadCount(const DataRoot& root, const TestRecord& drawn, const MaximalBank& bank) {
    return LoadFiles(root, drawn, bank.drawnQuestions).Files();
}

std::size_t DrawFloor(const DataRoot& root, TestRecord& record, const MaximalBank&) {
    static const PlainReads files = DrawFiles(root, record);
    return files.Read();
}

std::size_t LoadFloor(const DataRoot& root, TestRecord& record, const MaximalBank& bank) {
    static const PlainReads files = LoadFiles(root, record, bank.drawnQuestions);
    return files.Read();
}

constexpr Step kSteps[] = {{"draw", Draw, DrawCount},
                           {"draw_floor", DrawFloor, DrawCount},
                           {"load", Load, LoadCount},
                           {"load_floor", LoadFloor, LoadCount}};

// The one run callgrind counts; never inlined, so that its name stays for --toggle-collect.
[[gnu::noinline]] std::size_t CountedStep(const Step& step, const DataRoot& root, TestRecord& record,
                                          const MaximalBank& bank) {
    return step.run(root, record, bank);
}

}  // namespace
}  // namespace virav::bench

int main(int argc, char** argv) {
    using namespace virav::bench;
    if (argc != 3) {
        std::cerr << "usage: virav_maximal_counts FOLDER draw|draw_floor|load|load_floor\n";
        return 2;
    }
    try {
        const MaximalBank bank = MaximalBankIn(argv[1]);
        const virav::DataRoot root(bank.dataRoot);
        for (const Step& step : kSteps) {
            if (std::strcmp(step.name, argv[2]) != 0) {
                continue;
            }
            auto record = DrawnTest(root, bank);
            step.run(root, *record, bank);
            volatile std::size_t kept = CountedStep(step, root, *record, bank);
            (void)kept;
            std::cout << step.files(root, *record, bank) << '\n';
            return 0;
        }
        std::cerr << "virav_maximal_counts: no step " << argv[2] << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "virav_maximal_counts: " << failure.what() << '\n';
        return 1;
    }
}
