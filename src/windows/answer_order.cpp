#include "windows/answer_order.h"

#include <string_view>
#include <utility>

namespace virav {
int AnswerLetterIndex(std::string_view letter) {
    constexpr std::string_view kLetters[] = {"a", "b", "c", "d"};
    for (int index = 0; index < 4; ++index) {
        if (letter == kLetters[index]) {
            return index;
        }
    }
    return -1;
}

std::array<Text, 4> DisplayedAnswers(std::array<Text, 4> bankAnswers, const Text& correct,
                                     const Text& shownCorrect) {
    const int bank = AnswerLetterIndex(correct);
    const int shown = AnswerLetterIndex(shownCorrect);
    if (bank >= 0 && shown >= 0) {
        std::swap(bankAnswers[static_cast<std::size_t>(bank)], bankAnswers[static_cast<std::size_t>(shown)]);
    }
    return bankAnswers;
}

Text BankLetterOfBox(const Text& box, const Text& correct, const Text& shownCorrect) {
    if (AnswerLetterIndex(box) < 0 || AnswerLetterIndex(correct) < 0 || AnswerLetterIndex(shownCorrect) < 0) {
        return box;
    }
    // The display swaps two answers and leaves the others in their own boxes.
    if (box == shownCorrect) {
        return correct;
    }
    return box == correct ? shownCorrect : box;
}

}  // namespace virav
