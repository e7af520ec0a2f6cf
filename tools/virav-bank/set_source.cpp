#include "set_source.h"

#include <array>

#include "yaml_fields.h"

namespace virav::tool {
namespace {

constexpr std::size_t kMostFigures = 11;  // the figure lists hold 11 entries
constexpr std::array<const char*, 4> kLetters{"a", "b", "c", "d"};

// Area titles and comments are stored as one double-quoted list item: a line break would end the item early
// and a straight quote would close it.
std::string OneLineText(const YAML::Node& entry, const char* key, const std::string& where) {
    const std::string text = Encoded(RequiredScalar(entry, key, where), where, key);
    if (text.empty()) {
        Fail(where, std::string(key) + " is empty");
    }
    if (text.find_first_of("\r\n") != std::string::npos) {
        Fail(where, std::string(key) + " must be one line");
    }
    if (text.find('"') != std::string::npos) {
        Fail(where, std::string(key) + " holds a straight double quote; use curly quotes");
    }
    return text;
}

std::vector<std::string> FigureNames(const YAML::Node& entry, const char* key, const std::string& where) {
    std::vector<std::string> names = OptionalScalarList(entry, key, where);
    if (names.size() > kMostFigures) {
        Fail(where, std::string(key) + " names " + std::to_string(names.size()) + " figures; at most " +
                        std::to_string(kMostFigures) + " can be shown");
    }
    for (const std::string& name : names) {
        if (const auto problem = NameProblem(name)) {
            Fail(where, std::string(key) + ": " + *problem);
        }
    }
    return names;
}

SourceQuestion ReadQuestion(const YAML::Node& entry, int number, const std::string& where) {
    if (!entry.IsMap()) {
        Fail(where,
             "a question must be a mapping of level, points, area, question, answers, correct, comment");
    }
    RejectUnknownKeys(
        entry,
        {"level", "points", "area", "question", "answers", "correct", "comment", "figures", "answer_figures"},
        where);
    SourceQuestion question;
    question.number = number;

    question.level = RequiredScalar(entry, "level", where);
    if (question.level != "High" && question.level != "Medium" && question.level != "Low") {
        Fail(where, "level must be exactly High, Medium or Low, not \"" + question.level + "\"");
    }
    const std::string points = RequiredScalar(entry, "points", where);
    const auto value = WholeNumberIn(points, 1, 5);
    if (!value) {
        Fail(where, "points must be a whole number from 1 to 5, not \"" + points + "\"");
    }
    question.points = std::to_string(*value);

    question.area = OneLineText(entry, "area", where);
    question.question = Encoded(RequiredScalar(entry, "question", where), where, "question");
    if (question.question.empty()) {
        Fail(where, "question is empty");
    }

    const YAML::Node answers = RequiredSequence(entry, "answers", where);
    if (answers.size() != 3 && answers.size() != 4) {
        Fail(where, "a question needs 3 or 4 answers, not " + std::to_string(answers.size()));
    }
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const std::string field = std::string("answer ") + kLetters[index];
        if (!answers[index].IsScalar() || answers[index].Scalar().empty()) {
            Fail(where, field + " is empty");
        }
        question.answers.push_back(Encoded(answers[index].Scalar(), where, field.c_str()));
    }

    question.correct = RequiredScalar(entry, "correct", where);
    bool named = false;
    for (std::size_t index = 0; index < question.answers.size(); ++index) {
        named = named || question.correct == kLetters[index];
    }
    if (!named) {
        Fail(where, "correct must be the letter of one of its " + std::to_string(question.answers.size()) +
                        " answers (a to " + kLetters[question.answers.size() - 1] + "), not \"" +
                        question.correct + "\"");
    }

    question.comment = OneLineText(entry, "comment", where);
    question.figures = FigureNames(entry, "figures", where);
    question.answerFigures = FigureNames(entry, "answer_figures", where);
    return question;
}

}  // namespace

SourceSet ReadSetFile(const std::filesystem::path& file) {
    const std::string where = file.string();
    const YAML::Node document = LoadYamlFile(file);
    if (!document.IsMap()) {
        Fail(where, "the file must be a mapping with \"set\" and \"questions\"");
    }
    RejectUnknownKeys(document, {"set", "questions"}, where);

    SourceSet set;
    set.file = file;
    set.name = RequiredScalar(document, "set", where);
    if (const auto problem = NameProblem(set.name)) {
        Fail(where, "set: " + *problem);
    }
    const YAML::Node questions = RequiredSequence(document, "questions", where);
    if (questions.size() == 0) {
        Fail(where, "the set has no questions");
    }
    int number = 0;
    for (const YAML::Node& entry : questions) {
        ++number;
        set.questions.push_back(ReadQuestion(entry, number, where + ": question " + std::to_string(number)));
    }
    return set;
}

}  // namespace virav::tool
