#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace virav {

// Bank, level and points files of question k are numbered k - 1, in 16-bit arithmetic.
std::string FileNumber(long long questionNumber);

// "<prefix><k - 1>.txt", the name of a bank, level or points file of question k in its folder, kept in place
// so that naming the thousands of files of a draw allocates nothing. One object names the files of a folder
// one after another: the prefix is written once, each number over the last.
class QuestionFileName {
  public:
    explicit QuestionFileName(std::string_view prefix);
    QuestionFileName(std::string_view prefix, long long questionNumber) : QuestionFileName(prefix) {
        Number(questionNumber);
    }

    // Names the file of question `questionNumber`; beyond 16 bits the number is an Overflow error.
    const QuestionFileName& Number(long long questionNumber);

    std::string_view View() const { return {text_, size_}; }
    const char* CString() const { return text_; }  // View(), ending in a NUL

  private:
    static constexpr std::size_t kCapacity = 41;
    char text_[kCapacity];
    std::size_t prefixSize_;
    std::size_t size_ = 0;
};

}  // namespace virav
