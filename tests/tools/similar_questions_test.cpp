// The questions the near-duplicate search finds alike are exactly those a comparison of every pair finds: on
// the sample bank, and on a bank planted with near copies, with words common enough to be searched by pairs,
// a word in every question and questions too long for keys, and on banks of common words only, at parts of
// their words from 0.1 to 0.6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bank_source.h"
#include "content_words.h"
#include "similar_questions.h"

namespace virav {
namespace {

using WordLists = std::vector<std::vector<std::string>>;

struct AlikePair {
    std::size_t first;
    std::size_t second;
    double shared;
    bool operator==(const AlikePair&) const = default;
};

// Every pair of questions that shares two words or more, with how many it shares and what part of all its
// words.
struct SharingPair {
    AlikePair pair;
    std::size_t words;
};

std::vector<SharingPair> EveryPairCompared(const WordLists& words) {
    std::vector<SharingPair> pairs;
    for (std::size_t first = 0; first < words.size(); ++first) {
        for (std::size_t second = first + 1; second < words.size(); ++second) {
            std::size_t both = 0;
            for (auto left = words[first].begin(), right = words[second].begin();
                 left != words[first].end() && right != words[second].end();) {
                const int order = left->compare(*right);
                both += order == 0 ? 1 : 0;
                left += order <= 0 ? 1 : 0;
                right += order >= 0 ? 1 : 0;
            }
            if (both >= 2) {
                const double all = static_cast<double>(words[first].size() + words[second].size() - both);
                pairs.push_back({{first, second, static_cast<double>(both) / all}, both});
            }
        }
    }
    return pairs;
}

std::vector<AlikePair> Alike(const std::vector<SharingPair>& pairs, tool::Likeness likeness) {
    std::vector<AlikePair> alike;
    for (const SharingPair& pair : pairs) {
        if (pair.words >= likeness.fewestWords && pair.pair.shared >= likeness.part) {
            alike.push_back(pair.pair);
        }
    }
    return alike;
}

std::vector<AlikePair> Searched(const WordLists& words, tool::Likeness likeness) {
    tool::SimilarQuestions search(words, likeness);
    std::vector<AlikePair> pairs;
    for (std::size_t first = 0; first < words.size(); ++first) {
        search.ForEachPartnerAfter(first, [&](std::size_t second, double shared) {
            pairs.push_back({first, second, shared});
            return true;
        });
    }
    return pairs;
}

// The question and key of every question of the sample sources, as the check reads them.
WordLists SampleBankWords() {
    WordLists words;
    for (const tool::SourceSet& set : tool::ReadBankSource(VIRAV_SAMPLE_SOURCE_DIR).sets) {
        for (const tool::SourceQuestion& question : set.questions) {
            const auto key = static_cast<std::size_t>(question.correct[0] - 'a');
            words.push_back(tool::ContentWords(question.question + " " + question.answers.at(key)));
        }
    }
    return words;
}

// 600 questions of made-up words, a few in many questions and most rare, then 1,200 near copies of them with
// some words changed, dropped or added; "every" in all of them; and a few questions of hundreds of words,
// some of them near copies of each other or holding a whole short question.
WordLists PlantedBankWords() {
    std::mt19937 random(11);
    auto word = [&](int vocabulary) {
        const int rank = static_cast<int>(
            std::exp(std::uniform_real_distribution<double>(0, std::log(vocabulary))(random)));
        return "w" + std::to_string(rank);
    };
    auto question = [&](int fewest, int most) {
        std::vector<std::string> words{"every"};
        const int length = std::uniform_int_distribution<int>(fewest, most)(random);
        for (int index = 0; index < length; ++index) {
            words.push_back(word(3'000));
        }
        return words;
    };
    auto listed = [](std::vector<std::string> words) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        return words;
    };
    std::vector<std::vector<std::string>> drafts;
    for (int index = 0; index < 600; ++index) {
        drafts.push_back(question(4, 40));
    }
    for (int copy = 0; copy < 1'200; ++copy) {
        std::vector<std::string> words = drafts[std::uniform_int_distribution<std::size_t>(0, 599)(random)];
        const int changes = std::uniform_int_distribution<int>(0, 12)(random);
        for (int change = 0; change < changes && words.size() > 1; ++change) {
            const auto at = std::uniform_int_distribution<std::size_t>(1, words.size() - 1)(random);
            switch (change % 3) {
                case 0:
                    words[at] = word(3'000);
                    break;
                case 1:
                    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    words.push_back(word(30'000));
                    break;
            }
        }
        drafts.push_back(words);
    }
    for (int index = 0; index < 6; ++index) {
        std::vector<std::string> words = index % 2 == 0 ? question(100, 400) : drafts[drafts.size() - 1];
        if (index % 3 == 2) {
            words.insert(words.end(), drafts[index].begin(), drafts[index].end());
        }
        drafts.push_back(words);
    }
    WordLists words;
    for (std::vector<std::string>& draft : drafts) {
        words.push_back(listed(std::move(draft)));
    }
    return words;
}

// 2,000 questions of 6 to 16 words out of 60, none rare: every pair of words the questions begin with is
// under many questions, and those pairs are split by a third word.
WordLists CommonWordsOnly() {
    std::mt19937 random(5);
    WordLists words;
    for (int index = 0; index < 2'000; ++index) {
        std::vector<std::string> question;
        const int length = std::uniform_int_distribution<int>(6, 16)(random);
        for (int word = 0; word < length; ++word) {
            const int rank =
                static_cast<int>(std::exp(std::uniform_real_distribution<double>(0, std::log(60))(random)));
            question.push_back("c" + std::to_string(rank));
        }
        std::sort(question.begin(), question.end());
        question.erase(std::unique(question.begin(), question.end()), question.end());
        words.push_back(std::move(question));
    }
    return words;
}

// 2,000 questions of 8 to 12 words out of 24, drawn evenly: every pair and triple of words is under many
// questions, so that keys are made four words long and more.
WordLists FewWordsOnly() {
    std::mt19937 random(3);
    std::vector<std::string> vocabulary;
    for (int word = 0; word < 24; ++word) {
        vocabulary.push_back("f" + std::to_string(word));
    }
    WordLists words;
    for (int index = 0; index < 2'000; ++index) {
        std::shuffle(vocabulary.begin(), vocabulary.end(), random);
        const auto length = std::uniform_int_distribution<std::ptrdiff_t>(8, 12)(random);
        std::vector<std::string> question(vocabulary.begin(), vocabulary.begin() + length);
        std::sort(question.begin(), question.end());
        words.push_back(std::move(question));
    }
    return words;
}

TEST(SimilarQuestions, FindExactlyThePairsACompareOfEveryPairFinds) {
    const struct {
        const char* bank;
        WordLists words;
        // The sample bank was reviewed until no pair shared 0.4 of its words; the planted one has pairs at
        // every part.
        double mostPartFound;
    } banks[] = {{"the sample bank", SampleBankWords(), 0.3},
                 {"a planted bank", PlantedBankWords(), 0.6},
                 {"a bank of common words only", CommonWordsOnly(), 0.6},
                 {"a bank of few words", FewWordsOnly(), 0.6}};
    const tool::Likeness likenesses[] = {{0.1, 2}, {0.2, 6}, {0.3, 3}, {0.4, 6}, {0.6, 6}};
    for (const auto& bank : banks) {
        const std::vector<SharingPair> compared = EveryPairCompared(bank.words);
        for (const tool::Likeness likeness : likenesses) {
            SCOPED_TRACE(std::string(bank.bank) + " at " + std::to_string(likeness.part) + ", " +
                         std::to_string(likeness.fewestWords) + " words");
            const std::vector<AlikePair> expected = Alike(compared, likeness);
            EXPECT_EQ(Searched(bank.words, likeness), expected);
            EXPECT_EQ(expected.empty(), likeness.part > bank.mostPartFound);
        }
    }
}

// Each question's partners come in order, and the search stops when told to: what lets the check count a set
// of copies in linear time.
TEST(SimilarQuestions, StopWhereTheCallerStops) {
    WordLists words(50, {"altitude", "elevation", "field", "pressure", "qnh", "zero"});
    tool::SimilarQuestions search(words, {0.4, 6});
    std::vector<std::size_t> met;
    search.ForEachPartnerAfter(10, [&met](std::size_t partner, double shared) {
        EXPECT_EQ(shared, 1.0);
        met.push_back(partner);
        return met.size() < 3;
    });
    EXPECT_EQ(met, (std::vector<std::size_t>{11, 12, 13}));
}

}  // namespace
}  // namespace virav
