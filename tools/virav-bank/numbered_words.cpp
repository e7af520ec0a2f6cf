#include "numbered_words.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace virav::tool {
namespace {

std::uint64_t Bit(std::uint32_t word) {
    return std::uint64_t{1} << ((word * std::uint32_t{2654435761u}) >> 26);
}

}  // namespace

NumberedWords::NumberedWords(const std::vector<std::vector<std::string>>& words) {
    // Each word numbered first as met, then renumbered by how many questions hold it.
    std::unordered_map<std::string_view, std::uint32_t> metAs;
    std::vector<std::pair<std::size_t, std::string_view>> questionsWith;  // by the number as met
    lists_.reserve(words.size());
    for (const auto& list : words) {
        std::vector<std::uint32_t> numbers;
        numbers.reserve(list.size());
        for (const std::string& word : list) {
            const auto [met, isNew] =
                metAs.try_emplace(word, static_cast<std::uint32_t>(questionsWith.size()));
            if (isNew) {
                questionsWith.emplace_back(0, word);
            }
            ++questionsWith[met->second].first;
            numbers.push_back(met->second);
        }
        lists_.push_back(std::move(numbers));
    }
    std::vector<std::uint32_t> order(questionsWith.size());
    for (std::uint32_t number = 0; number < order.size(); ++number) {
        order[number] = number;
    }
    std::sort(order.begin(), order.end(), [&questionsWith](std::uint32_t left, std::uint32_t right) {
        return questionsWith[left] < questionsWith[right];
    });
    std::vector<std::uint32_t> rarity(order.size());
    for (std::uint32_t rank = 0; rank < order.size(); ++rank) {
        rarity[order[rank]] = rank;
    }
    bits_.assign(lists_.size(), 0);
    for (std::size_t question = 0; question < lists_.size(); ++question) {
        for (std::uint32_t& word : lists_[question]) {
            word = rarity[word];
            bits_[question] |= Bit(word);
        }
        std::sort(lists_[question].begin(), lists_[question].end());
    }
}

std::size_t NumberedWords::Shared(std::size_t leftQuestion, std::size_t rightQuestion,
                                  std::size_t needed) const {
    const std::vector<std::uint32_t>& left = lists_[leftQuestion];
    const std::vector<std::uint32_t>& right = lists_[rightQuestion];
    if (!MayShare(Bits(leftQuestion), left.size(), Bits(rightQuestion), right.size(), needed)) {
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
    return shared < needed ? 0 : shared;
}

}  // namespace virav::tool
