#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "catalogue/data_root.h"

namespace virav {

// The six files of one question in bank order: question, answers a to d, correct letter.
enum class BankText { Question, AnswerA, AnswerB, AnswerC, AnswerD, Correct };
inline constexpr std::array<BankText, 6> kBankTexts{BankText::Question, BankText::AnswerA, BankText::AnswerB,
                                                    BankText::AnswerC,  BankText::AnswerD, BankText::Correct};

// The folder of each of the six under a set, and the start of its files' names, in bank order.
inline constexpr std::array<std::string_view, 6> kBankFolders{"Ques", "Ansa", "Ansb", "Ansc", "Ansd", "Correct"};
inline constexpr std::array<std::string_view, 6> kBankFilePrefixes{"Question", "Answera", "Answerb",
                                                                   "Answerc",  "Answerd", "Correct"};

// "QuestionSet/<set>/Ques/Question<k>.txt" and its siblings, k being the question number minus 1.
std::filesystem::path BankFile(const DataRoot& root, std::string_view set, long long questionNumber,
                               BankText text);

}  // namespace virav
