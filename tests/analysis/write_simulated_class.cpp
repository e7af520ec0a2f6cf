// Writes a simulated class for `virav-bank items` to analyse, as a school would have it: the bank with its
// five planted faults as sources (catalogue.yaml and sets/Sim.yaml, for virav-bank build), the sittings of
// 200 candidates of known ability in one history file and, given an address, the same sittings in a class
// database. Prints each planted fault as "NUMBER KIND", KIND one of wrong-key, dead-distractor, too-easy,
// negative-discrimination, distractor-favours-upper.
//   write_simulated_class SOURCES HISTORY [SEED] [--results URL]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/class_sender.h"
#include "history/history_reader.h"
#include "history/sqlite_history.h"
#include "simulated_class.h"

namespace virav::testing {
namespace {

constexpr int kCandidates = 200;
const char* const kLevels[] = {"High", "Medium", "Low"};
const char* const kCategory = "Simulation";
const char* const kTest = "Simulated Class Test";

const char* KindName(ItemFlagKind kind) {
    switch (kind) {
        case ItemFlagKind::WrongKey:
            return "wrong-key";
        case ItemFlagKind::DeadDistractor:
            return "dead-distractor";
        case ItemFlagKind::TooEasy:
            return "too-easy";
        case ItemFlagKind::NegativeDiscrimination:
            return "negative-discrimination";
        case ItemFlagKind::DistractorFavoursUpper:
            return "distractor-favours-upper";
        default:
            return "other";
    }
}

void WriteSources(const std::filesystem::path& folder, const std::vector<SimulatedQuestion>& questions) {
    std::filesystem::create_directories(folder / "sets");
    std::ofstream catalogue(folder / "catalogue.yaml");
    catalogue
        << "categories:\n  - name: " << kCategory << "\n    tests:\n      - name: " << kTest
        << "\n        percent: {high: 30, medium: 40, low: 30}\n        duration: 4\n        pass_mark: 75\n"
        << "        links:\n          - {set: Sim, questions: 1-" << questions.size() << "}\n";
    std::ofstream set(folder / "sets" / "Sim.yaml");
    set << "set: Sim\nquestions:\n";
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const std::size_t number = index + 1;
        set << "  - level: " << kLevels[index % 3] << "\n    points: 1\n    area: Simulated area "
            << index % 5 + 1 << "\n    question: Which of these is the property number " << number
            << " of the simulated aircraft?\n    answers:\n";
        for (const char* option : {"first", "second", "third", "fourth"}) {
            set << "      - The " << option << " value for property " << number << '\n';
        }
        set << "    correct: " << questions[index].key << "\n    comment: Simulated.\n";
    }
    if (!catalogue || !set) {
        throw std::runtime_error("cannot write the sources into " + folder.string());
    }
}

Sitting SittingOf(const AnalysedSitting& simulated) {
    Sitting sitting;
    sitting.candidate = simulated.candidate;
    sitting.dataRoot = "simulated";
    sitting.category = kCategory;
    sitting.test = kTest;
    sitting.passMark = 75;
    sitting.minutesUsed = 20;
    for (const AskedQuestion& asked : simulated.questions) {
        SittingQuestion question;
        question.slot = asked.slot;
        question.set = asked.set;
        question.number = asked.number;
        question.level = kLevels[(asked.number - 1) % 3];
        question.points = std::to_string(asked.points);
        question.areaTitle = "Simulated area " + std::to_string((asked.number - 1) % 5 + 1);
        question.answer = asked.letter;
        question.result = asked.letter.empty() ? "No Attempt" : (asked.correct ? "Correct" : "Wrong");
        sitting.totalPoints += asked.points;
        sitting.score += asked.correct ? asked.points : 0;
        sitting.questions.push_back(question);
    }
    sitting.percentage = 100 * sitting.score / sitting.totalPoints;
    sitting.verdict = sitting.percentage >= sitting.passMark ? "Passed" : "Failed";
    return sitting;
}

// Each sitting is kept at the time the simulation marked it, one candidate a second.
void WriteHistory(const std::filesystem::path& file, const std::vector<AnalysedSitting>& sittings) {
    std::int64_t now = 0;
    SqliteHistoryOptions options;
    options.clock = [&now] { return now; };
    SqliteHistory history(file, options);
    for (const AnalysedSitting& simulated : sittings) {
        now = simulated.markedAt;
        if (history.Record(SittingOf(simulated)) != HistorySave::Saved) {
            throw std::runtime_error("the history did not take a sitting: " + history.LastFailure());
        }
    }
}

int Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    std::string address;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--results" && index + 1 < arguments.size()) {
            address = arguments[++index];
        } else {
            positional.push_back(arguments[index]);
        }
    }
    if (positional.size() < 2 || positional.size() > 3) {
        std::fputs("usage: write_simulated_class SOURCES HISTORY [SEED] [--results URL]\n", stderr);
        return 2;
    }
    const std::uint64_t seed = positional.size() == 3 ? std::stoull(positional[2]) : 1;
    const BankWithFaults bank = SimulatedBankWithFaults();
    WriteSources(positional[0], bank.questions);
    WriteHistory(positional[1], SimulateClass(bank.questions, kCandidates, seed));
    if (!address.empty()) {
        // The very sittings of the file, ids and times included, as the candidates' trainers send them.
        ClassSender sender(address);
        for (const StoredSitting& stored : ReadHistory(positional[1])) {
            sender.Send(stored);
        }
    }
    for (const PlantedFault& fault : bank.planted) {
        std::printf("%d %s\n", fault.number, KindName(fault.expected));
    }
    return 0;
}

}  // namespace
}  // namespace virav::testing

int main(int argc, char* argv[]) {
    try {
        return virav::testing::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_simulated_class: %s\n", error.what());
        return 1;
    }
}
