// What keeping the history adds to marking a test of 101 questions (the most a test holds): marking alone,
// then marking and recording the sitting in a SQLite file, as Finish does. The difference is the cost the
// candidate waits for before the result; it is to stay under 5 ms.
// Run: build/bench/virav_history_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "history/sqlite_history.h"
#include "program/register_windows.h"
#include "quiet_ports.h"
#include "results/marking.h"
#include "results/sitting_history.h"

namespace virav {
namespace {

constexpr int kSlots = 101;
constexpr int kSampleAirLawQuestions = 60;

// A session holding a sat test of 101 Air Law questions of the sample tree (so that every area title is
// read from a real file), every other one answered correctly.
struct SatTest {
    SatTest() : quiet(VIRAV_SAMPLE_DATA_DIR, pictures), session(quiet.session) {
        RegisterWindows(session);
        TestRecord& record = *session.record;
        record.CategoryName = "Air Law";
        record.PassMark = 75;
        record.TotalPoints = kSlots;
        record.ElapsedMinutes = 150;
        for (int slot = 0; slot < kSlots; ++slot) {
            record.QuestionSets[slot] = "Air Law";
            record.QuestionNumbers[slot] = static_cast<Int16>(slot % kSampleAirLawQuestions + 1);
            record.QuestionLevels[slot] = "Medium";
            record.QuestionPoints[slot] = "1";
            record.ShownCorrectLetters[slot] = "a";
            record.ChosenLetters[slot] = slot % 2 == 0 ? "a" : "b";
        }
    }

    fuzz::StartOnlyPictures pictures;
    fuzz::QuietSession quiet;
    Session& session;
};

std::filesystem::path FreshHistoryFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "virav-history-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return std::filesystem::path(folder) / "history.sqlite";
}

void Marking(benchmark::State& state) {
    SatTest test;
    for (auto _ : state) {
        ScoreTest(test.session);
        benchmark::DoNotOptimize(test.session.record->Score);
    }
}

void MarkingAndRecording(benchmark::State& state) {
    SatTest test;
    const std::filesystem::path file = FreshHistoryFile();
    SqliteHistory history(file);
    test.session.SetHistory(history);
    for (auto _ : state) {
        ScoreTest(test.session);
        KeepSitting(test.session);
    }
    if (history.PendingCount() != 0) {
        state.SkipWithError(("the history refused the sittings: " + history.LastFailure()).c_str());
    }
    std::filesystem::remove_all(file.parent_path());
}

BENCHMARK(Marking)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkingAndRecording)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace virav

BENCHMARK_MAIN();
