#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace virav {

// A JSON string literal, quotes included. Quotes and backslashes are escaped and every control character
// (C0, DEL and C1) is written as \uXXXX, so that a line of output is always one line; bytes that are not
// UTF-8 become U+FFFD.
std::string JsonString(std::string_view utf8);
// A Windows-1252 text as a JSON string literal, converted to UTF-8.
std::string JsonText(std::string_view windows1252);
// The shortest decimal that reads back as the same double; null when it is not finite.
std::string JsonNumber(double value);
std::string JsonNumber(long long value);
std::string JsonTextArray(const std::vector<std::string>& windows1252Texts);
std::string JsonNumberArray(const std::vector<long long>& values);

// One JSON object on one line; the keys come out in the order they were added.
class JsonLine {
  public:
    JsonLine& Text(std::string_view key, std::string_view windows1252);
    JsonLine& Utf8(std::string_view key, std::string_view utf8);
    JsonLine& Number(std::string_view key, double value);
    JsonLine& Integer(std::string_view key, long long value);
    JsonLine& Bool(std::string_view key, bool value);
    // A value that is already JSON.
    JsonLine& Raw(std::string_view key, std::string_view json);

    // "{...}" without a line end.
    std::string Str() const { return body_ + "}"; }

  private:
    std::string body_ = "{";
};

}  // namespace virav
