#include "similar_questions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace virav::tool {
namespace {

// Keys: a rare word w is (w, 0), two common words a < b are (a, b + 1). Two groups no word list makes: the
// long questions, and the keyed questions long enough to be alike to one of them.
constexpr std::uint64_t kLongQuestions = ~std::uint64_t{0};
constexpr std::uint64_t kMayMatchLongQuestions = ~std::uint64_t{0} - 1;

std::uint64_t WordKey(std::uint32_t word) {
    return std::uint64_t{word} << 32;
}

std::uint64_t PairKey(std::uint32_t first, std::uint32_t second) {
    return (std::uint64_t{first} << 32) | (std::uint64_t{second} + 1);
}

// A long pair split by a third word: the pair's number among the long pairs, marked by the top bit, which no
// word number reaches (see kMostWordsToSplit).
std::uint64_t TripleKey(std::uint32_t longPair, std::uint32_t third) {
    return (std::uint64_t{longPair | 0x8000'0000u} << 32) | (std::uint64_t{third} + 1);
}

// The words of every question as numbers, rarest first (fewest questions hold them; ties by the word, so that
// the numbering, and with it the work, is the same on every machine), each list sorted. Also returns the
// first number of a common word.
std::uint32_t NumberWordsRarestFirst(const std::vector<std::vector<std::string>>& words,
                                     std::vector<std::vector<std::uint32_t>>& numbered) {
    std::unordered_map<std::string_view, std::size_t> questionsWith;
    for (const auto& list : words) {
        for (const std::string& word : list) {
            ++questionsWith[word];
        }
    }
    std::vector<std::pair<std::size_t, std::string_view>> order;
    order.reserve(questionsWith.size());
    for (const auto& [word, count] : questionsWith) {
        order.emplace_back(count, word);
    }
    std::sort(order.begin(), order.end());
    std::unordered_map<std::string_view, std::uint32_t> ids;
    ids.reserve(order.size());
    std::uint32_t firstCommon = static_cast<std::uint32_t>(order.size());
    for (std::size_t id = 0; id < order.size(); ++id) {
        ids.emplace(order[id].second, static_cast<std::uint32_t>(id));
        if (order[id].first > SimilarQuestions::kMostQuestionsOfARareWord && firstCommon == order.size()) {
            firstCommon = static_cast<std::uint32_t>(id);
        }
    }
    numbered.reserve(words.size());
    for (const auto& list : words) {
        std::vector<std::uint32_t> idList;
        idList.reserve(list.size());
        for (const std::string& word : list) {
            idList.push_back(ids.at(word));
        }
        std::sort(idList.begin(), idList.end());
        numbered.push_back(std::move(idList));
    }
    return firstCommon;
}

}  // namespace

// An entry of a keyed question: where the key's last word lies in it tells how many words it can share
// beyond the key.
SimilarQuestions::Entry SimilarQuestions::KeyEntry(std::uint64_t key, std::uint32_t question,
                                                   std::size_t place, std::uint8_t keyWords) const {
    const std::size_t size = words_[question].size();
    return {key, question, static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size - 1 - place),
            keyWords};
}

namespace {

std::size_t Bucket(std::uint32_t word) {
    return (word * std::uint32_t{2654435761u}) >> 24;
}

}  // namespace

SimilarQuestions::SimilarQuestions(const std::vector<std::vector<std::string>>& words, Likeness likeness)
    : likeness_(likeness) {
    if (likeness_.fewestWords < 2 || !(likeness_.part > 0 && likeness_.part <= 1)) {
        throw std::invalid_argument("questions are alike by a part above 0 of two words or more");
    }
    const std::uint32_t firstCommon = NumberWordsRarestFirst(words, words_);
    buckets_.resize(words_.size());
    for (std::size_t question = 0; question < words_.size(); ++question) {
        Buckets& buckets = buckets_[question];
        buckets = {};
        for (const std::uint32_t word : words_[question]) {
            const std::size_t bucket = Bucket(word);
            const std::uint64_t bit = std::uint64_t{1} << (bucket % 64);
            if ((buckets.once[bucket / 64] & bit) != 0) {
                buckets.twice[bucket / 64] |= bit;
            }
            buckets.once[bucket / 64] |= bit;
        }
    }
    for (std::size_t question = 0; question < words_.size(); ++question) {
        AddKeys(static_cast<std::uint32_t>(question), firstCommon);
    }
    SortEntries();
    SplitLongPairs();
    IndexEntries(words_.size());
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

// The most words two questions can share: a word of one in a bucket where the other has none is not shared.
// Buckets of three words or more count as two, which can only raise the bound.
std::size_t SimilarQuestions::MostShared(std::size_t left, std::size_t right) const {
    auto most = [](const Buckets& from, std::size_t size, const Buckets& against) {
        std::size_t missing = 0;
        for (int part = 0; part < 4; ++part) {
            missing += static_cast<std::size_t>(std::popcount(from.once[part] & ~against.once[part]) +
                                                std::popcount(from.twice[part] & ~against.once[part]));
        }
        return size - missing;
    };
    return std::min(most(buckets_[left], words_[left].size(), buckets_[right]),
                    most(buckets_[right], words_[right].size(), buckets_[left]));
}

// The shared part of two questions' words, or 0 as soon as they cannot share enough.
double SimilarQuestions::SharedPart(std::size_t leftQuestion, std::size_t rightQuestion) const {
    const std::vector<std::uint32_t>& left = words_[leftQuestion];
    const std::vector<std::uint32_t>& right = words_[rightQuestion];
    const std::size_t needed = FewestSharedBy(left.size(), right.size());
    if (needed > std::min(left.size(), right.size()) || needed > MostShared(leftQuestion, rightQuestion)) {
        return 0;
    }
    std::size_t shared = 0;
    for (auto l = left.begin(), r = right.begin(); l != left.end() && r != right.end();) {
        const auto mostLeft = static_cast<std::size_t>(std::min(left.end() - l, right.end() - r));
        if (shared + mostLeft < needed) {
            return 0;
        }
        if (*l < *r) {
            ++l;
        } else if (*r < *l) {
            ++r;
        } else {
            ++shared;
            ++l;
            ++r;
        }
    }
    if (shared < needed) {
        return 0;
    }
    const std::size_t all = left.size() + right.size() - shared;
    return static_cast<double>(shared) / static_cast<double>(all);
}

void SimilarQuestions::AddKeys(std::uint32_t question, std::uint32_t firstCommon) {
    const std::vector<std::uint32_t>& words = words_[question];
    const std::size_t size = words.size();
    const std::size_t fewest = FewestSharedWith(size);
    if (size < fewest) {
        return;  // too few words to be alike to anything
    }
    if (size > kLongestKeyed) {
        entries_.push_back({kLongQuestions, question, 0, 0, 0});
        return;
    }
    if (size >= FewestSharedWith(kLongestKeyed + 1)) {
        entries_.push_back({kMayMatchLongQuestions, question, 0, 0, 0});
    }
    // The first shared word lies at or before `lastFirst`, the second at or before the place after it.
    const std::size_t lastFirst = size - fewest;
    for (std::size_t first = 0; first <= lastFirst; ++first) {
        if (words[first] < firstCommon) {
            entries_.push_back(KeyEntry(WordKey(words[first]), question, first, 1));
            continue;
        }
        for (std::size_t second = first + 1; second <= lastFirst + 1; ++second) {
            entries_.push_back(KeyEntry(PairKey(words[first], words[second]), question, second, 2));
        }
    }
}

bool SimilarQuestions::Entry::operator<(const Entry& other) const {
    return key != other.key ? key < other.key : question < other.question;
}

void SimilarQuestions::SortEntries() {
    std::sort(entries_.begin(), entries_.end());
}

// The questions under a pair of fairly common words grow with the bank, and each walks those after it: the
// work under a pair grows as the square of its questions. A long pair is replaced by the pair with each word
// that may be the third shared one, where that shortens the lists enough (copies of one question share every
// word, and splitting their pairs would only multiply the keys).
void SimilarQuestions::SplitLongPairs() {
    for (const std::vector<std::uint32_t>& words : words_) {
        if (!words.empty() && words.back() >= kMostWordsToSplit) {
            return;
        }
    }
    std::vector<std::uint64_t> longPairs;
    for (std::size_t place = 0; place < entries_.size();) {
        std::size_t end = place + 1;
        while (end < entries_.size() && entries_[end].key == entries_[place].key) {
            ++end;
        }
        const std::uint64_t key = entries_[place].key;
        const bool pair = (key & 0xFFFF'FFFFu) != 0 && key < kMayMatchLongQuestions;
        if (pair && end - place > kLongestPairRun) {
            longPairs.push_back(key);
        }
        place = end;
    }
    if (longPairs.empty() || longPairs.size() >= kMostWordsToSplit) {
        return;
    }
    // Every triple the questions under long pairs would have: the first two shared words are the pair, and a
    // list of n words that must share k has the third among its first n - k + 3.
    std::vector<Entry> triples;
    for (const Entry& entry : entries_) {
        const auto longPair = std::lower_bound(longPairs.begin(), longPairs.end(), entry.key);
        if (longPair == longPairs.end() || *longPair != entry.key) {
            continue;
        }
        const std::vector<std::uint32_t>& words = words_[entry.question];
        const auto second = static_cast<std::size_t>(
            std::lower_bound(words.begin(), words.end(),
                             static_cast<std::uint32_t>(entry.key & 0xFFFF'FFFFu) - 1) -
            words.begin());
        const std::size_t size = words.size();
        const std::size_t lastThird = size - std::max<std::size_t>(FewestSharedWith(size), 3) + 2;
        for (std::size_t third = second + 1; third <= lastThird; ++third) {
            triples.push_back(
                KeyEntry(TripleKey(static_cast<std::uint32_t>(longPair - longPairs.begin()), words[third]),
                         entry.question, third, 3));
        }
    }
    std::sort(triples.begin(), triples.end());
    // A pair is split when the walks under its triples come to less than half the walk under it: the walk
    // under a list grows as its square.
    std::vector<std::uint64_t> walkUnder(longPairs.size(), 0);
    for (std::size_t place = 0; place < triples.size();) {
        std::size_t end = place + 1;
        while (end < triples.size() && triples[end].key == triples[place].key) {
            ++end;
        }
        const std::uint64_t run = end - place;
        walkUnder[(triples[place].key >> 32) & 0x7FFF'FFFFu] += run * run;
        place = end;
    }
    std::vector<bool> split(longPairs.size(), false);
    std::size_t place = 0;
    for (std::size_t pair = 0; pair < longPairs.size(); ++pair) {
        place =
            static_cast<std::size_t>(std::lower_bound(entries_.begin() + static_cast<std::ptrdiff_t>(place),
                                                      entries_.end(), Entry{longPairs[pair], 0, 0, 0, 0}) -
                                     entries_.begin());
        std::uint64_t run = 0;
        while (place + run < entries_.size() && entries_[place + run].key == longPairs[pair]) {
            ++run;
        }
        split[pair] = 2 * walkUnder[pair] < run * run;
    }
    // A question that may be alike sharing only two words keeps the pair beside its triples.
    const auto splitAway = [&](const Entry& entry) {
        const auto longPair = std::lower_bound(longPairs.begin(), longPairs.end(), entry.key);
        return longPair != longPairs.end() && *longPair == entry.key &&
               split[static_cast<std::size_t>(longPair - longPairs.begin())] &&
               FewestSharedWith(words_[entry.question].size()) >= 3;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), splitAway), entries_.end());
    const std::size_t kept = entries_.size();
    for (const Entry& triple : triples) {
        if (split[(triple.key >> 32) & 0x7FFF'FFFFu]) {
            entries_.push_back(triple);
        }
    }
    std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(kept),
                       entries_.end());
}

void SimilarQuestions::IndexEntries(std::size_t questions) {
    firstEntryOf_.assign(questions + 1, 0);
    for (const Entry& entry : entries_) {
        ++firstEntryOf_[entry.question + 1];
    }
    for (std::size_t question = 0; question < questions; ++question) {
        firstEntryOf_[question + 1] += firstEntryOf_[question];
    }
    entryPlaces_.resize(entries_.size());
    std::vector<std::uint32_t> filled(firstEntryOf_.begin(), firstEntryOf_.end() - 1);
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        entryPlaces_[filled[entries_[place].question]++] = static_cast<std::uint32_t>(place);
    }
}

// Adds the run of the questions after `question` under `key`.
void SimilarQuestions::StartRun(std::uint64_t key, std::size_t question) {
    const auto first = std::upper_bound(
        entries_.begin(), entries_.end(), Entry{key, static_cast<std::uint32_t>(question), 0, 0, 0},
        [](const Entry& left, const Entry& right) {
            return left.key != right.key ? left.key < right.key : left.question < right.question;
        });
    if (first != entries_.end() && first->key == key) {
        heap_.emplace_back(first->question, static_cast<std::uint32_t>(runs_.size()));
        runs_.push_back({static_cast<std::size_t>(first - entries_.begin()), 0});
    }
}

void SimilarQuestions::ForEachPartnerAfter(std::size_t question,
                                           const std::function<bool(std::size_t, double)>& take) {
    heap_.clear();
    runs_.clear();
    // Each key the question has starts a run of the questions after it that have the key too.
    for (std::uint32_t index = firstEntryOf_[question]; index < firstEntryOf_[question + 1]; ++index) {
        const std::size_t place = entryPlaces_[index];
        const std::uint64_t key = entries_[place].key;
        if (key == kLongQuestions) {
            StartRun(kLongQuestions, question);
            StartRun(kMayMatchLongQuestions, question);
        } else if (key == kMayMatchLongQuestions) {
            StartRun(kLongQuestions, question);
        } else if (place + 1 < entries_.size() && entries_[place + 1].key == key) {
            heap_.emplace_back(entries_[place + 1].question, static_cast<std::uint32_t>(runs_.size()));
            runs_.push_back({place + 1, entries_[place].after});
        }
    }
    // The runs merged in the order of the questions, each question met once however many keys it shares.
    const auto later = std::greater<std::pair<std::uint32_t, std::uint32_t>>();
    std::make_heap(heap_.begin(), heap_.end(), later);
    std::size_t last = question;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const auto [other, run] = heap_.back();
        const Entry& met = entries_[runs_[run].next];
        const bool mayShareEnough =
            met.keyWords == 0 || met.keyWords + std::min(runs_[run].after, met.after) >=
                                     FewestSharedBy(words_[question].size(), met.size);
        const std::size_t next = ++runs_[run].next;
        if (next < entries_.size() && entries_[next].key == entries_[next - 1].key) {
            heap_.back().first = entries_[next].question;
            std::push_heap(heap_.begin(), heap_.end(), later);
        } else {
            heap_.pop_back();
        }
        if (other == last || !mayShareEnough) {
            continue;
        }
        last = other;
        const double shared = SharedPart(question, other);
        if (shared >= likeness_.part && !take(other, shared)) {
            return;
        }
    }
}

}  // namespace virav::tool
