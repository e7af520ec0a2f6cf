#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_cues.h"
#include "key_shares.h"
#include "option_cues.h"

namespace virav::tool {
namespace {

QuestionTexts Item(const std::string& set, long long number, std::vector<std::string> answers, std::size_t correct) {
    return {set, number, "Which one?", std::move(answers), correct};
}

// Four numeric questions and two worded ones, with every count worked out by hand below.
std::vector<QuestionTexts> SmallBank() {
    return {
        // Numeric, key in the middle; "1,500 m" is also the longest answer, tied with "2,000 m".
        Item("Heights", 1, {"500 m", "1,500 m", "2,000 m", "900 m"}, 1),
        // Numeric, key the largest value and alone the longest answer.
        Item("Heights", 2, {"5 m", "10 m", "20 m", "100 m"}, 3),
        // Numeric with three options, key the smallest.
        Item("Heights", 3, {"1 m", "2 m", "3 m"}, 0),
        // Two numbers in one answer: not a numeric question. The key agrees most with the others.
        Item("Heights", 4, {"red steady light", "red flashing light", "green steady light", "2 or 3 m"}, 0),
        // A set of its own: the key ties for the longest with "green"; the second question's key letter names no
        // answer, so it counts for nothing.
        Item("Lights", 1, {"red", "green", "white"}, 2),
        Item("Lights", 2, {"red", "green"}, 5),
    };
}

TEST(KeyShares, CountsEachCueWithItsChance) {
    const std::vector<SetKeyShares> shares = MeasureKeyShares(SmallBank());
    ASSERT_EQ(shares.size(), 2u);
    const SetKeyShares& heights = shares[0];
    EXPECT_EQ(heights.set, "Heights");
    // Longest: question 1 ties two ways (1/2), question 2 is the longest alone (1), 3 ties three ways (1/3),
    // 4 is the longest with "red flashing light" (18 bytes) against its key of 16: none.
    EXPECT_EQ(heights.longest.questions, 4);
    EXPECT_DOUBLE_EQ(heights.longest.hits, 0.5 + 1 + 1.0 / 3);
    EXPECT_DOUBLE_EQ(heights.longest.chance, 0.25 + 0.25 + 1.0 / 3 + 0.25);
    // Convergent: question 1 ties two ways ("500" in two answers), 2 four ways and 3 three ways (no word
    // shared), and in 4 the key shares the most words alone.
    EXPECT_DOUBLE_EQ(heights.convergent.hits, 0.5 + 0.25 + 1.0 / 3 + 1);
    // Numeric: questions 1 to 3 count; only the first key sits between the ends. Chance is 2/4, 2/4, 1/3.
    EXPECT_EQ(heights.numericMiddle.questions, 3);
    EXPECT_DOUBLE_EQ(heights.numericMiddle.hits, 1);
    EXPECT_DOUBLE_EQ(heights.numericMiddle.chance, 0.5 + 0.5 + 1.0 / 3);
    EXPECT_EQ(heights.convergent.questions, 4);
    EXPECT_EQ(shares[1].set, "Lights");
    EXPECT_EQ(shares[1].longest.questions, 1) << "a question whose key letter names no answer counts for nothing";
    EXPECT_EQ(shares[1].numericMiddle.questions, 0);
}

TEST(KeyShares, TableShowsEveryShareWithItsChanceAndCount) {
    const std::string table = FormatKeyShares(MeasureKeyShares(SmallBank()));
    EXPECT_EQ(table,
              "set      longest key                  most convergent key          numeric key in the middle\n"
              "Heights  45.8 % (chance 27.1 %) of 4  52.1 % (chance 27.1 %) of 4  33.3 % (chance 44.4 %) of 3\n"
              "Lights   50.0 % (chance 33.3 %) of 1  33.3 % (chance 33.3 %) of 1  -\n");
}

// The warnings and the table read the same figures: a set the check warns of shows the same share in it.
TEST(KeyShares, WarningsQuoteTheTable) {
    std::vector<QuestionTexts> bank;
    for (int number = 1; number <= 10; ++number) {
        bank.push_back(Item("Numbers", number, {"100 m", "200 m", "300 m", "400 m"}, 1 + number % 2));
    }
    const std::vector<AnswerCue> cues = FindSetShareCues(bank);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_NE(cues[0].sentence.find("in 100.0 % of its 10 numeric questions, against 50.0 % by chance"),
              std::string::npos)
        << cues[0].sentence;
    EXPECT_NE(FormatKeyShares(MeasureKeyShares(bank)).find("100.0 % (chance 50.0 %) of 10"), std::string::npos);
}

}  // namespace
}  // namespace virav::tool
