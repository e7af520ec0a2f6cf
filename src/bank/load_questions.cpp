#include "bank/load_questions.h"

#include <array>

#include "bank/bank_paths.h"
#include "bank/unscramble.h"
#include "catalogue/set_folders.h"
#include "platform/whole_file.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {
namespace {

constexpr long long kLastSlot = 100;

std::array<Text*, 6> PathFields(TestRecord& record) {
    return {&record.QuestionPath, &record.AnswerAPath, &record.AnswerBPath,
            &record.AnswerCPath,  &record.AnswerDPath, &record.CorrectPath};
}

std::array<TextArray<1500>*, 6> SlotTexts(TestRecord& record) {
    return {&record.QuestionTexts, &record.AnswerATexts, &record.AnswerBTexts,
            &record.AnswerCTexts,  &record.AnswerDTexts, &record.CorrectLetters};
}

// The six paths of the last slot asked for stay in the record. They are written once, when the reading ends
// either way, rather than for every slot; a name that resolves to no single entry leaves its path as it was.
void KeepSlotPaths(TestRecord& record, const DataRoot& root, long long slot) {
    if (slot < 0) {
        return;
    }
    const auto paths = PathFields(record);
    for (std::size_t kind = 0; kind < kBankTexts.size(); ++kind) {
        try {
            *paths[kind] =
                BankFile(root, record.QuestionSets[slot], record.QuestionNumbers[slot], kBankTexts[kind])
                    .native();
        } catch (const RunError&) {
        }
    }
}

}  // namespace

void LoadTestQuestions(TestRecord& record, const DataRoot& root) {
    const auto texts = SlotTexts(record);
    SetFolders folders(root, kBankFolders);
    long long loaded = 0;
    long long asked = -1;  // the last slot whose files were asked for
    std::array<QuestionFileName, kBankTexts.size()> names{
        QuestionFileName(kBankFilePrefixes[0]), QuestionFileName(kBankFilePrefixes[1]),
        QuestionFileName(kBankFilePrefixes[2]), QuestionFileName(kBankFilePrefixes[3]),
        QuestionFileName(kBankFilePrefixes[4]), QuestionFileName(kBankFilePrefixes[5])};
    try {
        for (record.LoopIndex = 0; record.LoopIndex <= kLastSlot; ++record.LoopIndex) {
            const long long slot = record.LoopIndex;
            if (record.QuestionLevels[slot].empty()) {
                break;
            }
            SetFolders::Set& setFolders = folders.Find(record.QuestionSets[slot]);
            asked = slot;
            for (std::size_t kind = 0; kind < kBankTexts.size(); ++kind) {
                const QuestionFileName& name = names[kind].Number(record.QuestionNumbers[slot]);
                folders.Folder(setFolders, kind).Read(name, (*texts[kind])[slot]);
            }
            loaded = slot + 1;
        }
    } catch (...) {
        KeepSlotPaths(record, root, asked);
        throw;
    }
    KeepSlotPaths(record, root, asked);
    const Scrambler bankKey(kBankKey);
    record.KeyLength = loaded > 0 ? static_cast<Int16>(kBankKey.size()) : record.KeyLength;
    for (long long slot = 0; slot < loaded; ++slot) {
        for (TextArray<1500>* text : texts) {
            bankKey.Apply((*text)[slot]);
        }
    }
}

QuestionTexts ReadQuestionTexts(const DataRoot& root, std::string_view set, long long number) {
    QuestionTexts texts;
    const std::array<Text*, 5> targets{&texts.question, &texts.answers[0], &texts.answers[1],
                                       &texts.answers[2], &texts.answers[3]};
    for (std::size_t kind = 0; kind < targets.size(); ++kind) {
        *targets[kind] = ReadWholeFile(BankFile(root, set, number, kBankTexts[kind]));
    }
    for (Text* text : targets) {
        UnscrambleText(*text, kBankKey);
    }
    return texts;
}

void LoadReviewQuestion(TestRecord& record, const DataRoot& root, std::string_view set,
                        std::string_view numberText) {
    const Int16 number = ToInt16(WholeNumber(numberText));
    const std::array<Text*, 5> paths{&record.QuestionPath, &record.AnswerAPath, &record.AnswerBPath,
                                     &record.AnswerCPath, &record.AnswerDPath};
    for (std::size_t kind = 0; kind < paths.size(); ++kind) {
        *paths[kind] = BankFile(root, set, number, kBankTexts[kind]).string();
    }
    // Read whole before the record is touched, so that a file missing half-way leaves the texts of the
    // question reviewed before.
    QuestionTexts texts = ReadQuestionTexts(root, set, number);
    record.KeyLength = static_cast<Int16>(kBankKey.size());
    record.ReviewQuestionText = std::move(texts.question);
    record.ReviewAnswerAText = std::move(texts.answers[0]);
    record.ReviewAnswerBText = std::move(texts.answers[1]);
    record.ReviewAnswerCText = std::move(texts.answers[2]);
    record.ReviewAnswerDText = std::move(texts.answers[3]);
}

}  // namespace virav
