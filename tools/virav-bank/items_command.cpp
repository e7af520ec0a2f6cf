#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "analysis/item_report.h"
#include "bank/load_questions.h"
#include "catalogue/data_root.h"
#include "command_arguments.h"
#include "commands.h"
#include "item_sources.h"
#include "items_source.h"
#include "platform/output_file.h"
#include "platform/text_escapes.h"
#include "platform/windows1252.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

constexpr const char* kAllSittings = "--all-sittings";

// The key and the number of options of a question, read from the tree as the trainer reads them.
class TreeBank {
  public:
    explicit TreeBank(const DataRoot& root) : root_(root) {}

    std::optional<BankItem> Lookup(const std::string& set, int number) {
        const auto id = std::make_pair(set, number);
        if (const auto found = known_.find(id); found != known_.end()) {
            return found->second;
        }
        auto record = std::make_unique<TestRecord>();
        record->QuestionLevels[0] = "Low";  // any level marks the slot as taken
        record->QuestionSets[0] = Utf8ToWindows1252(set);
        record->QuestionNumbers[0] = static_cast<Int16>(number);
        std::optional<BankItem> item;
        try {
            LoadTestQuestions(*record, root_);
            int options = 0;
            for (const Text* answer : {&record->AnswerATexts[0], &record->AnswerBTexts[0],
                                       &record->AnswerCTexts[0], &record->AnswerDTexts[0]}) {
                options += answer->empty() ? 0 : 1;
            }
            item = BankItem{Windows1252ToUtf8(record->CorrectLetters[0]), std::max(options, 2)};
        } catch (const RunError&) {
            // Not in this tree (another bank, or removed since): the key is then taken from the answers marked
            // correct.
        }
        known_.emplace(id, item);
        return item;
    }

  private:
    const DataRoot& root_;
    std::map<std::pair<std::string, int>, std::optional<BankItem>> known_;
};

struct TestId {
    std::string category;
    std::string test;
    auto operator<=>(const TestId&) const = default;
};

}  // namespace

int RunItemsCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    bool allSittings = false;
    for (const std::string& argument : arguments) {
        if (argument == kAllSittings) {
            allSittings = true;
        } else {
            rest.push_back(argument);
        }
    }
    const CommandArguments split =
        SplitArguments(rest, 1, {"--history", "--results", "--test", "--html", "--csv", "--sources"});
    const std::optional<std::string> historyFile = split.Option("--history");
    const std::optional<std::string> classAddress = split.Option("--results");
    if (historyFile.has_value() == classAddress.has_value()) {
        throw UsageError("give the sittings with --history FILE or --results URL (one of them)");
    }
    const SittingsSource source = historyFile
                                      ? SittingsSource{SittingsSource::Kind::HistoryFile, *historyFile}
                                      : SittingsSource{SittingsSource::Kind::ClassDatabase, *classAddress};
    const DataRoot root(split.positional[0]);
    const std::optional<std::string> onlyTest = split.Option("--test");

    std::map<TestId, std::vector<AnalysedSitting>> byTest;
    for (const StoredSitting& stored : ReadSourceSittings(source, onlyTest)) {
        byTest[{stored.sitting.category, stored.sitting.test}].push_back(AnalysedOf(stored));
    }
    std::map<std::pair<std::string, int>, std::string> places;
    if (const std::optional<std::string> sources = split.Option("--sources")) {
        places = QuestionPlaces(*sources);
    }

    TreeBank bank(root);
    const BankLookup lookup = [&bank](const std::string& set, int number) { return bank.Lookup(set, number); };
    std::vector<TestItemReport> reports;
    for (const auto& [id, sittings] : byTest) {
        TestItemReport report;
        report.category = id.category;
        report.test = id.test;
        report.repeatsIncluded = allSittings;
        report.sittingsKept = static_cast<int>(sittings.size());
        report.analysis = AnalyseItems(allSittings ? sittings : FirstSittings(sittings), lookup);
        // A history that names nobody is one candidate's: their first sitting alone says little.
        if (!allSittings && report.analysis.test.sittings == 1 && sittings.size() > 1) {
            std::fprintf(stderr,
                         "virav-bank: items: the sittings of \"%s\" are one candidate's, so only the first counts; "
                         "--all-sittings takes them all\n",
                         TerminalText(id.test).c_str());
        }
        for (const ItemFigures& item : report.analysis.items) {
            report.flags.push_back(FlagItem(item));
            const auto place = places.find({item.set, item.number});
            report.sources.push_back(place == places.end() ? std::string() : place->second);
        }
        reports.push_back(std::move(report));
    }
    if (onlyTest && reports.empty()) {
        std::fprintf(stderr, "virav-bank: items: no sitting of the test \"%s\" in %s\n",
                     TerminalText(*onlyTest).c_str(), source.Name().c_str());
        return kExitProblems;
    }

    std::ostringstream text;
    WriteItemReportText(reports, text);
    std::fputs(text.str().c_str(), stdout);
    if (const std::optional<std::string> html = split.Option("--html")) {
        std::ostringstream page;
        WriteItemReportHtml(reports, page);
        ReplaceFile(*html, page.str());
    }
    if (const std::optional<std::string> csv = split.Option("--csv")) {
        std::ostringstream table;
        WriteItemReportCsv(reports, table);
        ReplaceFile(*csv, table.str());
    }
    return kExitOk;
}

}  // namespace virav::tool
