#include "content_words.h"

#include <algorithm>
#include <iterator>

namespace virav::tool {
namespace {

// Words that say nothing of the subject: a question and its key share them whatever they are about.
constexpr std::string_view kFunctionWords[]{
    "the",     "and",    "for",    "with",    "from",  "into",   "onto",    "are",     "was",   "were",
    "been",    "being",  "its",    "this",    "that",  "these",  "those",   "what",    "which", "when",
    "where",   "who",    "whom",   "whose",   "why",   "how",    "than",    "then",    "there", "their",
    "they",    "them",   "his",    "her",     "our",   "your",   "you",     "she",     "not",   "nor",
    "but",     "does",   "did",    "has",     "have",  "had",    "will",    "would",   "shall", "should",
    "can",     "could",  "may",    "might",   "must",  "about",  "above",   "below",   "after", "before",
    "between", "during", "over",   "under",   "one",   "two",    "each",    "other",   "any",   "some",
    "such",    "same",   "very",   "also",    "only",  "just",   "more",    "most",    "less",  "least",
    "all",     "both",   "either", "neither", "while", "whilst", "because", "whether", "is",    "it",
    "of",      "to",     "in",     "on",      "at"};

constexpr std::string_view kAbsoluteWords[]{"always", "never",      "only",     "exactly", "all",
                                            "none",   "completely", "entirely", "every"};

// Letters of the code page: ASCII letters and the accented letters from C0 on, except the two signs there.
bool IsWordByte(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// Calls `take` with each run of word bytes, ASCII letters in lower case.
template <typename Take>
void ForEachWord(std::string_view text, Take&& take) {
    std::string word;
    for (std::size_t index = 0; index <= text.size(); ++index) {
        const auto byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
        if (index < text.size() && IsWordByte(byte)) {
            word += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        } else if (!word.empty()) {
            take(word);
            word.clear();
        }
    }
}

bool IsNumber(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> ContentWords(std::string_view text) {
    std::vector<std::string> words;
    ForEachWord(text, [&words](std::string word) {
        if (!IsNumber(word)) {
            if (word.size() < 3 || std::find(std::begin(kFunctionWords), std::end(kFunctionWords), word) !=
                                       std::end(kFunctionWords)) {
                return;
            }
            if (word.size() > 4 && word.ends_with('s') && !word.ends_with("ss")) {
                word.pop_back();
            }
        }
        words.push_back(std::move(word));
    });
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::string AbsoluteWordIn(std::string_view text) {
    std::string found;
    ForEachWord(text, [&found](const std::string& word) {
        if (found.empty() && std::find(std::begin(kAbsoluteWords), std::end(kAbsoluteWords), word) !=
                                 std::end(kAbsoluteWords)) {
            found = word;
        }
    });
    return found;
}

}  // namespace virav::tool
