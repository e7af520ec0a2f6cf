// The steps a candidate waits for, on the largest test the file formats allow, each beside its floor: the
// same files opened, read and closed with nothing else, or the same JPEG decoded by Qt alone. bench/run turns
// the pairs into ratios.
//   build/bench/virav_maximal_bench [FOLDER] [--benchmark_filter=...]
// FOLDER holds a bank that virav_maximal_bank wrote; without it the bank is written into a folder under the
// system's temporary folder first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <iostream>
#include <memory>

#include "bank/load_questions.h"
#include "catalogue/draw.h"
#include "maximal/maximal_steps.h"
#include "maximal/plain_reads.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/qt_picture_port.h"
#include "quiet_ports.h"
#include "windows/show_figure.h"

namespace virav::bench {
namespace {

MaximalBank* bank = nullptr;

void PrepareMaximalTest(benchmark::State& state) {
    const DataRoot root(bank->dataRoot);
    auto record = DefinedTest(root);
    SeededRandom random(bank->seed);
    for (auto _ : state) {
        const DrawResult result = PrepareTest(*record, root, kTest, random);
        benchmark::DoNotOptimize(result.outcome);
    }
}

// What the draw reads: the link list, the level and points file of every link, the definition and the
// disabled list.
void PrepareMaximalTestFloor(benchmark::State& state) {
    const DataRoot root(bank->dataRoot);
    const PlainReads files = DrawFiles(root, *DrawnTest(root, *bank));
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.Read());
    }
}

void LoadMaximalTest(benchmark::State& state) {
    const DataRoot root(bank->dataRoot);
    auto record = DrawnTest(root, *bank);
    for (auto _ : state) {
        LoadTestQuestions(*record, root);
        benchmark::DoNotOptimize(record->QuestionTexts[0].data());
    }
}

void LoadMaximalTestFloor(benchmark::State& state) {
    const DataRoot root(bank->dataRoot);
    const PlainReads files = LoadFiles(root, *DrawnTest(root, *bank), bank->drawnQuestions);
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.Read());
    }
}

// The whole of what choosing a figure costs in the windows: the file read and unmasked, the JPEG decoded, the
// figure window sized and the picture put on the screen.
void ShowLargeFigure(benchmark::State& state) {
    QtPicturePort pictures;
    fuzz::QuietSession quiet(bank->dataRoot, pictures);
    Session& session = quiet.session;
    RegisterWindows(session);
    Binder binder(session);
    session.record->FigureSource = 1;
    session.record->FigureKey = "0";
    session.record->FigureNames[0] = bank->figureNames[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShowFigure(session));
        binder.Sync();
    }
}

void ShowLargeFigureFloor(benchmark::State& state) {
    const std::string path =
        (bank->plainFigures / (bank->figureNames[static_cast<std::size_t>(state.range(0))] + ".jpg")).string();
    for (auto _ : state) {
        const QImage image(QString::fromStdString(path), "JPG");
        benchmark::DoNotOptimize(image.width());
    }
}

// The 100 KB and the 2 MB figure.
void FigureSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PrepareMaximalTest)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareMaximalTestFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMaximalTest)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMaximalTestFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLargeFigure)->Apply(FigureSizes);
BENCHMARK(ShowLargeFigureFloor)->Apply(FigureSizes);

}  // namespace
}  // namespace virav::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const bool given = argc > 1;
    const std::filesystem::path folder =
        given ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "virav-maximal-bank";
    virav::bench::MaximalBank bank =
        given ? virav::bench::MaximalBankIn(folder) : virav::bench::WriteMaximalBank(folder);
    virav::bench::bank = &bank;
    std::cerr << "maximal bank in " << folder.string() << ": seed " << bank.seed << " draws "
              << bank.drawnQuestions << " questions\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
