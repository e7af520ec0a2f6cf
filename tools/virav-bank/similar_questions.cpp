#include "similar_questions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace virav::tool {
namespace {

// A question whose runs hold no more questions than this gathers them and sorts them; past it they are
// merged, which costs more for each question met but stops at the first partner wanted (a set of copies,
// whose questions all meet each other, stays linear so).
constexpr std::size_t kMostToGather = 1024;

Likeness Checked(Likeness likeness) {
    if (likeness.fewestWords < 2 || !(likeness.part > 0 && likeness.part <= 1)) {
        throw std::invalid_argument("questions are alike by a part above 0 of two words or more");
    }
    return likeness;
}

}  // namespace

SimilarQuestions::SimilarQuestions(const std::vector<std::vector<std::string>>& words, Likeness likeness)
    : likeness_(Checked(likeness)), words_(words) {
    for (std::size_t left = 0; left <= kLongestKeyed; ++left) {
        for (std::size_t right = 0; right <= kLongestKeyed; ++right) {
            fewestSharedBy_.push_back(
                static_cast<std::uint8_t>(std::min<std::size_t>(FewestSharedBy(left, right), 255)));
        }
    }
    AddKeys();
    IndexEntries();
}

// The fewest words a question of `size` words shares with any question alike to it: at least the part of the
// larger list, so at least the part of its own. Rounded down a little, so that a rounding error can only
// widen the search.
std::size_t SimilarQuestions::FewestSharedWith(std::size_t size) const {
    const auto part = static_cast<std::size_t>(std::ceil(likeness_.part * static_cast<double>(size) - 1e-9));
    return std::max(likeness_.fewestWords, part);
}

// The fewest words two questions of these sizes share if they are alike: shared / (left + right - shared)
// reaches the part from shared >= part / (1 + part) x (left + right) on.
std::size_t SimilarQuestions::FewestSharedBy(std::size_t left, std::size_t right) const {
    const double both = static_cast<double>(left + right);
    const auto part =
        static_cast<std::size_t>(std::ceil(likeness_.part / (1 + likeness_.part) * both - 1e-9));
    return std::max(likeness_.fewestWords, part);
}

// The words a question of `size` words, under a key with `after` words after its last one, must share with
// the question of `met` to be alike to it, or 0 if the key already shows it cannot: two keyed questions met
// under a key that is their first shared words share at most the key and the fewer words after it, and under
// a key that is not, they are met again under the one that is. The groups of questions compared directly
// have no key to judge by.
std::size_t SimilarQuestions::Needed(std::size_t size, std::uint8_t after, const QuestionKey& met) const {
    if (met.keyWords == 0) {
        return FewestSharedBy(size, words_.Size(met.question));
    }
    const std::size_t needed = fewestSharedBy_[size * (kLongestKeyed + 1) + met.size];
    return std::size_t{met.keyWords} + std::min(after, met.after) >= needed ? needed : 0;
}

// Questions of at most kLongestKeyed words are found by their keys; longer ones are compared directly with
// those long enough to be alike to them, which follow the keys in two groups of their own.
void SimilarQuestions::AddKeys() {
    const std::vector<std::vector<std::uint32_t>>& lists = words_.Lists();
    std::vector<std::uint8_t> fewestShared(lists.size(), 0);
    std::vector<std::uint32_t> longQuestions;
    std::vector<std::uint32_t> mayMatchLongQuestions;
    for (std::uint32_t question = 0; question < lists.size(); ++question) {
        const std::size_t size = lists[question].size();
        const std::size_t fewest = FewestSharedWith(size);
        if (size < fewest) {
            continue;  // too few words to be alike to anything
        }
        if (size > kLongestKeyed) {
            longQuestions.push_back(question);
            continue;
        }
        fewestShared[question] = static_cast<std::uint8_t>(fewest);
        if (size >= FewestSharedWith(kLongestKeyed + 1)) {
            mayMatchLongQuestions.push_back(question);
        }
    }
    entries_ = KeysOfQuestions(lists, fewestShared);
    mayMatchLongQuestions_ = entries_.empty() ? 0 : entries_.back().key + 1;
    longQuestions_ = mayMatchLongQuestions_ + 1;
    for (const std::uint32_t question : mayMatchLongQuestions) {
        entries_.push_back({mayMatchLongQuestions_, question, 0, 0, 0});
    }
    for (const std::uint32_t question : longQuestions) {
        entries_.push_back({longQuestions_, question, 0, 0, 0});
    }
}

void SimilarQuestions::IndexEntries() {
    firstOfKey_.assign(std::size_t{longQuestions_} + 2, 0);
    firstEntryOf_.assign(words_.Lists().size() + 1, 0);
    for (const QuestionKey& entry : entries_) {
        ++firstOfKey_[entry.key + 1];
        ++firstEntryOf_[entry.question + 1];
    }
    for (std::size_t key = 1; key < firstOfKey_.size(); ++key) {
        firstOfKey_[key] += firstOfKey_[key - 1];
    }
    for (std::size_t question = 1; question < firstEntryOf_.size(); ++question) {
        firstEntryOf_[question] += firstEntryOf_[question - 1];
    }
    entryPlaces_.resize(entries_.size());
    std::vector<std::uint32_t> filled(firstEntryOf_.begin(), firstEntryOf_.end() - 1);
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        entryPlaces_[filled[entries_[place].question]++] = static_cast<std::uint32_t>(place);
    }
}

// Adds the run of the questions after `question` under `key`.
void SimilarQuestions::AddRun(std::uint32_t key, std::size_t question, std::uint8_t after) {
    const auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(firstOfKey_[key]);
    const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(firstOfKey_[key + 1]);
    const auto first =
        std::upper_bound(begin, end, QuestionKey{key, static_cast<std::uint32_t>(question), 0, 0, 0});
    if (first != end) {
        runs_.push_back(
            {static_cast<std::size_t>(first - entries_.begin()), firstOfKey_[key + 1], after, false});
    }
}

void SimilarQuestions::ForEachPartnerAfter(std::size_t question,
                                           const std::function<bool(std::size_t, double)>& take) {
    runs_.clear();
    std::size_t questionsMet = 0;
    for (std::uint32_t index = firstEntryOf_[question]; index < firstEntryOf_[question + 1]; ++index) {
        const QuestionKey& entry = entries_[entryPlaces_[index]];
        if (entry.key == longQuestions_) {
            AddRun(longQuestions_, question, 0);
            AddRun(mayMatchLongQuestions_, question, 0);
        } else if (entry.key == mayMatchLongQuestions_) {
            AddRun(longQuestions_, question, 0);
        } else if (entryPlaces_[index] + std::size_t{1} < firstOfKey_[entry.key + 1]) {
            runs_.push_back(
                {entryPlaces_[index] + std::size_t{1}, firstOfKey_[entry.key + 1], entry.after, true});
        }
    }
    for (const Run& run : runs_) {
        questionsMet += run.end - run.next;
    }
    if (questionsMet <= kMostToGather) {
        Gathered(question, take);
    } else {
        Merged(question, take);
    }
}

// Compares a question met; false when `take` wants no more.
bool SimilarQuestions::Offer(std::size_t question, std::size_t other,
                             const std::function<bool(std::size_t, double)>& take) {
    const std::size_t size = words_.Size(question);
    const std::size_t otherSize = words_.Size(other);
    const std::size_t shared = words_.Shared(question, other, FewestSharedBy(size, otherSize));
    if (shared == 0) {
        return true;
    }
    const double part = static_cast<double>(shared) / static_cast<double>(size + otherSize - shared);
    return part < likeness_.part || take(other, part);
}

// The questions met, gathered from every run and sorted, each compared once. Most are ruled out on the
// way, by their keys and bits alone.
void SimilarQuestions::Gathered(std::size_t question, const std::function<bool(std::size_t, double)>& take) {
    const std::size_t size = words_.Size(question);
    const std::uint64_t bits = words_.Bits(question);
    gathered_.clear();
    for (const Run& run : runs_) {
        if (!run.keyed) {
            for (std::size_t place = run.next; place < run.end; ++place) {
                const std::uint32_t other = entries_[place].question;
                if (NumberedWords::MayShare(bits, size, words_.Bits(other), words_.Size(other),
                                            FewestSharedBy(size, words_.Size(other)))) {
                    gathered_.push_back(other);
                }
            }
            continue;
        }
        const std::uint8_t* neededWith = &fewestSharedBy_[size * (kLongestKeyed + 1)];
        for (std::size_t place = run.next; place < run.end; ++place) {
            const QuestionKey& met = entries_[place];
            const std::size_t needed = neededWith[met.size];
            if (met.keyWords + std::min(run.after, met.after) >= needed &&
                NumberedWords::MayShare(bits, size, words_.Bits(met.question), met.size, needed)) {
                gathered_.push_back(met.question);
            }
        }
    }
    std::sort(gathered_.begin(), gathered_.end());
    gathered_.erase(std::unique(gathered_.begin(), gathered_.end()), gathered_.end());
    for (const std::uint32_t other : gathered_) {
        if (!Offer(question, other, take)) {
            return;
        }
    }
}

// The runs merged in the order of the questions, each question met once however many keys it shares.
void SimilarQuestions::Merged(std::size_t question, const std::function<bool(std::size_t, double)>& take) {
    const std::size_t size = words_.Size(question);
    heap_.clear();
    for (std::uint32_t run = 0; run < runs_.size(); ++run) {
        heap_.emplace_back(entries_[runs_[run].next].question, run);
    }
    const auto later = std::greater<std::pair<std::uint32_t, std::uint32_t>>();
    std::make_heap(heap_.begin(), heap_.end(), later);
    std::size_t last = question;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const auto [other, run] = heap_.back();
        const bool mayShareEnough = Needed(size, runs_[run].after, entries_[runs_[run].next]) != 0;
        if (++runs_[run].next < runs_[run].end) {
            heap_.back().first = entries_[runs_[run].next].question;
            std::push_heap(heap_.begin(), heap_.end(), later);
        } else {
            heap_.pop_back();
        }
        if (other == last || !mayShareEnough) {
            continue;
        }
        last = other;
        if (!Offer(question, other, take)) {
            return;
        }
    }
}

}  // namespace virav::tool
