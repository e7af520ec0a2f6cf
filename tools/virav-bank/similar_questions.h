#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// Words are numbered rarest first, so a pair that shares enough words shares its first two shared words among
// the first words of both lists (the prefix: a list of n words that must share k has its first shared word
// among its first n - k + 1 and its second among its first n - k + 2). A rare word of the prefix is a key of
// its own: few questions hold it, so the questions met through it stay few however large the bank. A common
// word is never a key alone, since the questions holding it grow with the bank; two common words of the
// prefix together are, and two questions whose first shared word is common share that key. So each question
// meets a bounded number of others, and only those are compared in full. A pair under many questions is
// split by the third shared word where that shortens its lists.
//
// Questions longer than kLongestKeyed words would have too many pairs of words; they are compared directly
// with the questions long enough to be alike to them, which a bank holds few of.
class SimilarQuestions {
  public:
    // `words` holds the words of each question, each word once.
    SimilarQuestions(const std::vector<std::vector<std::string>>& words, Likeness likeness);

    // Calls `take(partner, sharedPart)` for each question after `question` alike to it, in the order of the
    // questions, until `take` returns false.
    void ForEachPartnerAfter(std::size_t question, const std::function<bool(std::size_t, double)>& take);

    // More words than this and a question is compared directly.
    static constexpr std::size_t kLongestKeyed = 64;
    // A word in more questions than this is common.
    static constexpr std::size_t kMostQuestionsOfARareWord = 30;
    // A pair of words under more questions than this is split by a third word where that shortens its lists.
    static constexpr std::size_t kLongestPairRun = 64;
    // Triples mark their pair by the top bit of a word number: only banks of fewer words split their pairs.
    static constexpr std::size_t kMostWordsToSplit = 0x7FFF'FFFF;

  private:
    // Which of 256 buckets a question's words fall in: each word in one bucket, fixed by its number. A
    // question whose words fall where another has none cannot share them, which rules out most pairs before
    // their words are compared.
    struct Buckets {
        std::uint64_t once[4];   // a bucket holding a word
        std::uint64_t twice[4];  // a bucket holding two or more
    };

    struct Entry {
        std::uint64_t key;
        std::uint32_t question;
        // Of a keyed question: its words, the words after the key's last word, and the key's words. Two
        // questions whose first shared words make the key share at most the key and the fewer words after
        // it; a key that is not their first shared words is one they need not be met by.
        std::uint8_t size;
        std::uint8_t after;
        std::uint8_t keyWords;  // none for the groups of long questions

        bool operator<(const Entry& other) const;  // by key, then question
    };

    std::size_t FewestSharedWith(std::size_t size) const;
    std::size_t FewestSharedBy(std::size_t left, std::size_t right) const;
    std::size_t MostShared(std::size_t left, std::size_t right) const;
    double SharedPart(std::size_t left, std::size_t right) const;
    Entry KeyEntry(std::uint64_t key, std::uint32_t question, std::size_t place, std::uint8_t keyWords) const;
    void AddKeys(std::uint32_t question, std::uint32_t firstCommon);
    void SortEntries();
    void SplitLongPairs();
    void IndexEntries(std::size_t questions);
    void StartRun(std::uint64_t key, std::size_t question);

    Likeness likeness_;
    std::vector<std::vector<std::uint32_t>> words_;  // each list sorted, rarest first
    std::vector<Buckets> buckets_;
    std::vector<Entry> entries_;               // the keys of every question, sorted by key, then question
    std::vector<std::uint32_t> firstEntryOf_;  // by question, into entryPlaces_; one more at the end
    std::vector<std::uint32_t> entryPlaces_;   // the places in entries_ of each question's keys
    std::vector<std::pair<std::uint32_t, std::uint32_t>> heap_;  // (question, run) of the runs being merged
    struct Run {
        std::size_t next;    // the next place in entries_
        std::uint8_t after;  // the words after the key's last word in the question whose run it is
    };
    std::vector<Run> runs_;
};

}  // namespace virav::tool
