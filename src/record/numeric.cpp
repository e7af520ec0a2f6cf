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

// The number at the start of a text: an optional sign, digits, a '.' fraction and an exponent.
struct LeadingDigits {
    std::size_t length = 0;  // 0 when there is no number
    bool exact = false;      // `value` is the number
    double value = 0;
};

// Nearly every number of the data files is a few digits long, with or without a fraction and without an
// exponent. Its digits make a whole number that a double holds exactly and the fraction divides it by a power
// of ten that a double holds exactly, so the one rounding of the division gives the nearest double, as the C
// library's reading does; any other number is left to the library.
LeadingDigits Scan(std::string_view text) {
    LeadingDigits number;
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        ++at;
    }
    double digits = 0;
    int digitCount = 0, fractionDigits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++digitCount) {
        digits = digits * 10 + (text[at] - '0');
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at, ++digitCount, ++fractionDigits) {
            digits = digits * 10 + (text[at] - '0');
        }
    }
    if (digitCount == 0) {
        return number;
    }
    bool exponent = false;
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponentAt = at + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            ++exponentAt;
        }
        if (exponentAt < text.size() && IsDigit(text[exponentAt])) {
            exponent = true;
            for (at = exponentAt; at < text.size() && IsDigit(text[at]); ++at) {
            }
        }
    }
    number.length = at;
    number.exact = !exponent && digitCount <= kExactDigits;
    if (number.exact) {
        const double value = digits / kPowersOfTen[fractionDigits];
        number.value = negative ? -value : value;
    }
    return number;
}

// The number that Scan found, as the C library reads it in the "C" locale: the data files write "4.5"
// whatever the user's locale (which the toolkit installs) calls its decimal point.
double ValueOf(const LeadingDigits& number, std::string_view text) {
    if (number.exact) {
        return number.value;
    }
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return ::strtod_l(std::string(text.substr(0, number.length)).c_str(), nullptr, cLocale);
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
    if (const std::optional<std::int32_t> digits = PlainDigits(text)) {
        return *digits;
    }
    const LeadingDigits number = Scan(text);
    return number.length == 0 ? 0.0 : ValueOf(number, text);
}

std::optional<std::int32_t> PlainDigits(std::string_view text) {
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    std::int32_t digits = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        digits = digits * 10 + (c - '0');
    }
    return digits;
}

double WholeNumber(std::string_view text) {
    std::string_view trimmed = SkipBlanks(text);
    while (!trimmed.empty() && IsBlank(trimmed.back())) {
        trimmed.remove_suffix(1);
    }
    const LeadingDigits number = Scan(trimmed);
    if (number.length == 0 || number.length != trimmed.size()) {
        throw RunError(ErrorKind::TypeMismatch,
                       "Type mismatch: \"" + std::string(text) + "\" is not a number");
    }
    const double value = ValueOf(number, trimmed);
    if (!std::isfinite(value)) {
        throw RunError(ErrorKind::Overflow, "Overflow: \"" + std::string(text) + "\" is out of range");
    }
    return value;
}

std::string DecimalText(long long value) {
    return std::to_string(value);
}

}  // namespace virav
