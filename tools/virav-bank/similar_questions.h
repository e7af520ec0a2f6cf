#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numbered_words.h"
#include "question_keys.h"

namespace virav::tool {

// When two questions are alike: their word lists share at least `part` of all their words (the shared words
// over the words of both) and at least `fewestWords` words, which must be two or more.
struct Likeness {
    double part = 0;
    std::size_t fewestWords = 2;
};

// The questions alike by a Likeness, found without comparing every pair, and exactly those a comparison of
// every pair would find.
//
// Words are numbered rarest first, so two questions that share enough words share their first few shared
// words among the first words of both lists. Those first shared words make a key both questions have (see
// KeysOfQuestions): a key of rare words is under few questions however large the bank, and a key of common
// words is made longer until it is. So each question meets few others, and only those are compared in full.
//
// Questions longer than kLongestKeyed words would have too many keys; they are compared directly with the
// questions long enough to be alike to them, which a bank holds few of.
class SimilarQuestions {
  public:
    // `words` holds the words of each question, each word once.
    SimilarQuestions(const std::vector<std::vector<std::string>>& words, Likeness likeness);

    // Calls `take(partner, sharedPart)` for each question after `question` alike to it, in the order of the
    // questions, until `take` returns false.
    void ForEachPartnerAfter(std::size_t question, const std::function<bool(std::size_t, double)>& take);

    // More words than this and a question is compared directly.
    static constexpr std::size_t kLongestKeyed = 64;

  private:
    // The questions after one under one of its keys: places in entries_, and the words after the key's last
    // word in the question itself.
    struct Run {
        std::size_t next;
        std::size_t end;
        std::uint8_t after;
        bool keyed;  // false for the groups of questions compared directly
    };

    std::size_t FewestSharedWith(std::size_t size) const;
    std::size_t FewestSharedBy(std::size_t left, std::size_t right) const;
    std::size_t Needed(std::size_t size, std::uint8_t after, const QuestionKey& met) const;
    void AddKeys();
    void IndexEntries();
    void AddRun(std::uint32_t key, std::size_t question, std::uint8_t after);
    void Gathered(std::size_t question, const std::function<bool(std::size_t, double)>& take);
    void Merged(std::size_t question, const std::function<bool(std::size_t, double)>& take);
    bool Offer(std::size_t question, std::size_t other, const std::function<bool(std::size_t, double)>& take);

    Likeness likeness_;
    NumberedWords words_;
    std::vector<std::uint8_t> fewestSharedBy_;  // by the sizes of two keyed questions
    std::vector<QuestionKey> entries_;          // the keys of every question, sorted by key, then question
    std::vector<std::uint32_t> firstOfKey_;     // by key, into entries_; one more at the end
    std::vector<std::uint32_t> firstEntryOf_;   // by question, into entryPlaces_; one more at the end
    std::vector<std::uint32_t> entryPlaces_;    // the places in entries_ of each question's keys
    std::uint32_t longQuestions_ = 0;           // the keys of the two groups of questions compared directly
    std::uint32_t mayMatchLongQuestions_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> gathered_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> heap_;  // (question, run) of the runs being merged
};

}  // namespace virav::tool
