#include "check_banks.h"

#include <cmath>
#include <random>
#include <string>

namespace virav::bench {

// Questions of made-up words, sets of 1,000. Words are drawn so that a few are in most questions and most are
// rare, as in a real bank (a word's rank is spread evenly on a log scale over 30,000 words): a question of 10
// to 25 words and a key of 2 to 8.
std::vector<tool::QuestionTexts> DistinctQuestions(std::size_t count) {
    constexpr double kVocabulary = 30'000;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(0, std::log(kVocabulary));
    auto word = [&] {
        auto rank = static_cast<unsigned>(std::exp(spread(random)));
        std::string text;
        for (int syllable = 0; syllable < 3 || rank != 0; ++syllable) {
            text += "bdfgklmnprstvz"[rank % 14];
            text += "aeiou"[(rank / 14) % 5];
            rank /= 70;
        }
        return text;
    };
    auto sentence = [&](int fewest, int most) {
        const int length = std::uniform_int_distribution<int>(fewest, most)(random);
        std::string text;
        for (int index = 0; index < length; ++index) {
            text += (index == 0 ? "" : " ") + word();
        }
        return text;
    };
    std::vector<tool::QuestionTexts> questions;
    for (std::size_t index = 0; index < count; ++index) {
        questions.push_back({"Set " + std::to_string(index / 1000),
                             static_cast<long long>(index % 1000 + 1),
                             sentence(10, 25) + "?",
                             {sentence(2, 8), sentence(2, 8), sentence(2, 8)},
                             0});
    }
    return questions;
}

// Sets of 4,000 questions written from one template: each pair shares all its words but the two numbers.
std::vector<tool::QuestionTexts> TemplateQuestions(std::size_t count) {
    std::vector<tool::QuestionTexts> questions;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string number = std::to_string(index);
        questions.push_back({"Template " + std::to_string(index / 4000),
                             static_cast<long long>(index % 4000 + 1),
                             "With QNH 1013 hPa and an aerodrome elevation of " + number +
                                 " ft, what is the pressure altitude of the aerodrome?",
                             {"Field elevation " + number + " ft", "Zero", "Sea level"},
                             0});
    }
    return questions;
}

// What could make the search walk the whole bank for each question:
//   - one set of copies of one template, so that no set reaches its listed pairs before the others;
//   - distinct questions that all hold one word ("aerodrome");
//   - distinct questions among which one in a thousand is 2,000 words long.
std::vector<tool::QuestionTexts> OneSetOfCopies(std::size_t count) {
    std::vector<tool::QuestionTexts> questions = TemplateQuestions(count);
    for (tool::QuestionTexts& question : questions) {
        question.set = "Template";
    }
    return questions;
}

std::vector<tool::QuestionTexts> DistinctQuestionsWithOneWordInAll(std::size_t count) {
    std::vector<tool::QuestionTexts> questions = DistinctQuestions(count);
    for (tool::QuestionTexts& question : questions) {
        question.question = "Aerodrome " + question.question;
    }
    return questions;
}

std::vector<tool::QuestionTexts> DistinctAndVeryLongQuestions(std::size_t count) {
    std::vector<tool::QuestionTexts> questions = DistinctQuestions(count);
    for (std::size_t index = 0; index < count; index += 1000) {
        std::string text;
        for (std::size_t part = 0; part < 100; ++part) {
            text += questions[index + part].question + " ";
        }
        questions[index].question = text;
    }
    return questions;
}

}  // namespace virav::bench
