#include "record/numeric.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "record/run_error.h"

namespace virav {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the number at the start of text (after any sign), 0 when there is none.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            at = exponent;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                ++at;
            }
        }
    }
    return at;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

double Parse(std::string_view number) {
    return std::strtod(std::string(number).c_str(), nullptr);
}

}  // namespace

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

double Floor(double value) {
    return std::floor(value);
}

std::int16_t ToInt16(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw RunError(ErrorKind::Overflow, "Overflow: " + std::to_string(value) + " does not fit 16 bits");
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t ToInt32(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw RunError(ErrorKind::Overflow, "Overflow: " + std::to_string(value) + " does not fit 32 bits");
    }
    return static_cast<std::int32_t>(rounded);
}

double LeadingNumber(std::string_view text) {
    text = SkipBlanks(text);
    const std::size_t length = NumberLength(text);
    return length == 0 ? 0.0 : Parse(text.substr(0, length));
}

double WholeNumber(std::string_view text) {
    std::string_view trimmed = SkipBlanks(text);
    while (!trimmed.empty() && IsBlank(trimmed.back())) {
        trimmed.remove_suffix(1);
    }
    const std::size_t length = NumberLength(trimmed);
    if (length == 0 || length != trimmed.size()) {
        throw RunError(ErrorKind::TypeMismatch,
                       "Type mismatch: \"" + std::string(text) + "\" is not a number");
    }
    const double value = Parse(trimmed);
    if (!std::isfinite(value)) {
        throw RunError(ErrorKind::Overflow, "Overflow: \"" + std::string(text) + "\" is out of range");
    }
    return value;
}

std::string DecimalText(long long value) {
    return std::to_string(value);
}

}  // namespace virav
