#include <memory>
#include <set>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/list_reader.h"
#include "catalogue/question_links.h"
#include "check_steps.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

namespace fs = std::filesystem;

// The dialog holds 201 names a list; the preparation reads levels and points for 1501 links.
constexpr long long kMostNames = 201;
constexpr long long kMostLinks = 1501;
// Offered like a category, but choosing it does nothing.
constexpr std::string_view kPlaceholderCategory = "Select primary area";

// The names of a category or test list up to the first empty one, as the dialog offers them.
std::vector<std::string> ReadNames(CheckContext& context, const fs::path& path, const char* what) {
    std::vector<std::string> names;
    ListReader reader = ListReader::Open(path);
    std::size_t afterGap = 0;
    bool ended = false;
    while (!reader.AtEnd()) {
        std::string name = reader.ReadText();
        if (name.empty()) {
            ended = true;
        } else if (ended) {
            ++afterGap;
        } else {
            names.push_back(std::move(name));
        }
    }
    if (afterGap != 0) {
        context.Report(path, "an empty line ends the list, so the " + std::to_string(afterGap) + " " + what +
                                 " after it are never offered");
    }
    if (static_cast<long long>(names.size()) > kMostNames) {
        context.Report(path, "holds " + std::to_string(names.size()) + " " + what +
                                 "; the trainer takes at most " + std::to_string(kMostNames));
    }
    return names;
}

bool DefinitionReads(CheckContext& context, std::string_view category, std::string_view test) {
    const fs::path path = context.Root().TestData(category, test);
    if (!FileExists(path)) {
        context.Report(path, "the definition of test " + Shown(test) + " is missing");
        return false;
    }
    auto record = std::make_unique<TestRecord>();
    try {
        ReadTestDefinition(*record, context.Root(), category, test);
    } catch (const RunError&) {
        context.Report(path, "holds fewer than the six items of a test definition");
        return false;
    }
    bool sound = true;
    const std::pair<const char*, const Text*> percentages[] = {
        {"High", &record->HighPercent}, {"Medium", &record->MediumPercent}, {"Low", &record->LowPercent}};
    for (const auto& [level, text] : percentages) {
        try {
            WholeNumber(*text);
        } catch (const RunError&) {
            context.Report(path,
                           std::string("the ") + level + " percentage " + Shown(*text) + " is not a number");
            sound = false;
        }
    }
    return sound;
}

// Reads the links as the draw does and checks that each names a question of the bank, once.
bool LinksRead(CheckContext& context, std::string_view category, std::string_view test, TestRecord& record) {
    const fs::path path = context.Root().QuestionLinks(category, test);
    if (!FileExists(path)) {
        context.Report(path, "the question links of test " + Shown(test) + " are missing");
        return false;
    }
    try {
        ReadQuestionLinks(record, context.Root(), category, test);
    } catch (const RunError& error) {
        context.Report(path, std::string("cannot be read as records of four items: ") + error.what());
        return false;
    }
    bool sound = true;
    std::set<QuestionKey> seen;
    long long row = 0;
    for (; row <= record.LinkSets.UpperBound() && !record.LinkSets[row].empty(); ++row) {
        const std::string set = record.LinkSets[row];
        const long long number = record.LinkNumbers[row];
        const std::string where = "record " + std::to_string(row + 1) + " ";
        if (row == kMostLinks) {
            context.Report(path, "holds more than " + std::to_string(kMostLinks) +
                                     " links, so the test can never be prepared");
            return false;
        }
        if (LeavesRoot(set)) {
            context.Report(path,
                           where + "names the set " + Shown(set) + ", which would leave the data folder");
            sound = false;
        } else if (!QuestionExists(context.Root(), set, number)) {
            context.Report(path, where + "links question " + std::to_string(number) + " of set " +
                                     Shown(set) + ", which is not in the bank");
            sound = false;
        } else if (!seen.emplace(set, number).second) {
            context.Report(path, where + "links question " + std::to_string(number) + " of set " +
                                     Shown(set) + " a second time, so a test could hold it twice");
        } else {
            context.linkedQuestions.emplace(set, number);
        }
    }
    long long after = 0;
    for (long long rest = row + 1; rest <= record.LinkSets.UpperBound(); ++rest) {
        after += record.LinkSets[rest].empty() ? 0 : 1;
    }
    if (after != 0) {
        context.Report(path, "record " + std::to_string(row + 1) + " has no set name, so the " +
                                 std::to_string(after) + " records after it are never read");
    }
    if (row == 0) {
        context.Report(path, "links no questions");
        sound = false;
    }
    return sound;
}

void CheckTest(CheckContext& context, const std::string& category, const std::string& test,
               const fs::path& testList) {
    if (LeavesRoot(test) || LeavesRoot(test + "Set")) {
        context.Report(testList, "the test name " + Shown(test) + " would leave the data folder");
        return;
    }
    auto record = std::make_unique<TestRecord>();
    const bool definitionSound = DefinitionReads(context, category, test);
    const bool linksSound = LinksRead(context, category, test, *record);
    if (definitionSound && linksSound) {
        CheckDrawable(context, category, test, *record);
    }
}

void CheckCategory(CheckContext& context, const std::string& category, const fs::path& categoryList) {
    if (LeavesRoot(category)) {
        context.Report(categoryList, "the category name " + Shown(category) + " would leave the data folder");
        return;
    }
    const fs::path testList = context.Root().TestList(category);
    if (!FileExists(testList)) {
        context.Report(testList, "the test list of category " + Shown(category) + " is missing");
        return;
    }
    const std::vector<std::string> tests = ReadNames(context, testList, "tests");
    if (tests.empty()) {
        context.Report(testList, "the category " + Shown(category) + " offers no tests");
    }
    for (const std::string& test : tests) {
        CheckTest(context, category, test, testList);
    }
}

// The list is optional, but a record the trainer cannot read ends it quietly, and a record naming no question
// is most likely a typing error that leaves the intended question drawable.
void CheckDisabledList(CheckContext& context) {
    const fs::path path = context.Root().DisabledList();
    if (!FileExists(path)) {
        return;
    }
    ListReader reader = ListReader::Open(path);
    for (long long record = 1; !reader.AtEnd(); ++record) {
        try {
            const Int16 number = reader.ReadNumber();
            const std::string set = reader.ReadText();
            if (number == 0) {
                return;
            }
            if (!QuestionExists(context.Root(), set, number)) {
                context.Report(path, "record " + std::to_string(record) + " disables question " +
                                         std::to_string(number) + " of set " + Shown(set) +
                                         ", which is not in the bank");
            }
        } catch (const RunError& error) {
            context.Report(
                path, "record " + std::to_string(record) +
                          " cannot be read, so it and the records after it disable nothing: " + error.what());
            return;
        }
    }
}

}  // namespace

void CheckCatalogue(CheckContext& context) {
    CheckDisabledList(context);
    const fs::path categoryList = context.Root().CategoryList();
    if (!FileExists(categoryList)) {
        context.Report(categoryList, "the category list is missing");
        return;
    }
    const std::vector<std::string> categories = ReadNames(context, categoryList, "categories");
    if (categories.empty()) {
        context.Report(categoryList, "the category list offers no categories");
    }
    for (const std::string& category : categories) {
        if (category != kPlaceholderCategory) {
            CheckCategory(context, category, categoryList);
        }
    }
}

}  // namespace virav::tool
