#include "bank/unscramble.h"

#include <cstdint>
#include <cstring>

namespace virav {

Scrambler::Scrambler(std::string_view key) {
    for (int copy = 0; copy < 8 && !key.empty(); ++copy) {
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
    for (; size - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        std::uint64_t word, key;
        std::memcpy(&word, bytes + at, sizeof word);
        std::memcpy(&key, stream_.data() + keyAt, sizeof key);
        word ^= key;
        std::memcpy(bytes + at, &word, sizeof word);
        keyAt += sizeof(std::uint64_t);
        keyAt = keyAt == stream_.size() ? 0 : keyAt;
    }
    // Fewer than eight bytes are left, and the stream from a word's start holds eight more.
    for (; at < size; ++at, ++keyAt) {
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^
                                      static_cast<unsigned char>(stream_[keyAt]));
    }
}

void UnscrambleText(std::string& text, std::string_view key) {
    Scrambler(key).Apply(text);
}

}  // namespace virav
