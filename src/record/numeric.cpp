#include "record/numeric.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "record/run_error.h"

namespace virav {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only the ASCII digits, whatever the locale says.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of text (after any sign), 0 when there is none.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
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
        if (exponent < text.size() && IsDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && IsDigit(text[at])) {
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

// The digits of a number that a double holds exactly, and the powers of ten it holds exactly.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A number as NumberLength delimits it, the nearest double, as the C library reads it in the "C" locale: the
// data files write "4.5" whatever the user's locale (which the toolkit installs) calls its decimal point.
double Parse(std::string_view number) {
    // Nearly every number of the data files is a few digits long, with or without a fraction and without an
    // exponent. Its digits make a whole number that a double holds exactly and the fraction divides it by a
    // power of ten that a double holds exactly, so the one rounding of the division gives the nearest double,
    // as the library's reading would.
    std::size_t at = 0;
    const bool negative = number[0] == '-';
    if (number[0] == '-' || number[0] == '+') {
        ++at;
    }
    double digits = 0;
    int digitCount = 0, fractionDigits = 0;
    bool inFraction = false;
    for (; at < number.size(); ++at) {
        const char c = number[at];
        if (c == '.') {
            inFraction = true;
        } else if (IsDigit(c)) {
            digits = digits * 10 + (c - '0');
            ++digitCount;
            fractionDigits += inFraction ? 1 : 0;
        } else {
            break;  // an exponent
        }
    }
    if (at == number.size() && digitCount <= kExactDigits) {
        const double value = digits / kPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return ::strtod_l(std::string(number).c_str(), nullptr, cLocale);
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
