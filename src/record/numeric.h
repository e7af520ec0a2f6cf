#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace virav {

// Counters, slots and question numbers are 16-bit; overflow is an error, never a wrap.
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);

// The largest whole number not greater than value (Int(-1.5) is -2).
double Floor(double value);

// The leading numeric part of a text: leading blanks skipped, then an optional sign, digits, a '.' fraction
// and an exponent. An empty or non-numeric text is 0. "12abc" is 12.
double LeadingNumber(std::string_view text);
// A text of one to nine ASCII digits and nothing else, as a number; nullopt for any other text. Most numbers
// of the data files are such a text, which is read at once without the general scan.
std::optional<std::int32_t> PlainDigits(std::string_view text);

// The whole text as a number, blanks around it allowed; anything else is a TypeMismatch error.
double WholeNumber(std::string_view text);

// A plain decimal integer of the command line or a script (no blanks, no sign for unsigned types), or
// nothing.
template <typename Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A 16-bit number written in decimal, as the data files and labels show it.
std::string DecimalText(long long value);

}  // namespace virav
