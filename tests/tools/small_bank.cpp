#include "small_bank.h"

#include <gtest/gtest.h>

#include "platform/whole_file.h"

namespace virav::testing {
namespace {

constexpr const char* kCatalogue = R"(categories:
  - name: Radio, Theory
    tests:
      - name: Practice A
        percent: {high: 20, medium: 50, low: 30}
        duration: 4
        pass_mark: 75
        links:
          - {set: Regulations, questions: 1-16}
      - name: Spot Check
        percent: {high: 20, medium: 40, low: 40}
        duration: 4
        pass_mark: 70
        links:
          - {set: Regulations, questions: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]}
disabled:
  - {set: Regulations, number: 5}
)";

constexpr const char* kFirstQuestions = R"(set: Regulations
questions:
  - level: Medium
    points: 2
    area: Rules, of the Air
    question: |-
      At 20 °C the “wind” is 270°/15 kt – which "runway", 09 or 27, is into wind?
      Second line.
    answers:
      - Runway 09
      - Runway 27
      - Either, when calm
      - Neither – café
    correct: b
    comment: >-
      Landing into wind, on “27”, shortens the roll.
    figures: [Chart, Chart Detail]
    answer_figures: [Chart Detail]
  - level: Low
    points: 1
    area: Basics
    question: Which letter comes first?
    answers:
      - A
      - B
      - C
    correct: a
    comment: A comes first.
)";

// Questions 3 to 16 cycle through the levels so that every level of both tests can be drawn, with question 5
// (a Low one) disabled: High 15 points, Medium 12, Low 9.
std::string GeneratedQuestions() {
    const char* levels[] = {"High", "Medium", "Low"};
    const char* points[] = {"3", "2", "2"};
    std::string text;
    for (int number = 3; number <= 16; ++number) {
        const int kind = number % 3;
        text += std::string("  - level: ") + levels[kind] + "\n    points: " + points[kind] +
                "\n    area: Generated\n    question: Generated question " + std::to_string(number) +
                "?\n    answers: [one, two, three, four]\n    correct: c\n    comment: Generated comment " +
                std::to_string(number) + ".\n";
    }
    return text;
}

}  // namespace

const char* const kFirstQuestionBytes =
    "At 20 \xB0"
    "C the \x93wind\x94 is 270\xB0/15 kt \x96 which \"runway\", 09 or 27, is into wind?\nSecond line.";

std::string PlainJpeg(std::string_view body) {
    return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
           std::string(body) + "\xFF\xD9";
}

SmallBankSource::SmallBankSource() {
    Write("catalogue.yaml", kCatalogue);
    Write("sets/Regulations.yaml", kFirstQuestions + GeneratedQuestions());
    Write("figures/Chart.jpg", PlainJpeg("chart"));
    Write("figures/Chart Detail.jpg", PlainJpeg("detail"));
    // Not named by any question, so the build must leave it out.
    Write("figures/Unused.jpg", PlainJpeg("unused"));
}

void SmallBankSource::Write(std::string_view relative, std::string_view content) const {
    tree_.Write("source/" + std::string(relative), content);
}

void SmallBankSource::Replace(std::string_view relative, std::string_view from, std::string_view to) const {
    const std::filesystem::path path = Folder() / std::string(relative);
    std::string content = ReadWholeFile(path);
    const std::size_t at = content.find(from);
    ASSERT_NE(at, std::string::npos) << "the source " << relative << " does not hold: " << from;
    content.replace(at, from.size(), to);
    Write(relative, content);
}

}  // namespace virav::testing
