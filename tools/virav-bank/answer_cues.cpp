#include "answer_cues.h"

#include <algorithm>
#include <tuple>

#include "content_words.h"
#include "key_shares.h"
#include "option_cues.h"

namespace virav::tool {
namespace {

// A key this many times as long as the longest wrong answer stands out at a glance. Measured on the sample
// bank: before its review 60 of its 260 keys reached 1.3, among them every key the review found picked by
// length alone (the least at 1.31); with every answer written to one form and detail, none goes past 1.28.
constexpr double kClearMargin = 1.3;

std::string Quoted(const std::string& word) {
    return "\"" + word + "\"";
}

// Warns when the key is longer than every wrong answer by the clear margin.
void CheckLongestKey(const QuestionTexts& question, std::vector<AnswerCue>& cues) {
    std::size_t longestOther = 0;
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        if (index != question.correct) {
            longestOther = std::max(longestOther, question.answers[index].size());
        }
    }
    const std::size_t key = question.answers[question.correct].size();
    if (static_cast<double>(key) >= kClearMargin * static_cast<double>(longestOther)) {
        cues.push_back({question.set, question.number,
                        "the correct answer is the longest by a clear margin (" + std::to_string(key) +
                            " characters, the longest other " + std::to_string(longestOther) + ")"});
    }
}

// Warns when a word of the question comes back in the key and in no wrong answer.
void CheckEchoedWord(const QuestionTexts& question, std::vector<AnswerCue>& cues) {
    std::vector<std::string> echoed;
    const std::vector<std::string> stem = ContentWords(question.question);
    const std::vector<std::string> key = ContentWords(question.answers[question.correct]);
    std::set_intersection(stem.begin(), stem.end(), key.begin(), key.end(), std::back_inserter(echoed));
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        if (index == question.correct) {
            continue;
        }
        const std::vector<std::string> other = ContentWords(question.answers[index]);
        std::erase_if(echoed, [&other](const std::string& word) {
            return std::binary_search(other.begin(), other.end(), word);
        });
    }
    // A number the key repeats is the working of a calculation as often as a cue.
    std::erase_if(echoed, [](const std::string& word) { return word.front() >= '0' && word.front() <= '9'; });
    if (!echoed.empty()) {
        cues.push_back({question.set, question.number,
                        "only the correct answer repeats " + Quoted(echoed.front()) + " from the question"});
    }
}

// Warns when a wrong answer claims without exception and the key does not: such a claim is rarely the key.
void CheckAbsoluteWord(const QuestionTexts& question, std::vector<AnswerCue>& cues) {
    if (!AbsoluteWordIn(question.answers[question.correct]).empty()) {
        return;
    }
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        const std::string word = index == question.correct ? "" : AbsoluteWordIn(question.answers[index]);
        if (!word.empty()) {
            cues.push_back({question.set, question.number,
                            "only the wrong answers say " + Quoted(word) + " (answer " +
                                static_cast<char>('a' + index) + ")"});
            return;
        }
    }
}

}  // namespace

void CountLongestKey(const QuestionTexts& question, KeyShare& share) {
    std::size_t longest = 0;
    for (const std::string& answer : question.answers) {
        longest = std::max(longest, answer.size());
    }
    const auto tied =
        std::count_if(question.answers.begin(), question.answers.end(),
                      [longest](const std::string& answer) { return answer.size() == longest; });
    if (question.answers[question.correct].size() == longest) {
        share.hits += 1.0 / static_cast<double>(tied);
    }
    share.chance += 1.0 / static_cast<double>(question.answers.size());
    ++share.questions;
}

std::vector<AnswerCue> FindAnswerCues(const std::vector<QuestionTexts>& questions) {
    std::vector<AnswerCue> cues;
    for (const QuestionTexts& question : questions) {
        if (question.correct >= question.answers.size()) {
            continue;
        }
        CheckLongestKey(question, cues);
        CheckEchoedWord(question, cues);
        CheckAbsoluteWord(question, cues);
    }
    for (const SetKeyShares& shares : MeasureKeyShares(questions)) {
        const KeyShare& share = shares.longest;
        if (share.StraysFromChance(kFewestForShare)) {
            cues.push_back({shares.set, 0,
                            "the correct answer is the longest in " + SharePercent(share.Found()) + " of its " +
                                std::to_string(share.questions) + " questions, against " +
                                SharePercent(share.Chance()) + " by chance"});
        }
    }
    for (std::vector<AnswerCue> more : {FindNearDuplicates(questions), FindSetShareCues(questions),
                                        FindStatedKeys(questions)}) {
        cues.insert(cues.end(), more.begin(), more.end());
    }
    std::stable_sort(cues.begin(), cues.end(), [](const AnswerCue& left, const AnswerCue& right) {
        return std::tie(left.set, left.number) < std::tie(right.set, right.number);
    });
    return cues;
}

}  // namespace virav::tool
