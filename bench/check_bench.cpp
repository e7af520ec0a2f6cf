// How long `virav-bank check` takes on a tree whose test list repeats one name many times: the check must
// stay linear in the length of its lists. Run: build/bench/virav_check_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
}  // namespace virav

BENCHMARK_MAIN();
