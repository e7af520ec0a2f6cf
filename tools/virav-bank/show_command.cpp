#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "bank/load_questions.h"
#include "catalogue/data_root.h"
#include "catalogue/list_reader.h"
#include "check_context.h"
#include "command_arguments.h"
#include "commands.h"
#include "platform/windows1252.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

constexpr int kFigureListEntries = 11;
// Names and items are shown up to this many bytes, question and answer texts up to the second; control
// characters are spelt out, so that what the tree holds cannot reach the terminal as a command.
constexpr std::size_t kMostItemBytes = 200;
constexpr std::size_t kMostTextBytes = 4000;

std::string ShownItem(std::string_view bytes) {
    return Windows1252ToUtf8(Printable(bytes, kMostItemBytes));
}

std::string ShownText(std::string_view bytes) {
    return Windows1252ToUtf8(Printable(bytes, kMostTextBytes));
}

std::optional<std::string> FirstItem(const std::filesystem::path& path) {
    try {
        return ListReader::Open(path).ReadText();
    } catch (const RunError&) {
        return std::nullopt;
    }
}

std::string ItemOrMissing(const std::filesystem::path& path) {
    const auto item = FirstItem(path);
    return item ? ShownItem(*item) : "(missing)";
}

// The names the trainer would offer, read as it reads them; whatever is there before a failure counts.
std::string FigureNames(const std::filesystem::path& path) {
    std::string names;
    try {
        ListReader reader = ListReader::Open(path);
        for (int entry = 0; entry < kFigureListEntries && !reader.AtEnd(); ++entry) {
            const std::string name = reader.ReadText();
            if (!name.empty()) {
                names += (names.empty() ? "" : ", ") + ShownItem(name);
            }
        }
    } catch (const RunError&) {
        return "(missing)";
    }
    return names.empty() ? "none" : names;
}

int QuestionNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1 ||
        number > 32767) {
        throw UsageError("NUMBER must be a question number from 1, not \"" + text + "\"");
    }
    return number;
}

}  // namespace

int RunShowCommand(const std::vector<std::string>& arguments) {
    const CommandArguments split = SplitArguments(arguments, 3, {});
    const DataRoot root(split.positional[0]);
    const std::string set = Utf8ToWindows1252(split.positional[1]);
    const int number = QuestionNumber(split.positional[2]);
    const std::string shownSet = ShownItem(set);

    auto record = std::make_unique<TestRecord>();
    record->QuestionLevels[0] = "Low";  // any level marks the slot as taken
    record->QuestionSets[0] = set;
    record->QuestionNumbers[0] = static_cast<Int16>(number);
    try {
        LoadTestQuestions(*record, root);
    } catch (const RunError& error) {
        std::fprintf(stderr, "virav-bank: show: question %d of set \"%s\" cannot be read: %s\n", number,
                     shownSet.c_str(), ShownItem(error.what()).c_str());
        return kExitProblems;
    }

    std::printf("%s, question %d (%s, %s points)\n\n", shownSet.c_str(), number,
                ItemOrMissing(root.LevelFile(set, number)).c_str(),
                ItemOrMissing(root.PointsFile(set, number)).c_str());
    std::printf("Question:\n%s\n\n", ShownText(record->QuestionTexts[0]).c_str());
    const std::pair<char, const Text*> answers[] = {{'a', &record->AnswerATexts[0]},
                                                    {'b', &record->AnswerBTexts[0]},
                                                    {'c', &record->AnswerCTexts[0]},
                                                    {'d', &record->AnswerDTexts[0]}};
    for (const auto& [letter, text] : answers) {
        if (!text->empty()) {
            std::printf("%c) %s\n", letter, ShownText(*text).c_str());
        }
    }
    std::printf("Correct: %s\n\n", ShownItem(record->CorrectLetters[0]).c_str());
    std::printf("Area: %s\n", ItemOrMissing(root.AreaFile(set, number)).c_str());
    std::printf("Comment: %s\n", ItemOrMissing(root.CommentsFile(set, number)).c_str());
    std::printf("Figures: %s\n", FigureNames(root.FigureListFile(set, number)).c_str());
    std::printf("Answer figures: %s\n", FigureNames(root.AnswerFigureListFile(set, number)).c_str());
    return kExitOk;
}

}  // namespace virav::tool
