#pragma once

#include <string>
#include <vector>

namespace virav::tool {

// One question as a candidate sees it, in Windows-1252, wherever it was read from (a data tree or the
// sources).
struct QuestionTexts {
    std::string set;
    long long number = 0;
    std::string question;
    std::vector<std::string> answers;  // three or four, in bank order
    std::size_t correct = 0;           // index into answers
};

// Something that lets a candidate pick the correct answer without the knowledge the question tests. `number`
// is 0 for a finding about a whole set.
struct AnswerCue {
    std::string set;
    long long number = 0;
    std::string sentence;
};

// The cues of each question (a key longer than every other answer by a clear margin, a key that alone repeats
// a word of the question, an absolute word only in the wrong answers), near-duplicate questions within and
// across sets, and each set whose keys are the longest answer clearly more or less often than chance. In set
// order, then by number.
std::vector<AnswerCue> FindAnswerCues(const std::vector<QuestionTexts>& questions);

// Pairs of questions whose question and key share so many content words that a test drawing both asks the
// same thing twice, or answers one with the other.
std::vector<AnswerCue> FindNearDuplicates(const std::vector<QuestionTexts>& questions);

}  // namespace virav::tool
