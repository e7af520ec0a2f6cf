#include "question_keys.h"

#include <algorithm>
#include <cstddef>

namespace virav::tool {
namespace {

// A key being built: the key it extends and its last word (on the first level the word alone).
struct Pending {
    std::uint64_t key;
    std::uint32_t question;
    std::uint8_t place;  // of the key's last word in the question
};

// What an entry costs (making it, counting it into place, starting its run) against one meeting of two
// questions under a key (reading the met question's entry and bits), as callgrind counted them: about 300
// instructions against 40.
constexpr std::uint64_t kEntryCost = 8;
// A key under no more questions than this is never split: its meetings cost less than the entries it
// would split into.
constexpr std::size_t kMostQuestionsNeverSplit = 2 * kEntryCost + 1;

// The longer keys made and judged at a time.
constexpr std::size_t kMostLongerAtOnce = std::size_t{1} << 20;
// Past this number every key shares it and none is split: a bank would need billions of keys to get there.
constexpr std::uint32_t kLastKey = 0xFFFF'FFFEu;

std::uint64_t Meetings(std::uint64_t questions) {
    return questions < 2 ? 0 : questions * (questions - 1) / 2;
}

class KeyBuilder {
  public:
    KeyBuilder(const std::vector<std::vector<std::uint32_t>>& words, const std::vector<std::uint8_t>& fewest)
        : words_(words), fewest_(fewest) {
        for (const std::vector<std::uint32_t>& list : words_) {
            wordCount_ = std::max<std::size_t>(wordCount_, list.empty() ? 0 : list.back() + std::size_t{1});
        }
    }

    std::vector<QuestionKey> Build() {
        std::vector<Pending> level = FirstWords();
        for (std::uint8_t keyWords = 1; !level.empty(); ++keyWords) {
            level = Split(level, keyWords);
        }
        if (nextKey_ == kLastKey) {
            std::sort(keys_.begin(), keys_.end());  // keys past the last number share it
        }
        // Numbered again without the gaps the split keys left.
        std::uint32_t number = 0;
        std::uint32_t previous = keys_.empty() ? 0 : keys_.front().key;
        for (QuestionKey& key : keys_) {
            number += key.key != previous ? 1 : 0;
            previous = key.key;
            key.key = number;
        }
        return std::move(keys_);
    }

  private:
    struct Run {
        std::size_t begin, end;            // in the level
        std::size_t childBegin, childEnd;  // in the keys one word longer
        std::uint32_t key;
    };

    // The place the `shared`-th shared word can lie at most in a question, counted from 0.
    std::size_t LastPlace(std::uint32_t question, std::size_t shared) const {
        const std::size_t size = words_[question].size();
        return size - std::max<std::size_t>(fewest_[question], shared) + shared - 1;
    }

    // Each word that may be a question's first shared one, sorted by word by counting.
    std::vector<Pending> FirstWords() const {
        std::vector<std::size_t> firstOf(wordCount_ + 1, 0);
        for (std::uint32_t question = 0; question < words_.size(); ++question) {
            if (fewest_[question] == 0) {
                continue;
            }
            for (std::size_t place = 0; place <= LastPlace(question, 1); ++place) {
                ++firstOf[words_[question][place] + std::size_t{1}];
            }
        }
        for (std::size_t word = 1; word < firstOf.size(); ++word) {
            firstOf[word] += firstOf[word - 1];
        }
        std::vector<Pending> level(firstOf.back());
        for (std::uint32_t question = 0; question < words_.size(); ++question) {
            if (fewest_[question] == 0) {
                continue;
            }
            for (std::size_t place = 0; place <= LastPlace(question, 1); ++place) {
                const std::uint32_t word = words_[question][place];
                level[firstOf[word]++] = {word, question, static_cast<std::uint8_t>(place)};
            }
        }
        return level;
    }

    void Emit(const Pending& pending, std::uint32_t key, std::uint8_t keyWords) {
        const auto size = static_cast<std::uint8_t>(words_[pending.question].size());
        keys_.push_back(
            {key, pending.question, size, static_cast<std::uint8_t>(size - 1 - pending.place), keyWords});
    }

    // Gives each key of `level` (keys of `keyWords` words, sorted) its number; keeps those under few
    // questions, and splits the others where that cuts the meetings. Returns the keys one word longer. The
    // longer keys are made and judged a share of the level at a time, which bounds the memory they take.
    std::vector<Pending> Split(const std::vector<Pending>& level, std::uint8_t keyWords) {
        std::vector<Pending> next;
        std::vector<Run> runs;
        std::vector<Pending> longer;
        for (std::size_t begin = 0; begin < level.size();) {
            std::size_t end = begin + 1;
            while (end < level.size() && level[end].key == level[begin].key) {
                ++end;
            }
            Run run{begin, end, longer.size(), longer.size(), nextKey_};
            nextKey_ += nextKey_ < kLastKey ? 1 : 0;
            if (end - begin > kMostQuestionsNeverSplit && run.key < kLastKey &&
                MaySplit(level, run, keyWords)) {
                AddLongerKeys(level, run, keyWords, longer);
            }
            runs.push_back(run);
            begin = end;
            if (longer.size() >= kMostLongerAtOnce || begin == level.size()) {
                SortLongerKeys(longer, runs.front().key, runs.back().key + 1);
                KeepOrSplit(level, runs, longer, keyWords, next);
                runs.clear();
                longer.clear();
            }
        }
        return next;
    }

    // Keeps each key of `runs` or adds its longer keys to `next`.
    void KeepOrSplit(const std::vector<Pending>& level, const std::vector<Run>& runs,
                     const std::vector<Pending>& longer, std::uint8_t keyWords, std::vector<Pending>& next) {
        for (const Run& run : runs) {
            const bool split = run.childEnd > run.childBegin && SplitCuts(level, run, longer, keyWords);
            for (std::size_t place = run.begin; place < run.end; ++place) {
                if (!split || fewest_[level[place].question] <= keyWords) {
                    Emit(level[place], run.key, keyWords);
                }
            }
            if (split) {
                next.insert(next.end(), longer.begin() + static_cast<std::ptrdiff_t>(run.childBegin),
                            longer.begin() + static_cast<std::ptrdiff_t>(run.childEnd));
            }
        }
    }

    // The keys one word longer of the questions under `run`: its key with each word that may be the next
    // shared one.
    void AddLongerKeys(const std::vector<Pending>& level, Run& run, std::uint8_t keyWords,
                       std::vector<Pending>& longer) const {
        for (std::size_t place = run.begin; place < run.end; ++place) {
            const Pending& pending = level[place];
            const std::vector<std::uint32_t>& words = words_[pending.question];
            const std::size_t last = LastPlace(pending.question, keyWords + 1u);
            for (std::size_t next = pending.place + 1u; next <= last; ++next) {
                longer.push_back({(std::uint64_t{run.key} << 32) | words[next], pending.question,
                                  static_cast<std::uint8_t>(next)});
            }
        }
        run.childEnd = longer.size();
    }

    // Sorts the keys one word longer, made key by key in the order of the questions under each, by counting:
    // by their last word, then by the key they extend, each pass keeping the order of the one before.
    void SortLongerKeys(std::vector<Pending>& longer, std::uint32_t firstKey, std::uint32_t endKey) const {
        if (longer.empty()) {
            return;
        }
        std::vector<Pending> byWord(longer.size());
        std::vector<std::size_t> firstOf(wordCount_ + 1, 0);
        for (const Pending& pending : longer) {
            ++firstOf[(pending.key & 0xFFFF'FFFFu) + 1];
        }
        for (std::size_t word = 1; word < firstOf.size(); ++word) {
            firstOf[word] += firstOf[word - 1];
        }
        for (const Pending& pending : longer) {
            byWord[firstOf[pending.key & 0xFFFF'FFFFu]++] = pending;
        }
        firstOf.assign(std::size_t{endKey - firstKey} + 1, 0);
        for (const Pending& pending : byWord) {
            ++firstOf[(pending.key >> 32) - firstKey + 1];
        }
        for (std::size_t key = 1; key < firstOf.size(); ++key) {
            firstOf[key] += firstOf[key - 1];
        }
        for (const Pending& pending : byWord) {
            longer[firstOf[(pending.key >> 32) - firstKey]++] = pending;
        }
    }

    // The meetings and entries of the questions that would keep the key if it were split.
    std::uint64_t KeptCost(const std::vector<Pending>& level, const Run& run, std::uint8_t keyWords) const {
        std::uint64_t kept = 0;
        for (std::size_t place = run.begin; place < run.end; ++place) {
            kept += fewest_[level[place].question] <= keyWords ? 1 : 0;
        }
        return Meetings(kept) + kEntryCost * kept;
    }

    // Whether splitting the key could cut the cost at all, judged by the entries alone before any is made:
    // a key under a few dozen questions with many words that may follow is not worth them.
    bool MaySplit(const std::vector<Pending>& level, const Run& run, std::uint8_t keyWords) const {
        std::uint64_t longer = 0;
        for (std::size_t place = run.begin; place < run.end; ++place) {
            longer += LastPlace(level[place].question, keyWords + 1u) - level[place].place;
        }
        const std::uint64_t questions = run.end - run.begin;
        return KeptCost(level, run, keyWords) + kEntryCost * longer <
               Meetings(questions) + kEntryCost * questions;
    }

    // Whether the meetings and entries under the longer keys, with those of the questions that keep the key,
    // cost less than those under the key.
    bool SplitCuts(const std::vector<Pending>& level, const Run& run, const std::vector<Pending>& longer,
                   std::uint8_t keyWords) const {
        std::uint64_t splitCost =
            KeptCost(level, run, keyWords) + kEntryCost * (run.childEnd - run.childBegin);
        for (std::size_t begin = run.childBegin; begin < run.childEnd;) {
            std::size_t end = begin + 1;
            while (end < run.childEnd && longer[end].key == longer[begin].key) {
                ++end;
            }
            splitCost += Meetings(end - begin);
            begin = end;
        }
        const std::uint64_t questions = run.end - run.begin;
        return splitCost < Meetings(questions) + kEntryCost * questions;
    }

    const std::vector<std::vector<std::uint32_t>>& words_;
    const std::vector<std::uint8_t>& fewest_;
    std::size_t wordCount_ = 0;
    std::vector<QuestionKey> keys_;
    std::uint32_t nextKey_ = 0;
};

}  // namespace

std::vector<QuestionKey> KeysOfQuestions(const std::vector<std::vector<std::uint32_t>>& words,
                                         const std::vector<std::uint8_t>& fewestShared) {
    return KeyBuilder(words, fewestShared).Build();
}

}  // namespace virav::tool
