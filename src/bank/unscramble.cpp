#include "bank/unscramble.h"

namespace virav {

void UnscrambleText(std::string& text, std::string_view key) {
    if (key.empty()) {
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^
                                    static_cast<unsigned char>(key[i % key.size()]));
    }
}

}  // namespace virav
