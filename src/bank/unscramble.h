#pragma once

#include <string>
#include <string_view>

namespace virav {

// The key every bank text is scrambled with.
inline constexpr std::string_view kBankKey = "tirenQbolvacN";

// XORs each byte of a text with a key repeated from the text's first character. Scrambling is the same
// operation, so the content tool writes bank files with it too. The length never changes and byte 0 is an
// ordinary byte.
class Scrambler {
  public:
    explicit Scrambler(std::string_view key);
    void Apply(std::string& text) const;

  private:
    // The key repeated sixteen times: a whole number of keys in a whole number of 16-byte blocks, so that a
    // text is taken a block at a time.
    std::string stream_;
};

// The same with the key given for one text.
void UnscrambleText(std::string& text, std::string_view key);

}  // namespace virav
