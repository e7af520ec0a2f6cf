/*
 * Checks each question of the bank: its level and points files, its six bank texts and, through
 * CheckReferences, its reference files. QuestionsToCheck joins the questions the tests link, which
 * must already be in the context, with every question whose numbered file or reference folder is
 * on disk. Each complete question whose answers pass is added to the context's questionTexts,
 * which CheckAnswerCues searches afterwards. A single TestRecord is reused for all questions, and
 * only its slot 0 is filled.
 */
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "bank/bank_paths.h"
#include "bank/load_questions.h"
#include "catalogue/folder_names.h"
#include "catalogue/list_reader.h"
#include "check_steps.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

namespace fs = std::filesystem;

// Where the numbered files of a set live, and how their names begin; level, points and bank files count
// from 0.
struct NumberedFolder {
    const char* folder;
    const char* prefix;
};
// In these folders a file's number is one less than its question's, so Level0.txt belongs to
// question 1. Reference folders are added with no offset.
constexpr std::array<NumberedFolder, 8> kNumberedFolders{{{"Level", "Level"},
                                                          {"Points", "Points"},
                                                          {"Ques", "Question"},
                                                          {"Ansa", "Answera"},
                                                          {"Ansb", "Answerb"},
                                                          {"Ansc", "Answerc"},
                                                          {"Ansd", "Answerd"},
                                                          {"Correct", "Correct"}}};
// The trainer adds points up in 16-bit totals.
constexpr double kMostPoints = 32767;
// Kept in the same order as kBankTexts, since CheckBankTexts indexes both with one position: 0 is
// the question text and 5 the correct letter.
constexpr std::array<const char*, 6> kBankFileNames{"question text", "answer a", "answer b",
                                                    "answer c",      "answer d", "correct-letter"};

// The number in `name` after `prefix` and before `suffix`, or -1.
long long NumberIn(const std::string& name, std::string_view prefix, std::string_view suffix) {
    // At least one character must lie between prefix and suffix.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return -1;
    }
    const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - suffix.size());
    long long number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // All the characters between prefix and suffix must be consumed, so trailing text, a leading
    // '+' or an overflow gives -1. "Question12.txt" gives 12. A leading '-' parses as a negative
    // number, and the callers drop negatives.
    return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

// The entries of a folder, none when it cannot be listed (its files are then reported as they are read).
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // Listing stops at the first error, keeping the entries read up to that point.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        entries.push_back(*entry);
    }
    return entries;
}

// Every question that has a file in the bank or a reference folder, and every question a test links. A set
// folder that the links spell in other letter case is the linked set, not a set of its own.
std::set<QuestionKey> QuestionsToCheck(const CheckContext& context) {
    std::set<QuestionKey> questions = context.linkedQuestions;
    std::unordered_map<std::string, std::string> linkedSpelling;
    for (const auto& [set, number] : context.linkedQuestions) {
        // emplace keeps the first spelling in the set's sorted order when the links spell one set
        // in several letter cases.
        linkedSpelling.emplace(FoldCase(set), set);
    }
    for (const fs::directory_entry& setFolder : Entries(context.Root().Find({"QuestionSet"}))) {
        std::error_code ignored;
        if (!setFolder.is_directory(ignored)) {
            continue;
        }
        const std::string onDisk = setFolder.path().filename().string();
        const auto linked = linkedSpelling.find(FoldCase(onDisk));
        // The key uses the tests' spelling so that linked and found questions of one set merge.
        const std::string set = linked == linkedSpelling.end() ? onDisk : linked->second;
        auto add = [&](const fs::path& folder, std::string_view prefix, long long offset) {
            for (const fs::directory_entry& file : Entries(folder)) {
                const std::string name = file.path().filename().string();
                // A folder is matched with no suffix, which lets the reference folders Q<n> count.
                const long long number = NumberIn(name, prefix, file.is_directory(ignored) ? "" : ".txt");
                // After the offset only 1 to 32767 is kept, so Level32767.txt, which would be
                // question 32768, is dropped.
                if (number >= 0 && number + offset <= 32767 && number + offset >= 1) {
                    questions.emplace(set, number + offset);
                }
            }
        };
        for (const NumberedFolder& kind : kNumberedFolders) {
            add(setFolder.path() / kind.folder, kind.prefix, 1);
        }
        // The reference folder is named from the on-disk spelling, not the linked one.
        add(context.Root().Find({"Refs", onDisk + "Ref"}), "Q", 0);
    }
    return questions;
}

// The first item of a one-item file, or nothing after reporting why there is none.
std::optional<std::string> FirstItem(CheckContext& context, const fs::path& path, const char* what) {
    std::optional<ListReader> reader =
        ReadList(context, path, std::string("the ") + what + " file is missing");
    if (!reader) {
        return std::nullopt;
    }
    if (reader->AtEnd()) {
        context.Report(path, std::string("the ") + what + " file is empty");
        return std::nullopt;
    }
    // Only the first item is read; anything after it is ignored.
    return reader->ReadText();
}

void CheckLevelAndPoints(CheckContext& context, const std::string& set, long long number) {
    const DataRoot& root = context.Root();
    if (const auto level = FirstItem(context, root.LevelFile(set, number), "level")) {
        // The comparison is case-sensitive, so "low" is reported.
        if (*level != "High" && *level != "Medium" && *level != "Low") {
            context.Report(root.LevelFile(set, number), "the level " + Shown(*level) +
                                                            " is not exactly High, Medium or Low, so the "
                                                            "question is never drawn");
        }
    }
    if (const auto points = FirstItem(context, root.PointsFile(set, number), "points")) {
        bool whole = false;
        double value = 0;
        try {
            // WholeNumber throws RunError for text that is not a number; that leaves whole false.
            value = WholeNumber(*points);
            // A fraction such as "2.5" and a value below 1 both fail here. A whole value such as
            // "40000" reaches the size check instead.
            whole = value == Floor(value) && value >= 1;
        } catch (const RunError&) {
        }
        if (!whole) {
            context.Report(root.PointsFile(set, number),
                           "the points " + Shown(*points) + " are not a whole number of at least 1");
        } else if (value > kMostPoints) {
            context.Report(root.PointsFile(set, number),
                           "the points " + Shown(*points) +
                               " do not fit 16 bits (at most 32767), so no test " +
                               "that links the question can be prepared");
        }
    }
}

void CheckBankTexts(CheckContext& context, const std::string& set, long long number, TestRecord& record) {
    const DataRoot& root = context.Root();
    std::array<fs::path, 6> paths;
    bool complete = true;
    for (std::size_t kind = 0; kind < kBankTexts.size(); ++kind) {
        paths[kind] = BankFile(root, set, number, kBankTexts[kind]);
        // All six files are read, even after one fails, so every missing file is reported in one
        // pass.
        if (!ReadFile(context, paths[kind],
                      std::string("the ") + kBankFileNames[kind] + " file is missing")) {
            complete = false;
        }
    }
    // The bank is loaded only when all six files could be read.
    if (!complete) {
        return;
    }
    record.QuestionLevels[0] = "Low";  // any level marks the slot as taken
    record.QuestionSets[0] = set;
    // The cast relies on the number being at most 32767, which holds for every number
    // QuestionsToCheck finds on disk.
    record.QuestionNumbers[0] = static_cast<Int16>(number);
    LoadTestQuestions(record, root);

    const std::array<const Text*, 4> answers{&record.AnswerATexts[0], &record.AnswerBTexts[0],
                                             &record.AnswerCTexts[0], &record.AnswerDTexts[0]};
    if (record.QuestionTexts[0].empty()) {
        context.Report(paths[0], "the question text is empty");
    }
    // Answers a and b must both be given.
    for (std::size_t letter = 0; letter < 2; ++letter) {
        if (answers[letter]->empty()) {
            context.Report(paths[1 + letter], std::string("answer ") + char('a' + letter) + " is empty");
        }
    }
    if (answers[2]->empty()) {
        // With c empty, the report goes to c's file if d is empty too, and to d's file otherwise.
        context.Report(answers[3]->empty() ? paths[3] : paths[4],
                       answers[3]->empty() ? "answer c is empty; a question needs three or four answers"
                                           : "answer d is given while answer c is empty");
    }
    const Text& correct = record.CorrectLetters[0];
    if (correct != "a" && correct != "b" && correct != "c" && correct != "d") {
        context.Report(paths[5], "the correct letter unscrambles to " + Shown(correct) +
                                     ", not exactly one of a, b, c, d");
    } else if (answers[correct[0] - 'a']->empty()) {
        context.Report(paths[5], "the correct letter is " + correct + " but answer " + correct + " is empty");
    } else if (!answers[0]->empty() && !answers[1]->empty() && !answers[2]->empty()) {
        const auto key = static_cast<std::size_t>(correct[0] - 'a');
        QuestionTexts texts{set, number, record.QuestionTexts[0], {}, key};
        for (const Text* answer : answers) {
            if (!answer->empty()) {
                texts.answers.push_back(*answer);
            }
        }
        context.questionTexts.push_back(std::move(texts));
    }
}

}  // namespace

// Must run after CheckQuestions has filled questionTexts; each cue is warned at its set's folder.
void CheckAnswerCues(CheckContext& context) {
    WarnAnswerCues(context, FindAnswerCues(context.questionTexts), [&context](const std::string& set) {
        return context.Root().Find({"QuestionSet", set});
    });
}

void CheckQuestions(CheckContext& context) {
    // One record serves every question; slot 1 stays empty so that only slot 0 is loaded.
    auto record = std::make_unique<TestRecord>();
    for (const auto& question : QuestionsToCheck(context)) {
        // The steps below run in a lambda, which takes the pair itself: not every compiler lets a lambda
        // capture a structured binding.
        const auto& [set, number] = question;
        // The path is built directly, without Find, because the set name cannot be given to the
        // root.
        if (LeavesRoot(set)) {
            context.Report(context.Root().Path() / "QuestionSet" / set,
                           "the set name " + Shown(set) + " cannot be used in a path");
            continue;
        }
        // An unforeseen error in one question is reported at its set folder, and the following
        // questions are still checked.
        Checked(context, context.Root().Find({"QuestionSet", set}), [&context, &record, &question] {
            CheckLevelAndPoints(context, question.first, question.second);
            CheckBankTexts(context, question.first, question.second, *record);
            CheckReferences(context, question.first, question.second);
        });
    }
}

}  // namespace virav::tool
