#include "command_arguments.h"

#include <algorithm>

#include "commands.h"

namespace virav::tool {

std::optional<std::string> CommandArguments::Option(const std::string& name) const {
    for (const auto& [key, value] : options) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

CommandArguments SplitArguments(const std::vector<std::string>& arguments, std::size_t positionalCount,
                                const std::vector<std::string>& optionNames) {
    CommandArguments split;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (!argument.starts_with("--")) {
            split.positional.push_back(argument);
            continue;
        }
        if (std::find(optionNames.begin(), optionNames.end(), argument) == optionNames.end()) {
            throw UsageError("unknown option " + argument);
        }
        if (index + 1 == arguments.size()) {
            throw UsageError(argument + " needs a value");
        }
        if (split.Option(argument)) {
            throw UsageError(argument + " is given twice");
        }
        split.options.emplace_back(argument, arguments[++index]);
    }
    if (split.positional.size() != positionalCount) {
        throw UsageError("expected " + std::to_string(positionalCount) + " arguments, got " +
                         std::to_string(split.positional.size()));
    }
    return split;
}

}  // namespace virav::tool
