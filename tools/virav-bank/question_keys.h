#pragma once

#include <cstdint>
#include <vector>

namespace virav::tool {

// One key of a question in the near-duplicate search: two questions alike share the key made of their first
// shared words, so only questions under a common key need be compared.
struct QuestionKey {
    std::uint32_t key;
    std::uint32_t question;
    // The question's words, its words after the key's last word, and the key's words. Two questions whose
    // first shared words make the key share at most the key and the fewer words after it; a key that is not
    // their first shared words is one they need not be met by.
    std::uint8_t size;
    std::uint8_t after;
    std::uint8_t keyWords;  // none for the groups of questions compared without keys

    bool operator<(const QuestionKey& other) const {
        return key != other.key ? key < other.key : question < other.question;
    }
};

// The keys of every question, numbered from 0 on without gaps, sorted by key, then question. `words` holds
// each question's words as numbers, rarest first, each list sorted; `fewestShared` the fewest words each
// question shares with any question alike to it, or 0 for a question to leave without keys. At most 64 words
// a keyed question.
//
// A list of n words that must share k with another has the first word it shares among its first n - k + 1,
// the i-th among its first n - k + i. A key is a sequence of words that may open the shared words so: at
// first each word that may be the first shared one. Questions under a key grow with the bank when its words
// are common, and each meets all those after it, so a key under many questions is split by the next word,
// one key for each word that may be the next shared one, where the meetings under those come to fewer than
// under the key itself (copies of one question share every word, and splitting their keys only multiplies
// them). A question that may be alike sharing no more than the key's words keeps the key too.
std::vector<QuestionKey> KeysOfQuestions(const std::vector<std::vector<std::uint32_t>>& words,
                                         const std::vector<std::uint8_t>& fewestShared);

}  // namespace virav::tool
