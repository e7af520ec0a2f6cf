// Thirty candidates sending a hundred sittings each at once to one class database, each through the whole
// store (kept in their own SQLite file, then sent): every sitting must be on the server once. Prints the
// sittings per second, the time of one sitting kept and sent under that load, the time of one send alone, the
// server's size of a sitting, which docs/scale.md works from, and the time the item analysis takes to read
// them all back. Run beside a throw-away server:
//   tests/class/with_cluster.sh build/bench/virav_class_load_bench [CANDIDATES SITTINGS QUESTIONS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "class_cluster.h"
#include "history/class_history.h"
#include "history/class_schema.h"
#include "history/class_sender.h"
#include "history/class_sittings.h"
#include "history/postgres_connection.h"
#include "history/sitting_id.h"

namespace virav {
namespace {

using Clock = std::chrono::steady_clock;
using testing::TestCluster;

// Builds a repeatable sitting of one-point questions; `seed` shifts question numbers, areas and
// which slots are wrong. A slot is wrong when (slot + seed) % 4 is 0: with 50 questions and seed 0
// that is slots 0, 4, …, 48, so 13 wrong, score 37, 74 percent, Failed; with seed 1 it is slots 3,
// 7, …, 47, so 12 wrong, score 38, 76 percent, Passed.
Sitting ExamSitting(int questions, int seed) {
    static const char* const kAreas[] = {"Rules of the Air", "Airspace", "Air Traffic Services", "Licensing",
                                         "Aerodromes and Markings", "Search and Rescue", "Signals",
                                         "Visual Flight Rules"};
    Sitting sitting;
    sitting.dataRoot = "/usr/share/virav/sample-data";
    sitting.category = "Air Law";
    sitting.test = "Air Law Progress Test";
    sitting.totalPoints = questions;
    sitting.passMark = 75;
    sitting.minutesUsed = 61.5;
    for (int slot = 0; slot < questions; ++slot) {
        SittingQuestion question;
        question.slot = slot;
        question.set = "Air Law";
        // Numbers stay within 1 to 500; slot 3 with seed 0 gives 22.
        question.number = (slot * 7 + seed) % 500 + 1;
        question.level = slot % 3 == 0 ? "High" : (slot % 3 == 1 ? "Medium" : "Low");
        question.points = "1";
        question.areaTitle = kAreas[(slot + seed) % 8];
        const bool correct = (slot + seed) % 4 != 0;
        question.answer = correct ? "a" : "b";
        question.result = correct ? "Correct" : "Wrong";
        sitting.score += correct ? 1 : 0;
        sitting.questions.push_back(question);
    }
    // `questions` is at least 1, since main rejects smaller values, so this division has a nonzero
    // divisor.
    sitting.percentage = 100 * sitting.score / questions;
    sitting.verdict = sitting.percentage >= sitting.passMark ? "Passed" : "Failed";
    return sitting;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes the values by copy, so sorting leaves the caller's order alone. The index is share × (n −
// 1), truncated: for 100 values, 0.95 gives index 94, and 1.0 gives the largest. Every caller
// passes at least one value.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Needs the steps in this order: logins exist before any thread connects, all threads have joined
// before the lone sends, and every send has ended before the owner reads and counts.
int Run(int candidates, int sittingsEach, int questions) {
    const std::string database = TestCluster::NewClassDatabase();
    // The process id keeps the logins of separate runs against one server apart.
    const std::string prefix = "load" + std::to_string(getpid()) + "_";
    for (int candidate = 0; candidate < candidates; ++candidate) {
        TestCluster::AddLogin(prefix + std::to_string(candidate), kCandidateRole);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("virav-class-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    // Both vectors are sized before any thread starts, and each thread touches only its own slot,
    // so they are never reallocated or shared while written.
    std::vector<std::vector<double>> times(static_cast<std::size_t>(candidates));
    std::vector<int> failures(static_cast<std::size_t>(candidates), 0);
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (int candidate = 0; candidate < candidates; ++candidate) {
            // `candidate` is captured by value because the loop variable moves on while the thread
            // runs; everything else is shared by reference.
            threads.emplace_back([&, candidate] {
                const std::string login = prefix + std::to_string(candidate);
                ClassHistoryOptions options;
                options.address = TestCluster::Address(database, login);
                options.candidate = "Candidate " + std::to_string(candidate);
                // Each candidate keeps a separate SQLite file, then the history sends to the
                // server, as in the program.
                ClassHistory history(folder / (login + ".sqlite"), options);
                for (int sitting = 0; sitting < sittingsEach; ++sitting) {
                    // With fewer than 1,000 sittings each, every candidate's seeds differ from
                    // every other's.
                    const Sitting exam = ExamSitting(questions, candidate * 1000 + sitting);
                    const Clock::time_point before = Clock::now();
                    // A sitting that is not Saved is counted and reported, and its time is still
                    // kept in the figures.
                    if (history.Record(exam) != HistorySave::Saved) {
                        ++failures[static_cast<std::size_t>(candidate)];
                        std::fprintf(stderr, "%s: %s\n", login.c_str(), history.LastFailure().c_str());
                    }
                    times[static_cast<std::size_t>(candidate)].push_back(Milliseconds(Clock::now() - before));
                }
            });
        }
    }
    const double seconds = Milliseconds(Clock::now() - start) / 1000;

    // One send alone, on a warm connection, with nobody else sending.
    std::vector<double> alone;
    {
        // Sends straight through a ClassSender as candidate 0's login, skipping the local file, to
        // time the server round trip alone.
        ClassSender sender(TestCluster::Address(database, prefix + "0"));
        for (int sitting = 0; sitting < 50; ++sitting) {
            StoredSitting stored;
            stored.markedAt = 1'780'000'000 + sitting;
            stored.sitting = ExamSitting(questions, 999'000 + sitting);
            // Each of these sittings gets a fresh id and is named as candidate 0, so the server
            // holds 50 more sittings than the load phase sent.
            stored.sitting.id = NewSittingId();
            stored.sitting.candidate = "Candidate 0";
            const Clock::time_point before = Clock::now();
            sender.Send(stored);
            alone.push_back(Milliseconds(Clock::now() - before));
        }
    }

    // Connects as the database owner so the read and the counts see every candidate's sittings.
    PostgresConnection owner(TestCluster::Address(database, "postgres"));
    // What `virav-bank items --results` reads of the class: every sitting with its questions, in one
    // snapshot.
    const Clock::time_point beforeRead = Clock::now();
    const std::vector<StoredSitting> read = ReadClassSittings(owner);
    const double readMilliseconds = Milliseconds(Clock::now() - beforeRead);
    std::size_t readQuestions = 0;
    for (const StoredSitting& sitting : read) {
        readQuestions += sitting.sitting.questions.size();
    }

    // A duplicate sitting shows as count(*) above count(DISTINCT id). pg_total_relation_size
    // includes indexes and TOAST data, so the bytes are everything both tables occupy.
    PostgresResult counts = owner.Query(
        "SELECT count(*), count(DISTINCT id), (SELECT count(*) FROM questions), "
        "pg_total_relation_size('sittings') + pg_total_relation_size('questions') FROM sittings");
    const std::int64_t stored = counts.Number(0, 0);
    const std::int64_t distinct = counts.Number(0, 1);
    const std::int64_t storedQuestions = counts.Number(0, 2);
    const std::int64_t bytes = counts.Number(0, 3);
    std::filesystem::remove_all(folder);

    std::vector<double> all;
    for (const auto& candidateTimes : times) {
        all.insert(all.end(), candidateTimes.begin(), candidateTimes.end());
    }
    // The load sittings plus the 50 lone sends: with the defaults, 30 × 100 + 50 = 3,050 sittings
    // and 152,500 questions.
    const std::int64_t expected = static_cast<std::int64_t>(candidates) * sittingsEach + 50;
    std::printf("candidates %d, sittings each %d, questions a sitting %d\n", candidates, sittingsEach, questions);
    std::printf("sittings on the server %lld (expected %lld, distinct %lld), questions %lld\n",
                static_cast<long long>(stored), static_cast<long long>(expected), static_cast<long long>(distinct),
                static_cast<long long>(storedQuestions));
    // The rate divides only the load-phase sittings by the load-phase time; the 50 lone sends are
    // outside both.
    std::printf("under load: %.0f sittings per second; one sitting kept and sent: median %.1f ms, 95th %.1f ms, "
                "slowest %.1f ms\n",
                static_cast<double>(candidates * sittingsEach) / seconds, Percentile(all, 0.5),
                Percentile(all, 0.95), Percentile(all, 1.0));
    std::printf("one send alone: median %.2f ms, 95th %.2f ms\n", Percentile(alone, 0.5), Percentile(alone, 0.95));
    // The byte figure is divided over every stored sitting, the 50 lone sends included.
    std::printf("server size: %lld bytes for %lld sittings, %.0f bytes a sitting with its questions\n",
                static_cast<long long>(bytes), static_cast<long long>(stored),
                static_cast<double>(bytes) / static_cast<double>(stored));
    std::printf("read for the item analysis: %zu sittings with %zu questions in %.0f ms\n", read.size(),
                readQuestions, readMilliseconds);
    int failed = 0;
    for (const int count : failures) {
        failed += count;
    }
    // Fails on a lost or extra sitting, a repeated id, a question count off from sittings ×
    // questions, any failed record, or a read that returns other totals than the counts.
    if (stored != expected || distinct != stored || storedQuestions != expected * questions || failed != 0 ||
        static_cast<std::int64_t>(read.size()) != stored ||
        static_cast<std::int64_t>(readQuestions) != storedQuestions) {
        std::fprintf(stderr, "FAIL: not every sitting is on the server exactly once (%d sends failed)\n", failed);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace virav

int main(int argc, char** argv) {
    if (!virav::testing::TestCluster::Available()) {
        std::fprintf(stderr, "run beside a server: tests/class/with_cluster.sh %s\n", argv[0]);
        // 77 is the exit status that test harnesses such as Automake's treat as skipped.
        return 77;
    }
    // std::atoi gives 0 for text that is not a number, which the check below rejects along with
    // negatives.
    const int candidates = argc > 1 ? std::atoi(argv[1]) : 30;
    const int sittings = argc > 2 ? std::atoi(argv[2]) : 100;
    const int questions = argc > 3 ? std::atoi(argv[3]) : 50;
    if (candidates < 1 || sittings < 1 || questions < 1) {
        std::fprintf(stderr, "usage: %s [CANDIDATES SITTINGS QUESTIONS]\n", argv[0]);
        return 2;
    }
    // Failures from the cluster, the connections or the file system come out as exceptions and end
    // the run with status 1.
    try {
        return virav::Run(candidates, sittings, questions);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAIL: %s\n", error.what());
        return 1;
    }
}
