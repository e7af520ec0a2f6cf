#pragma once

#include <optional>
#include <string>
#include <vector>

namespace virav::tool {

// A command's arguments split into the positional ones and the values of its options ("--seed 7").
struct CommandArguments {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;

    std::optional<std::string> Option(const std::string& name) const;
};

// Every option must be one of `optionNames` and have a value; there must be exactly `positionalCount`
// positional arguments. Anything else is a UsageError.
CommandArguments SplitArguments(const std::vector<std::string>& arguments, std::size_t positionalCount,
                                const std::vector<std::string>& optionNames);

}  // namespace virav::tool
