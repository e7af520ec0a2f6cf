#include "script/script_arguments.h"

#include "script/script_error.h"

namespace virav {
namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

bool NeedsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(" \t\r\n'\"\\$`") != std::string_view::npos;
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (IsBlank(character)) {
            if (inWord) {
                arguments.push_back(std::move(current));
                current.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (character == '\\') {
            if (++i < text.size()) {
                current += text[i];
            }
        } else if (character == '\'') {
            const auto close = text.find('\'', i + 1);
            if (close == std::string_view::npos) {
                throw ScriptError("an argument's ' is not closed");
            }
            current.append(text.substr(i + 1, close - i - 1));
            i = close;
        } else if (character == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    throw ScriptError("an argument's \" is not closed");
                }
                if (text[i] == '"') {
                    break;
                }
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    ++i;
                }
                current += text[i];
            }
        } else {
            current += character;
        }
    }
    if (inWord) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) {
            text += ' ';
        }
        if (!NeedsQuotes(argument)) {
            text += argument;
            continue;
        }
        text += '"';
        for (const char character : argument) {
            if (character == '"' || character == '\\') {
                text += '\\';
            }
            text += character;
        }
        text += '"';
    }
    return text;
}

std::vector<std::string> ScriptArguments(std::istream& script) {
    constexpr std::string_view kDirective = "#!";
    constexpr std::string_view kArgs = "args";
    std::vector<std::string> arguments;
    std::string line;
    while (std::getline(script, line)) {
        std::string_view rest = line;
        if (rest.substr(0, kDirective.size()) != kDirective) {
            continue;
        }
        rest.remove_prefix(kDirective.size());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
            rest.remove_prefix(1);
        }
        // "args" with at least one blank after it, as the scenario harness reads the directive.
        if (rest.substr(0, kArgs.size()) != kArgs || rest.size() == kArgs.size() ||
            (rest[kArgs.size()] != ' ' && rest[kArgs.size()] != '\t')) {
            continue;
        }
        for (std::string& argument : SplitArguments(rest.substr(kArgs.size()))) {
            arguments.push_back(std::move(argument));
        }
    }
    return arguments;
}

}  // namespace virav
