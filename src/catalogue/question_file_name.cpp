#include "catalogue/question_file_name.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "record/numeric.h"

namespace virav {
namespace {

constexpr char kExtension[] = ".txt";
constexpr std::size_t kExtensionSize = sizeof kExtension - 1;
constexpr std::size_t kLongestNumber = 6;  // "-32768"
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

std::string FileNumber(long long questionNumber) {
    return DecimalText(ToInt16(double(questionNumber) - 1));
}

QuestionFileName::QuestionFileName(std::string_view prefix) : prefixSize_(prefix.size()) {
    if (prefix.size() > kCapacity - 1 - kLongestNumber - kExtensionSize) {
        throw std::length_error("file name prefix too long");
    }
    std::copy(prefix.begin(), prefix.end(), text_);
    text_[prefix.size()] = '\0';
}

const QuestionFileName& QuestionFileName::Number(long long questionNumber) {
    // The number less one in 16 bits; beyond them the conversion gives the Overflow error.
    const long long fileNumber = questionNumber - 1;
    const int number = fileNumber >= INT16_MIN && fileNumber <= INT16_MAX
                           ? static_cast<int>(fileNumber)
                           : ToInt16(double(questionNumber) - 1);
    char* at = text_ + prefixSize_;
    if (number < 0) {
        *at++ = '-';
    }
    unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    // At most five digits, written from the last, two at a time: a draw names thousands of files.
    at += 1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
    char* digit = at;
    for (; magnitude >= 100; magnitude /= 100) {
        digit -= 2;
        std::memcpy(digit, kDigitPairs + 2 * (magnitude % 100), 2);
    }
    if (magnitude >= 10) {
        std::memcpy(digit - 2, kDigitPairs + 2 * magnitude, 2);
    } else {
        digit[-1] = static_cast<char>('0' + magnitude);
    }
    std::memcpy(at, kExtension, sizeof kExtension);  // with its NUL
    size_ = static_cast<std::size_t>(at - text_) + kExtensionSize;
    return *this;
}

}  // namespace virav
