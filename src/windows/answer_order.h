#pragma once

#include <array>
#include <string_view>

#include "record/record.h"

namespace virav {

// 0..3 for the answer letters "a".."d", -1 for anything else.
int AnswerLetterIndex(std::string_view letter);

// The bank answers a..d in the boxes a..d as the test displayed them: box `shownCorrect` holds the bank's
// correct answer (letter `correct`) and box `correct` the answer that box would have held. A letter outside
// a..d, which a sound bank never holds, leaves every answer in its own box, so no box is left without a text
// of this question.
std::array<Text, 4> DisplayedAnswers(std::array<Text, 4> bankAnswers, const Text& correct,
                                     const Text& shownCorrect);

// The bank letter of the answer the test displayed in box `box`: the inverse of DisplayedAnswers. "" stays "",
// and so does a box letter outside a..d.
Text BankLetterOfBox(const Text& box, const Text& correct, const Text& shownCorrect);

}  // namespace virav
