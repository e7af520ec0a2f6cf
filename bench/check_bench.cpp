// How long `virav-bank check` takes where its work could grow faster than the bank:
//   - a test list that repeats one name many times (the check must stay linear in the length of its lists);
//   - the answer cues, near-duplicate questions among them, of banks of 10,000 and 100,000 distinct questions
//     and of sets written from one template, whose questions all pair with each other; and of banks of
//     100,000 built to make the near-duplicate search walk the whole bank for each question.
// Run: build/bench/virav_check_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "answer_cues.h"
#include "check_banks.h"
#include "tree_check.h"

namespace virav {
namespace {

namespace fs = std::filesystem;

// A copy of the sample tree whose Air Law test list names the quiz `times` times.
class RepeatedTestList {
  public:
    explicit RepeatedTestList(long long times)
        : root_(fs::temp_directory_path() / ("virav-check-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::copy(VIRAV_SAMPLE_DATA_DIR, root_, fs::copy_options::recursive);
        std::ofstream list(root_ / "TestSets/Categories/Air Law.txt", std::ios::binary | std::ios::trunc);
        for (long long i = 0; i < times; ++i) {
            list << "Air Law Quick Quiz\r\n";
        }
    }
    ~RepeatedTestList() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

  private:
    fs::path root_;
};

void CheckRepeatedTestList(benchmark::State& state) {
    const RepeatedTestList tree(state.range(0));
    for (auto _ : state) {
        const auto problems = tool::CheckDataTree(tree.Root());
        benchmark::DoNotOptimize(problems.data());
    }
    state.SetComplexityN(state.range(0));
}

// 10 000 names, then about 4 MB of them.
BENCHMARK(CheckRepeatedTestList)->Arg(10'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity();

template <std::vector<tool::QuestionTexts> (*Make)(std::size_t)>
void AnswerCues(benchmark::State& state) {
    const std::vector<tool::QuestionTexts> questions = Make(static_cast<std::size_t>(state.range(0)));
    std::size_t cues = 0;
    for (auto _ : state) {
        cues = tool::FindAnswerCues(questions).size();
        benchmark::DoNotOptimize(cues);
    }
    state.counters["cues"] = static_cast<double>(cues);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(AnswerCues<bench::DistinctQuestions>)
    ->Name("AnswerCuesOfDistinctQuestions")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(AnswerCues<bench::TemplateQuestions>)
    ->Name("AnswerCuesOfTemplateQuestions")
    ->Arg(4'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK(AnswerCues<bench::OneSetOfCopies>)
    ->Name("AnswerCuesOfOneSetOfCopies")
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerCues<bench::DistinctQuestionsWithOneWordInAll>)
    ->Name("AnswerCuesOfQuestionsWithOneWordInAll")
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerCues<bench::DistinctAndVeryLongQuestions>)
    ->Name("AnswerCuesOfQuestionsSomeVeryLong")
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace virav

BENCHMARK_MAIN();
