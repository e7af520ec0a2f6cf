#pragma once

#include <vector>

#include "answer_cues.h"

namespace virav::tool {

// Set-wide cues that no single question shows: a set whose keys are the option agreeing most with the others
// (the one that shares the most words with the other options) clearly more or less often than chance, and a
// set whose numeric keys sit between the smallest and the largest option value clearly more or less often than
// chance. Each finding has number 0.
std::vector<AnswerCue> FindSetShareCues(const std::vector<QuestionTexts>& questions);

// Questions whose question or options state another question's key: a number with its unit, or every
// distinctive word, that sets the other key apart from its wrong answers.
std::vector<AnswerCue> FindStatedKeys(const std::vector<QuestionTexts>& questions);

}  // namespace virav::tool
