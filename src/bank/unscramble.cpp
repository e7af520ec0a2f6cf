#include "bank/unscramble.h"

#include <cstdint>
#include <cstring>

namespace virav {

namespace {

// Sixteen bytes XORed at once; the compiler keeps the block in one vector register where the machine has
// them.
using Block = std::uint8_t __attribute__((vector_size(16)));

}  // namespace

Scrambler::Scrambler(std::string_view key) {
    for (std::size_t copy = 0; copy < sizeof(Block) && !key.empty(); ++copy) {
        stream_ += key;
    }
}

void Scrambler::Apply(std::string& text) const {
    if (stream_.empty()) {
        return;
    }
    char* bytes = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0, keyAt = 0;
    for (; size - at >= sizeof(Block); at += sizeof(Block)) {
        Block block, key;
        std::memcpy(&block, bytes + at, sizeof block);
        std::memcpy(&key, stream_.data() + keyAt, sizeof key);
        block ^= key;
        std::memcpy(bytes + at, &block, sizeof block);
        keyAt += sizeof(Block);
        keyAt = keyAt == stream_.size() ? 0 : keyAt;
    }
    // Fewer than sixteen bytes are left, and the stream from a block's start holds sixteen more.
    if (size - at >= sizeof(std::uint64_t)) {
        std::uint64_t word, key;
        std::memcpy(&word, bytes + at, sizeof word);
        std::memcpy(&key, stream_.data() + keyAt, sizeof key);
        word ^= key;
        std::memcpy(bytes + at, &word, sizeof word);
        at += sizeof word;
        keyAt += sizeof word;
    }
    for (; at < size; ++at, ++keyAt) {
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^
                                      static_cast<unsigned char>(stream_[keyAt]));
    }
}

void UnscrambleText(std::string& text, std::string_view key) {
    Scrambler(key).Apply(text);
}

}  // namespace virav
