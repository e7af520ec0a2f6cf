#include "tree_writer.h"

#include <string>
#include <vector>

#include "bank/bank_writer.h"
#include "catalogue/data_root.h"
#include "jpeg_mask.h"
#include "list_file.h"

namespace virav::tool {
namespace {

namespace fs = std::filesystem;

// The figure lists are always 11 entries long, names first, so that the trainer's 11 reads never run past
// the end of the file.
constexpr std::size_t kFigureListEntries = 11;

// The first item of a test definition is read and not used.
constexpr const char* kUnusedDefinitionItem = "1";

void WriteCatalogue(const DataRoot& root, const SourceCatalogue& catalogue) {
    std::vector<std::string> categories;
    for (const SourceCategory& category : catalogue.categories) {
        categories.push_back(ListItem(category.name));
        std::vector<std::string> tests;
        for (const SourceTest& test : category.tests) {
            tests.push_back(ListItem(test.name));
            WriteFileBytes(
                root.TestData(category.name, test.name),
                ListLines({kUnusedDefinitionItem, ListItem(test.highPercent), ListItem(test.mediumPercent),
                           ListItem(test.lowPercent), ListItem(test.durationCode), ListItem(test.passMark)}));
            std::vector<std::string> links;
            for (const QuestionReference& link : test.links) {
                links.push_back(ListRecord({std::to_string(links.size() + 1), ListItem(link.set),
                                            std::to_string(link.number), "0"}));
            }
            WriteFileBytes(root.QuestionLinks(category.name, test.name), ListLines(links));
        }
        WriteFileBytes(root.TestList(category.name), ListLines(tests));
    }
    WriteFileBytes(root.CategoryList(), ListLines(categories));

    std::vector<std::string> disabled;
    for (const QuestionReference& question : catalogue.disabled) {
        disabled.push_back(ListRecord({std::to_string(question.number), ListItem(question.set)}));
    }
    WriteFileBytes(root.DisabledList(), ListLines(disabled));
}

std::string FigureList(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (const std::string& name : names) {
        entries.push_back(ListItem(name));
    }
    entries.resize(kFigureListEntries);
    return ListLines(entries);
}

void WriteQuestion(const DataRoot& root, const std::string& set, const SourceQuestion& question) {
    const long long number = question.number;
    WriteFileBytes(root.LevelFile(set, number), ListLines({question.level}));
    WriteFileBytes(root.PointsFile(set, number), ListLines({question.points}));

    BankQuestion texts;
    texts.question = question.question;
    std::string* answers[] = {&texts.answerA, &texts.answerB, &texts.answerC, &texts.answerD};
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        *answers[index] = question.answers[index];
    }
    texts.correct = question.correct;
    WriteBankQuestion(root, set, number, texts);

    WriteFileBytes(root.AreaFile(set, number), ListLines({QuotedItem(question.area)}));
    WriteFileBytes(root.CommentsFile(set, number), ListLines({QuotedItem(question.comment)}));
    WriteFileBytes(root.FigureListFile(set, number), FigureList(question.figures));
    WriteFileBytes(root.AnswerFigureListFile(set, number), FigureList(question.answerFigures));
}

}  // namespace

void WriteDataTree(const BankSource& source, const FigureFiles& figures, const fs::path& destination) {
    for (const char* folder : kTreeFolders) {
        fs::remove_all(destination / folder);
    }
    const DataRoot root(destination);
    WriteCatalogue(root, source.catalogue);
    for (const SourceSet& set : source.sets) {
        for (const SourceQuestion& question : set.questions) {
            WriteQuestion(root, set.name, question);
        }
    }
    for (const auto& [name, plain] : figures) {
        WriteFileBytes(root.FigureFile(name), MaskJpeg(plain));
    }
    // The trainer expects the folder even when no question has a figure.
    fs::create_directories(destination / "FigFiles");
}

}  // namespace virav::tool
