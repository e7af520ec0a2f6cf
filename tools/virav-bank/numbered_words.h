#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace virav::tool {

// The words of a bank's questions as numbers, rarest first (fewest questions hold them; ties by the word, so
// that the numbering, and with it the work, is the same on every machine), each list sorted; and how many
// words two questions share.
class NumberedWords {
  public:
    // `words` holds the words of each question, each word once.
    explicit NumberedWords(const std::vector<std::vector<std::string>>& words);

    const std::vector<std::vector<std::uint32_t>>& Lists() const { return lists_; }
    std::size_t Size(std::size_t question) const { return lists_[question].size(); }

    // A bit for each word of a question, fixed by the word's number. Two questions whose bits differ cannot
    // share the words on the bits one has and the other has not: cheap, and it rules out most pairs that
    // share little.
    std::uint64_t Bits(std::size_t question) const { return bits_[question]; }
    static bool MayShare(std::uint64_t leftBits, std::size_t leftSize, std::uint64_t rightBits,
                         std::size_t rightSize, std::size_t needed) {
        return needed + CountBits(leftBits & ~rightBits) <= leftSize &&
               needed + CountBits(rightBits & ~leftBits) <= rightSize;
    }

    // The words two questions share, or 0 as soon as they cannot share `needed`.
    std::size_t Shared(std::size_t left, std::size_t right, std::size_t needed) const;

  private:
    // Counted without the processor's own instruction, which not every machine the program is built for has.
    static std::size_t CountBits(std::uint64_t bits) {
        bits -= (bits >> 1) & 0x5555'5555'5555'5555u;
        bits = (bits & 0x3333'3333'3333'3333u) + ((bits >> 2) & 0x3333'3333'3333'3333u);
        bits = (bits + (bits >> 4)) & 0x0F0F'0F0F'0F0F'0F0Fu;
        return static_cast<std::size_t>((bits * 0x0101'0101'0101'0101u) >> 56);
    }

    std::vector<std::vector<std::uint32_t>> lists_;
    std::vector<std::uint64_t> bits_;  // by question: a bit for each word, fixed by its number
};

}  // namespace virav::tool
