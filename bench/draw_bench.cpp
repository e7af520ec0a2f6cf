// How long the steps between confirming a test and seeing the exam window take on the sample bank: the draw
// (two small file reads per linked question) and loading the drawn questions' texts (six bank files each).
// Run: build/bench/virav_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <memory>

#include "bank/load_questions.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"

namespace virav {
namespace {

const DataRoot kSample{VIRAV_SAMPLE_DATA_DIR};

std::unique_ptr<TestRecord> DefinedTest(const char* category, const char* test) {
    auto record = std::make_unique<TestRecord>();
    record->CategoryName = category;
    ReadTestDefinition(*record, kSample, category, test);
    return record;
}

void DrawTest(benchmark::State& state, const char* category, const char* test) {
    auto record = DefinedTest(category, test);
    SeededRandom random(1);
    for (auto _ : state) {
        const DrawResult result = PrepareTest(*record, kSample, test, random);
        benchmark::DoNotOptimize(result.outcome);
    }
}

void LoadQuestions(benchmark::State& state, const char* category, const char* test) {
    auto record = DefinedTest(category, test);
    SeededRandom random(1);
    PrepareTest(*record, kSample, test, random);
    for (auto _ : state) {
        LoadTestQuestions(*record, kSample);
        benchmark::DoNotOptimize(record->QuestionTexts[0].data());
    }
}

BENCHMARK_CAPTURE(DrawTest, sixty_five_links, "Air Law", "Air Law Final Examination")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTest, two_hundred_sixty_links, "Mixed Revision", "All Subjects Revision")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadQuestions, final_examination, "Air Law", "Air Law Final Examination")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace virav

BENCHMARK_MAIN();
