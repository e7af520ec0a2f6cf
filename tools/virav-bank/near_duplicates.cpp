#include <algorithm>
#include <cstdio>
#include <iterator>

#include "answer_cues.h"
#include "content_words.h"

namespace virav::tool {
namespace {

// Two questions whose question and key share at least this part of their content words (shared words over
// all the words of both) ask the same thing. Measured on the sample bank before its review: of its 33,670
// pairs, 99.9 % shared less than 0.3; the five pairs the review found asking the same thing across
// Meteorology and Navigation shared 0.43 to 0.70, and the closest distinct problems (one rule for two cases,
// as the minimum heights over towns and over open country) 0.44 to 0.47. So 0.4 catches every pair found and
// also those close cousins, which a test should not draw together either: one answers the other. After the
// review the closest pair shares 0.39.
constexpr double kMostSharedPart = 0.4;
// Short questions share a large part of very few words ("In which class of airspace..."); below this many
// shared words a high part says nothing.
constexpr std::size_t kFewestSharedWords = 6;

// The shared part of two sorted word lists, 0 when they share fewer than kFewestSharedWords.
double SharedPart(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    std::vector<std::string> shared;
    std::set_intersection(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(shared));
    if (shared.size() < kFewestSharedWords) {
        return 0;
    }
    const std::size_t all = left.size() + right.size() - shared.size();
    return static_cast<double>(shared.size()) / static_cast<double>(all);
}

}  // namespace

std::vector<AnswerCue> FindNearDuplicates(const std::vector<QuestionTexts>& questions) {
    std::vector<std::vector<std::string>> words;
    words.reserve(questions.size());
    for (const QuestionTexts& question : questions) {
        const std::string key =
            question.correct < question.answers.size() ? question.answers[question.correct] : "";
        words.push_back(ContentWords(question.question + " " + key));
    }
    // Every pair is compared: about 34,000 pairs of some 20 words each for a bank of 260 questions, a few
    // milliseconds, growing with the square of the bank.
    std::vector<AnswerCue> cues;
    for (std::size_t first = 0; first < questions.size(); ++first) {
        for (std::size_t second = first + 1; second < questions.size(); ++second) {
            const double shared = SharedPart(words[first], words[second]);
            if (shared < kMostSharedPart) {
                continue;
            }
            char percent[16];
            std::snprintf(percent, sizeof percent, "%.0f %%", 100 * shared);
            const QuestionTexts& other = questions[second];
            cues.push_back({questions[first].set, questions[first].number,
                            "asks nearly what " + other.set + " question " + std::to_string(other.number) +
                                " asks: their question and correct answer share " + percent +
                                " of their words"});
        }
    }
    return cues;
}

}  // namespace virav::tool
