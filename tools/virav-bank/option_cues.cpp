#include "option_cues.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "content_words.h"
#include "key_shares.h"

namespace virav::tool {
namespace {

// Words this short say too little to be a fact of their own.
constexpr std::size_t kShortestFactWord = 4;
// Fewer distinctive words than this are a phrase of the subject ("mean sea level"), not a stated answer.
constexpr std::size_t kFewestFactWords = 3;
// A fact that this many questions state is the common ground of the bank, not a give-away of one of them.
constexpr std::size_t kMostCommonFact = 6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The words and numbers of a text in order, letters in lower case; a number keeps its thousands commas and
// decimal point ("1,013.25"), and a minus sign directly before it.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    for (std::size_t index = 0; index < text.size();) {
        const char c = text[index];
        if (IsDigit(c) || (c == '-' && index + 1 < text.size() && IsDigit(text[index + 1]))) {
            std::size_t end = index + 1;
            while (end < text.size() && (IsDigit(text[end]) || ((text[end] == ',' || text[end] == '.') &&
                                                                 end + 1 < text.size() && IsDigit(text[end + 1])))) {
                ++end;
            }
            tokens.emplace_back(text.substr(index, end - index));
            index = end;
        } else if (IsLetter(static_cast<unsigned char>(c))) {
            std::string word;
            for (; index < text.size() && IsLetter(static_cast<unsigned char>(text[index])); ++index) {
                const char letter = text[index];
                word += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
            }
            tokens.push_back(std::move(word));
        } else {
            ++index;
        }
    }
    return tokens;
}

bool IsNumberToken(const std::string& token) {
    return !token.empty() && (IsDigit(token[0]) || token[0] == '-');
}

std::optional<double> ValueOf(std::string token) {
    std::erase(token, ',');
    try {
        return std::stod(token);
    } catch (...) {
        return std::nullopt;
    }
}

void WarnShare(const std::string& set, const KeyShare& share, long long fewest, const std::string& what,
               const std::string& ofWhat, std::vector<AnswerCue>& cues) {
    if (share.StraysFromChance(fewest)) {
        cues.push_back({set, 0,
                        what + " in " + SharePercent(share.Found()) + " of its " + std::to_string(share.questions) +
                            " " + ofWhat + ", against " + SharePercent(share.Chance()) + " by chance"});
    }
}

// --- Keys stated elsewhere ---

// The facts of a text: each number with the word after it ("1,500 m", "3 c" for 3 °C), and each content
// word of four letters or more.
std::set<std::string> Facts(std::string_view text) {
    std::set<std::string> facts;
    const std::vector<std::string> tokens = Tokens(text);
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        if (IsNumberToken(tokens[index])) {
            const bool unit = index + 1 < tokens.size() && !IsNumberToken(tokens[index + 1]);
            facts.insert(tokens[index] + (unit ? " " + tokens[index + 1] : std::string()));
        }
    }
    for (const std::string& word : ContentWords(text)) {
        if (!IsDigit(word.front()) && word.size() >= kShortestFactWord) {
            facts.insert(word);
        }
    }
    return facts;
}

// What sets a key apart: its facts found neither in the question nor in any wrong answer. Worth warning of
// when it holds a number with its unit, or at least kFewestFactWords words.
std::set<std::string> DistinctiveFacts(const QuestionTexts& question) {
    std::set<std::string> distinct = Facts(question.answers[question.correct]);
    const auto remove = [&distinct](const std::set<std::string>& others) {
        for (const std::string& fact : others) {
            distinct.erase(fact);
        }
    };
    remove(Facts(question.question));
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        if (index != question.correct) {
            remove(Facts(question.answers[index]));
        }
    }
    const bool number = std::any_of(distinct.begin(), distinct.end(), [](const std::string& fact) {
        return IsNumberToken(fact) && fact.find(' ') != std::string::npos;
    });
    return number || distinct.size() >= kFewestFactWords ? distinct : std::set<std::string>();
}

}  // namespace

// --- The most convergent option ---

// The option sharing the most content words with the other options; a tie counts as its share.
void CountConvergentKey(const QuestionTexts& question, KeyShare& share) {
    std::vector<std::vector<std::string>> words;
    for (const std::string& answer : question.answers) {
        words.push_back(ContentWords(answer));
    }
    std::vector<std::size_t> agreement(words.size(), 0);
    for (std::size_t first = 0; first < words.size(); ++first) {
        for (std::size_t second = 0; second < words.size(); ++second) {
            if (first != second) {
                std::vector<std::string> shared;
                std::set_intersection(words[first].begin(), words[first].end(), words[second].begin(),
                                      words[second].end(), std::back_inserter(shared));
                agreement[first] += shared.size();
            }
        }
    }
    const std::size_t most = *std::max_element(agreement.begin(), agreement.end());
    const auto tied = std::count(agreement.begin(), agreement.end(), most);
    if (agreement[question.correct] == most) {
        share.hits += 1.0 / static_cast<double>(tied);
    }
    share.chance += 1.0 / static_cast<double>(question.answers.size());
    ++share.questions;
}

// --- Numeric keys in the middle ---

// An item whose every option holds exactly one number, all different: its key is in the middle when it is
// neither the smallest nor the largest.
void CountNumericMiddleKey(const QuestionTexts& question, KeyShare& share) {
    std::vector<double> values;
    for (const std::string& answer : question.answers) {
        std::vector<double> numbers;
        for (const std::string& token : Tokens(answer)) {
            if (IsNumberToken(token)) {
                if (const std::optional<double> value = ValueOf(token)) {
                    numbers.push_back(*value);
                }
            }
        }
        if (numbers.size() != 1) {
            return;
        }
        values.push_back(numbers.front());
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() || values.size() < 3) {
        return;
    }
    const double key = values[question.correct];
    share.hits += key != sorted.front() && key != sorted.back() ? 1 : 0;
    share.chance += static_cast<double>(values.size() - 2) / static_cast<double>(values.size());
    ++share.questions;
}

std::vector<AnswerCue> FindSetShareCues(const std::vector<QuestionTexts>& questions) {
    const std::vector<SetKeyShares> measured = MeasureKeyShares(questions);
    std::vector<AnswerCue> cues;
    for (const SetKeyShares& shares : measured) {
        WarnShare(shares.set, shares.convergent, kFewestForShare,
                  "the correct answer is the option sharing the most words with the others", "questions", cues);
    }
    for (const SetKeyShares& shares : measured) {
        WarnShare(shares.set, shares.numericMiddle, kFewestNumericItems,
                  "the correct answer is neither the smallest nor the largest value", "numeric questions", cues);
    }
    return cues;
}

std::vector<AnswerCue> FindStatedKeys(const std::vector<QuestionTexts>& questions) {
    // What each question states as true, in its question and its key (a wrong answer states nothing), and
    // which questions state each fact, so that each key is compared only with the holders of its rarest fact.
    std::vector<std::set<std::string>> stated;
    std::map<std::string, std::vector<std::size_t>> holders;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const QuestionTexts& question = questions[index];
        const bool keyed = question.correct < question.answers.size();
        stated.push_back(Facts(question.question + "\n" + (keyed ? question.answers[question.correct] : "")));
        for (const std::string& fact : stated.back()) {
            holders[fact].push_back(index);
        }
    }
    std::vector<AnswerCue> cues;
    for (std::size_t keyed = 0; keyed < questions.size(); ++keyed) {
        const QuestionTexts& question = questions[keyed];
        if (question.correct >= question.answers.size()) {
            continue;
        }
        const std::set<std::string> distinct = DistinctiveFacts(question);
        if (distinct.empty() || std::any_of(distinct.begin(), distinct.end(), [&holders](const std::string& fact) {
                return holders[fact].size() > kMostCommonFact;
            })) {
            continue;
        }
        const std::string* rarest = &*distinct.begin();
        for (const std::string& fact : distinct) {
            rarest = holders[fact].size() < holders[*rarest].size() ? &fact : rarest;
        }
        for (const std::size_t other : holders[*rarest]) {
            if (other == keyed || !std::includes(stated[other].begin(), stated[other].end(), distinct.begin(),
                                                 distinct.end())) {
                continue;
            }
            std::string named;
            for (const std::string& fact : distinct) {
                named += (named.empty() ? "\"" : ", \"") + fact + "\"";
            }
            cues.push_back({questions[other].set, questions[other].number,
                            "states the key of " + question.set + " question " + std::to_string(question.number) +
                                " (" + named + ")"});
        }
    }
    return cues;
}

}  // namespace virav::tool
