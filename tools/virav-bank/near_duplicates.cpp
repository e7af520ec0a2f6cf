#include <cstdio>
#include <map>

#include "answer_cues.h"
#include "content_words.h"
#include "similar_questions.h"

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
// A set written from one template can pair every question with every other: millions of lines that say one
// thing. The first pairs of a set are listed and the rest counted.
constexpr std::size_t kMostListedPairs = 20;

std::string Percent(double shared) {
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.0f %%", 100 * shared);
    return percent;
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
    SimilarQuestions search(words, {kMostSharedPart, kFewestSharedWords});

    struct SetCount {
        std::size_t listed = 0;
        std::size_t unlisted = 0;  // questions with a partner not listed
    };
    std::map<std::string, SetCount> counts;
    std::vector<AnswerCue> cues;
    for (std::size_t first = 0; first < questions.size(); ++first) {
        SetCount& count = counts[questions[first].set];
        if (count.listed == kMostListedPairs) {
            // Past the listed pairs only whether a partner follows counts: the first one ends the search, so
            // that a set of copies grows linearly.
            bool hasPartner = false;
            search.ForEachPartnerAfter(first, [&hasPartner](std::size_t, double) {
                hasPartner = true;
                return false;
            });
            count.unlisted += hasPartner ? 1 : 0;
            continue;
        }
        search.ForEachPartnerAfter(first, [&](std::size_t second, double shared) {
            if (count.listed == kMostListedPairs) {
                ++count.unlisted;
                return false;
            }
            ++count.listed;
            const QuestionTexts& other = questions[second];
            cues.push_back({questions[first].set, questions[first].number,
                            "asks nearly what " + other.set + " question " + std::to_string(other.number) +
                                " asks: their question and correct answer share " + Percent(shared) +
                                " of their words"});
            return true;
        });
    }
    for (const auto& [set, count] : counts) {
        if (count.unlisted != 0) {
            cues.push_back({set, 0,
                            std::to_string(count.unlisted) +
                                (count.unlisted == 1 ? " more question asks" : " more questions ask") +
                                " nearly what another asks; only the first " +
                                std::to_string(kMostListedPairs) + " such pairs of the set are listed"});
        }
    }
    return cues;
}

}  // namespace virav::tool
