#pragma once

#include <cstddef>
#include <vector>

#include "answer_cues.h"

// Banks of questions built to time `virav-bank check` where its work could grow faster than the bank.
namespace virav::bench {

// Questions of made-up words, sets of 1,000, words drawn so that a few are in most questions and most are
// rare, as in a real bank.
std::vector<tool::QuestionTexts> DistinctQuestions(std::size_t count);

// Sets of 4,000 questions written from one template: each pair shares all its words but the two numbers.
std::vector<tool::QuestionTexts> TemplateQuestions(std::size_t count);

// What could make the near-duplicate search walk the whole bank for each question: one set of copies of one
// template; distinct questions that all hold one word; distinct questions among which one in a thousand is
// 2,000 words long.
std::vector<tool::QuestionTexts> OneSetOfCopies(std::size_t count);
std::vector<tool::QuestionTexts> DistinctQuestionsWithOneWordInAll(std::size_t count);
std::vector<tool::QuestionTexts> DistinctAndVeryLongQuestions(std::size_t count);

}  // namespace virav::bench
