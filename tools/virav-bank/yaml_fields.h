#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virav::tool {

// Reading the source files' YAML with a message for every way a field can be wrong. `where` names the place
// for the message, for example "sets/Air Law.yaml: question 12".

[[noreturn]] void Fail(const std::string& where, const std::string& problem);

// The whole file; a file that is missing or does not parse is a SourceError naming the line.
YAML::Node LoadYamlFile(const std::filesystem::path& file);

// A misspelt key would otherwise be silently ignored and its value lost.
void RejectUnknownKeys(const YAML::Node& map, std::initializer_list<std::string_view> known,
                       const std::string& where);

const YAML::Node RequiredMap(const YAML::Node& parent, const char* key, const std::string& where);
const YAML::Node RequiredSequence(const YAML::Node& parent, const char* key, const std::string& where);
std::string RequiredScalar(const YAML::Node& parent, const char* key, const std::string& where);

// A list of plain values; a missing key is an empty list.
std::vector<std::string> OptionalScalarList(const YAML::Node& parent, const char* key,
                                            const std::string& where);

// The text in Windows-1252, or a SourceError naming the first character the code page lacks.
std::string Encoded(const std::string& utf8, const std::string& where, const char* field);

// Why `name` cannot be a folder or file name of the data tree, or nothing when it can. Names are kept to
// printable ASCII because the trainer builds paths from the Windows-1252 bytes of its list files.
std::optional<std::string> NameProblem(std::string_view name);

// `text` as a whole number from `lowest` to `highest`, or nothing.
std::optional<int> WholeNumberIn(std::string_view text, int lowest, int highest);

}  // namespace virav::tool
