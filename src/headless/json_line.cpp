#include "headless/json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <stdexcept>

#include "platform/utf8.h"
#include "platform/windows1252.h"

namespace virav {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next character of `text` from `position`, which it moves past; a malformed sequence counts as one
// replacement character for its first byte.
char32_t NextCharacter(std::string_view text, std::size_t& position) {
    try {
        return DecodeUtf8(text, position);
    } catch (const std::invalid_argument&) {
        ++position;
        return kReplacement;
    }
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char32_t character = NextCharacter(utf8, position);
        if (character == '"' || character == '\\') {
            out += '\\';
            out += static_cast<char>(character);
        } else if (IsControl(character)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
            out += escape;
        } else {
            AppendUtf8(out, character);
        }
    }
    return out + "\"";
}

std::string JsonText(std::string_view windows1252) {
    return JsonString(Windows1252ToUtf8(windows1252));
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

std::string JsonNumber(long long value) {
    return std::to_string(value);
}

std::string JsonTextArray(const std::vector<std::string>& windows1252Texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < windows1252Texts.size(); ++i) {
        out += (i == 0 ? "" : ", ") + JsonText(windows1252Texts[i]);
    }
    return out + "]";
}

std::string JsonNumberArray(const std::vector<long long>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i == 0 ? "" : ", ") + JsonNumber(values[i]);
    }
    return out + "]";
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) {
    if (body_.size() > 1) {
        body_ += ", ";
    }
    body_ += JsonString(key);
    body_ += ": ";
    body_ += json;
    return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view windows1252) {
    return Raw(key, JsonText(windows1252));
}

JsonLine& JsonLine::Utf8(std::string_view key, std::string_view utf8) {
    return Raw(key, JsonString(utf8));
}

JsonLine& JsonLine::Number(std::string_view key, double value) {
    return Raw(key, JsonNumber(value));
}

JsonLine& JsonLine::Integer(std::string_view key, long long value) {
    return Raw(key, JsonNumber(value));
}

JsonLine& JsonLine::Bool(std::string_view key, bool value) {
    return Raw(key, value ? "true" : "false");
}

}  // namespace virav
