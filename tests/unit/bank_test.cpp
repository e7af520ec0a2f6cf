#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bank/bank_paths.h"
#include "bank/load_questions.h"
#include "bank/unscramble.h"
#include "platform/whole_file.h"
#include "record/run_error.h"
#include "temp_tree.h"

namespace virav {
namespace {

using testing::TempTree;

TEST(UnscrambleText, IsItsOwnInverseAndWrapsTheKey) {
    struct Case {
        const char* comment;
        std::string plain;
    };
    const Case cases[] = {
        {"13 characters use every key character once", "ABCDEFGHIJKLM"},
        {"the 14th character uses key character 1 again", "ABCDEFGHIJKLMN"},
        {"line ends and bytes beyond ASCII", "Wind 270\xb0/15 kt\r\n\x93quoted\x94 caf\xe9"},
        {"empty", ""},
        {"longer than the key taken sixteen at a time, block by block and then a tail",
         std::string(250, 'A') + "\x01\xff tail"},
    };
    std::vector<Case> everyLength(std::begin(cases), std::end(cases));
    // Every length that ends in each place of a block, a word and the repeated key, and past its end.
    for (std::size_t length = 1; length <= 16 * 13 * 2 + 17; ++length) {
        std::string plain(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            plain[i] = static_cast<char>(i * 7 + 3);
        }
        everyLength.push_back({"a text of every length", plain});
    }
    for (const Case& c : everyLength) {
        std::string text = c.plain;
        UnscrambleText(text, kBankKey);
        EXPECT_EQ(text.size(), c.plain.size()) << c.comment;
        for (std::size_t i = 0; i < text.size(); ++i) {
            EXPECT_EQ(static_cast<unsigned char>(text[i]),
                      static_cast<unsigned char>(c.plain[i]) ^ static_cast<unsigned char>(kBankKey[i % 13]))
                << c.comment << " of " << c.plain.size() << " bytes, at " << i;
        }
        UnscrambleText(text, kBankKey);
        EXPECT_EQ(text, c.plain) << c.comment;
    }
}

TEST(WholeFileRead, KeepsEveryByteIncludingZeroAndSubstitute) {
    TempTree tree;
    // "t" is the first key character, so it scrambles to byte 0; byte 26 follows, then a line end.
    const std::string plain = std::string("t") + std::string(1, '\x1a') + "x\r\ny";
    std::string scrambled = plain;
    UnscrambleText(scrambled, kBankKey);
    ASSERT_EQ(scrambled[0], '\0');
    tree.Write("file.txt", scrambled);
    std::string read = ReadWholeFile(tree.Path() / "file.txt");
    EXPECT_EQ(read.size(), plain.size());
    UnscrambleText(read, kBankKey);
    EXPECT_EQ(read, plain);
    EXPECT_THROW(ReadWholeFile(tree.Path() / "missing.txt"), RunError);
}

BankQuestion Question(const std::string& tag, bool threeAnswers = false) {
    return {"Question " + tag, "a " + tag, "b " + tag, "c " + tag, threeAnswers ? "" : "d " + tag, "b"};
}

void PlaceSlot(TestRecord& record, long long slot, const char* set, Int16 number) {
    record.QuestionLevels[slot] = "Medium";
    record.QuestionPoints[slot] = "2";
    record.QuestionSets[slot] = set;
    record.QuestionNumbers[slot] = number;
}

TEST(LoadTestQuestions, ReadsAndUnscramblesEverySlot) {
    TempTree tree;
    tree.AddBankQuestion("Air Law", 1, Question("one"));
    tree.AddBankQuestion("Air Law", 10, Question("ten", true));
    auto record = std::make_unique<TestRecord>();
    PlaceSlot(*record, 0, "Air Law", 10);
    PlaceSlot(*record, 1, "Air Law", 1);

    LoadTestQuestions(*record, tree.Root());

    EXPECT_EQ(record->QuestionTexts[0], "Question ten");
    EXPECT_EQ(record->AnswerCTexts[0], "c ten");
    EXPECT_EQ(record->AnswerDTexts[0], "") << "a three-answer question";
    EXPECT_EQ(record->CorrectLetters[0], "b");
    EXPECT_EQ(record->QuestionTexts[1], "Question one");
    EXPECT_EQ(record->AnswerDTexts[1], "d one");
    EXPECT_EQ(record->QuestionTexts[2], "");
    EXPECT_EQ(tree.Root().QuestionSetFolder("Air Law") / "Correct" / "Correct0.txt",
              std::filesystem::path(record->CorrectPath))
        << "the paths of the last slot read stay in the record";
}

TEST(LoadTestQuestions, AnEmptyQuestionFileLeavesNoLaterSlotScrambled) {
    TempTree tree;
    tree.AddBankQuestion("Set", 1, Question("one"));
    BankQuestion empty = Question("two");
    empty.question.clear();
    tree.AddBankQuestion("Set", 2, empty);
    tree.AddBankQuestion("Set", 3, Question("three"));
    auto record = std::make_unique<TestRecord>();
    for (Int16 number = 1; number <= 3; ++number) {
        PlaceSlot(*record, number - 1, "Set", number);
    }
    LoadTestQuestions(*record, tree.Root());
    EXPECT_EQ(record->AnswerATexts[1], "a two");
    EXPECT_EQ(record->QuestionTexts[2], "Question three");
    EXPECT_EQ(record->CorrectLetters[2], "b");
}

TEST(LoadTestQuestions, AMissingFileFailsTheLoadBeforeAnythingIsUnscrambled) {
    TempTree tree;
    tree.AddBankQuestion("Set", 1, Question("one"));
    auto record = std::make_unique<TestRecord>();
    PlaceSlot(*record, 0, "Set", 1);
    PlaceSlot(*record, 1, "Set", 2);
    try {
        LoadTestQuestions(*record, tree.Root());
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileNotFound);
    }
    EXPECT_NE(record->QuestionTexts[0], "Question one") << "slot 0 was read but not unscrambled";
    const std::filesystem::path set = tree.Root().QuestionSetFolder("Set");
    EXPECT_EQ(std::filesystem::path(record->QuestionPath), set / "Ques" / "Question1.txt")
        << "the paths of the slot that failed, its missing files named as they were asked for";
    EXPECT_EQ(std::filesystem::path(record->CorrectPath), set / "Correct" / "Correct1.txt");
}

TEST(LoadReviewQuestion, ReadsOneQuestionAgainFromTheBank) {
    TempTree tree;
    tree.AddBankQuestion("Met", 1, Question("one", true));
    auto record = std::make_unique<TestRecord>();
    for (int time = 0; time < 2; ++time) {
        LoadReviewQuestion(*record, tree.Root(), "Met", "1");
        EXPECT_EQ(record->ReviewQuestionText, "Question one");
        EXPECT_EQ(record->ReviewAnswerBText, "b one");
        EXPECT_EQ(record->ReviewAnswerDText, "");
    }
    EXPECT_EQ(std::filesystem::path(record->QuestionPath),
              tree.Root().QuestionSetFolder("Met") / "Ques" / "Question0.txt");
    EXPECT_THROW(LoadReviewQuestion(*record, tree.Root(), "Met", ""), RunError) << "an empty row";
    EXPECT_THROW(LoadReviewQuestion(*record, tree.Root(), "Met", "2"), RunError) << "a missing file";
}

}  // namespace
}  // namespace virav
