#include "catalogue_source.h"

#include <charconv>
#include <set>
#include <utility>

#include "yaml_fields.h"

namespace virav::tool {
namespace {

// The trainer holds 201 categories and 201 tests a category, and draws only from a test's first 501 links.
constexpr std::size_t kMostNames = 201;
constexpr std::size_t kMostDrawableLinks = 501;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

const SourceSet* FindSet(const std::vector<SourceSet>& sets, const std::string& name) {
    for (const SourceSet& set : sets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

// "1-65", "7" or a list of numbers, each naming a question of the set.
std::vector<int> LinkedNumbers(const YAML::Node& link, const SourceSet& set, const std::string& where) {
    const YAML::Node questions = link["questions"];
    const int count = static_cast<int>(set.questions.size());
    const std::string range =
        "questions of set " + Quoted(set.name) + " run from 1 to " + std::to_string(count);
    std::vector<int> numbers;
    auto add = [&](const std::string& text) {
        const auto number = WholeNumberIn(text, 1, count);
        if (!number) {
            Fail(where, "question " + Quoted(text) + " does not exist: the " + range);
        }
        numbers.push_back(*number);
    };
    if (questions.IsSequence()) {
        for (const YAML::Node& item : questions) {
            add(item.IsScalar() ? item.Scalar() : std::string("?"));
        }
    } else if (questions.IsScalar()) {
        const std::string text = questions.Scalar();
        const auto dash = text.find('-');
        if (dash == std::string::npos) {
            add(text);
        } else {
            const auto first = WholeNumberIn(text.substr(0, dash), 1, count);
            const auto last = WholeNumberIn(text.substr(dash + 1), 1, count);
            if (!first || !last || *first > *last) {
                Fail(where, "the range " + Quoted(text) + " does not name existing questions: the " + range);
            }
            for (int number = *first; number <= *last; ++number) {
                numbers.push_back(number);
            }
        }
    } else {
        Fail(where, "a link needs \"questions\": a range such as 1-65, a number or a list of numbers");
    }
    return numbers;
}

std::vector<QuestionReference> ReadLinks(const YAML::Node& test, const std::vector<SourceSet>& sets,
                                         const std::string& where) {
    std::vector<QuestionReference> links;
    std::set<std::pair<std::string, int>> seen;
    for (const YAML::Node& link : RequiredSequence(test, "links", where)) {
        if (!link.IsMap()) {
            Fail(where, "every link must be a mapping of set and questions");
        }
        RejectUnknownKeys(link, {"set", "questions"}, where);
        const std::string setName = RequiredScalar(link, "set", where);
        const SourceSet* set = FindSet(sets, setName);
        if (set == nullptr) {
            Fail(where, "the link names the set " + Quoted(setName) + ", which no set file defines");
        }
        for (const int number : LinkedNumbers(link, *set, where + ": set " + Quoted(setName))) {
            if (!seen.emplace(setName, number).second) {
                Fail(where, "question " + std::to_string(number) + " of set " + Quoted(setName) +
                                " is linked twice, so a test could hold it twice");
            }
            links.push_back({setName, number});
        }
    }
    if (links.empty()) {
        Fail(where, "the test links no questions");
    }
    if (links.size() > kMostDrawableLinks) {
        Fail(where, "the test links " + std::to_string(links.size()) + " questions; only the first " +
                        std::to_string(kMostDrawableLinks) + " can be drawn");
    }
    return links;
}

// A decimal number from 0 to 100, written as the trainer converts it.
double Percentage(const YAML::Node& percent, const char* key, const std::string& where, std::string& text) {
    text = RequiredScalar(percent, key, where);
    double value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
    if (!plain || error != std::errc() || end != text.data() + text.size() || value > 100) {
        Fail(where, std::string("percent ") + key + " must be a number from 0 to 100, not " + Quoted(text));
    }
    return value;
}

SourceTest ReadTest(const YAML::Node& node, const std::vector<SourceSet>& sets, const std::string& where) {
    RejectUnknownKeys(node, {"name", "percent", "duration", "pass_mark", "links"}, where);
    SourceTest test;
    const YAML::Node percent = RequiredMap(node, "percent", where);
    RejectUnknownKeys(percent, {"high", "medium", "low"}, where);
    const double total = Percentage(percent, "high", where, test.highPercent) +
                         Percentage(percent, "medium", where, test.mediumPercent) +
                         Percentage(percent, "low", where, test.lowPercent);
    if (total > 100) {
        Fail(where, "the percentages add up to more than 100");
    }
    test.durationCode = RequiredScalar(node, "duration", where);
    if (!WholeNumberIn(test.durationCode, 1, 6) || test.durationCode.size() != 1) {
        Fail(where, "duration must be a code from 1 to 6, not " + Quoted(test.durationCode));
    }
    test.passMark = RequiredScalar(node, "pass_mark", where);
    const auto passMark = WholeNumberIn(test.passMark, 1, 100);
    if (!passMark) {
        Fail(where, "pass_mark must be a whole percentage from 1 to 100, not " + Quoted(test.passMark));
    }
    test.passMark = std::to_string(*passMark);
    test.links = ReadLinks(node, sets, where);
    return test;
}

SourceCategory ReadCategory(const YAML::Node& node, const std::vector<SourceSet>& sets,
                            const std::string& file) {
    if (!node.IsMap()) {
        Fail(file, "a category must be a mapping of name and tests");
    }
    RejectUnknownKeys(node, {"name", "tests"}, file);
    SourceCategory category;
    category.name = RequiredScalar(node, "name", file);
    const std::string where = file + ": category " + Quoted(category.name);
    if (const auto problem = NameProblem(category.name)) {
        Fail(where, *problem);
    }
    if (category.name == "Primary") {
        Fail(where, "a category cannot be named Primary: its test list would replace the category list");
    }
    std::set<std::string> names;
    for (const YAML::Node& testNode : RequiredSequence(node, "tests", where)) {
        if (!testNode.IsMap()) {
            Fail(where, "a test must be a mapping of name, percent, duration, pass_mark and links");
        }
        const std::string name = RequiredScalar(testNode, "name", where);
        const std::string testWhere = where + ", test " + Quoted(name);
        if (const auto problem = NameProblem(name)) {
            Fail(testWhere, *problem);
        }
        if (!names.insert(name).second) {
            Fail(testWhere, "the category has two tests of this name");
        }
        category.tests.push_back(ReadTest(testNode, sets, testWhere));
        category.tests.back().name = name;
    }
    if (category.tests.empty() || category.tests.size() > kMostNames) {
        Fail(where, "a category needs 1 to " + std::to_string(kMostNames) + " tests");
    }
    return category;
}

std::vector<QuestionReference> ReadDisabled(const YAML::Node& document, const std::vector<SourceSet>& sets,
                                            const std::string& file) {
    std::vector<QuestionReference> disabled;
    const YAML::Node list = document["disabled"];
    if (!list || list.IsNull()) {
        return disabled;
    }
    const std::string where = file + ": disabled";
    if (!list.IsSequence()) {
        Fail(where, "must be a list of {set, number}");
    }
    for (const YAML::Node& entry : list) {
        if (!entry.IsMap()) {
            Fail(where, "every entry must be a mapping of set and number");
        }
        RejectUnknownKeys(entry, {"set", "number"}, where);
        const std::string setName = RequiredScalar(entry, "set", where);
        const SourceSet* set = FindSet(sets, setName);
        const std::string number = RequiredScalar(entry, "number", where);
        if (set == nullptr) {
            Fail(where, "the set " + Quoted(setName) + " is not defined by any set file");
        }
        const auto value = WholeNumberIn(number, 1, static_cast<int>(set->questions.size()));
        if (!value) {
            Fail(where, "question " + Quoted(number) + " of set " + Quoted(setName) + " does not exist");
        }
        disabled.push_back({setName, *value});
    }
    if (disabled.size() > kMostDrawableLinks) {
        Fail(where, "only the first " + std::to_string(kMostDrawableLinks) + " entries are consulted");
    }
    return disabled;
}

}  // namespace

SourceCatalogue ReadCatalogueFile(const std::filesystem::path& file, const std::vector<SourceSet>& sets) {
    const std::string where = file.string();
    const YAML::Node document = LoadYamlFile(file);
    if (!document.IsMap()) {
        Fail(where, "the file must be a mapping with \"categories\" and \"disabled\"");
    }
    RejectUnknownKeys(document, {"categories", "disabled"}, where);
    SourceCatalogue catalogue;
    std::set<std::string> names;
    for (const YAML::Node& node : RequiredSequence(document, "categories", where)) {
        catalogue.categories.push_back(ReadCategory(node, sets, where));
        if (!names.insert(catalogue.categories.back().name).second) {
            Fail(where, "the category " + Quoted(catalogue.categories.back().name) + " is defined twice");
        }
    }
    if (catalogue.categories.empty() || catalogue.categories.size() > kMostNames) {
        Fail(where, "the catalogue needs 1 to " + std::to_string(kMostNames) + " categories");
    }
    catalogue.disabled = ReadDisabled(document, sets, where);
    return catalogue;
}

}  // namespace virav::tool
