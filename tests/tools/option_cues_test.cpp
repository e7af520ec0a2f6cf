#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_cues.h"

namespace virav::tool {
namespace {

QuestionTexts Item(const std::string& set, long long number, const std::string& question,
                   std::vector<std::string> answers, std::size_t correct) {
    return {set, number, question, std::move(answers), correct};
}

std::string Sentences(const std::vector<AnswerCue>& cues) {
    std::string text;
    for (const AnswerCue& cue : cues) {
        text += cue.set + " " + std::to_string(cue.number) + ": " + cue.sentence + "\n";
    }
    return text;
}

// Twenty questions whose key agrees with the other options on every element, as a bank written to the rule
// "each wrong answer has one wrong element" tends to; and twenty where a wrong answer is the one that agrees.
std::vector<QuestionTexts> ConvergentSet(bool keyConverges) {
    std::vector<QuestionTexts> set;
    for (int number = 1; number <= 20; ++number) {
        // The first answer agrees with each other one on two of its three elements, the others with each
        // other on one only.
        std::vector<std::string> answers = {"green steady behind", "red steady behind", "green flashing behind",
                                            "green steady ahead"};
        set.push_back(Item("Signals", number, "Which signal?", answers, keyConverges ? 0 : 1));
    }
    return set;
}

// Ten numeric questions with the key in the middle of the values, or at the ends half the time.
std::vector<QuestionTexts> NumericSet(bool alwaysMiddle) {
    std::vector<QuestionTexts> set;
    for (int number = 1; number <= 10; ++number) {
        const std::size_t key = alwaysMiddle || number % 2 == 0 ? 1 + number % 2 : (number % 4 == 1 ? 0 : 3);
        set.push_back(Item("Numbers", number, "How far?", {"100 m", "200 m", "300 m", "400 m"}, key));
    }
    return set;
}

TEST(OptionCues, SetShares) {
    struct Case {
        const char* what;
        std::vector<QuestionTexts> set;
        const char* warning;  // a part of the only warning, or nothing
    };
    const Case cases[] = {
        {"the key is the most convergent option throughout", ConvergentSet(true),
         "the option sharing the most words with the others in 100.0 % of its 20 questions, against 25.0 %"},
        {"the most convergent option is never the key", ConvergentSet(false),
         "the option sharing the most words with the others in 0.0 % of its 20 questions, against 25.0 %"},
        {"numeric keys always in the middle", NumericSet(true),
         "neither the smallest nor the largest value in 100.0 % of its 10 numeric questions, against 50.0 %"},
        {"numeric keys at the ends as often as in the middle", NumericSet(false), nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string found = Sentences(FindSetShareCues(test.set));
        if (test.warning == nullptr) {
            EXPECT_EQ(found, "");
        } else {
            EXPECT_NE(found.find(test.warning), std::string::npos) << found;
        }
    }
}

TEST(OptionCues, KeysStatedByAnotherQuestion) {
    const std::vector<QuestionTexts> bank = {
        Item("Met", 1, "What is the dry adiabatic lapse rate?",
             {"3 \xB0" "C per 1,000 ft", "2 \xB0" "C per 1,000 ft", "1.5 \xB0" "C per 1,000 ft", "4 \xB0" "C per 1,000 ft"}, 0),
        // States the first key in its question: a candidate who meets both is told the answer.
        Item("Met", 2, "Dry air cools at 3 \xB0" "C per 1,000 ft. From 15 \xB0" "C at the surface, what is it at 2,000 ft?",
             {"9 \xB0" "C", "11 \xB0" "C", "13 \xB0" "C", "5 \xB0" "C"}, 0),
        // Names the same number only among its wrong answers: that claims nothing.
        Item("Met", 3, "What is the saturated adiabatic lapse rate near the surface?",
             {"1.5 \xB0" "C per 1,000 ft", "3 \xB0" "C per 1,000 ft", "2 \xB0" "C per 100 ft", "0.5 \xB0" "C per 1,000 ft"}, 0),
        Item("Law", 4, "On which frequency is the emergency service?",
             {"121.5 MHz", "123.45 MHz", "118.0 MHz", "122.8 MHz"}, 0),
        Item("Law", 5, "A pilot in distress transmits on 121.5 MHz. Who answers first?",
             {"Any station that hears it", "Only the nearest tower", "Only military stations", "Nobody"}, 0),
    };
    const std::string found = Sentences(FindStatedKeys(bank));
    EXPECT_EQ(found,
              "Met 2: states the key of Met question 1 (\"3 c\")\n"
              "Law 5: states the key of Law question 4 (\"121.5 mhz\")\n");
}

}  // namespace
}  // namespace virav::tool
