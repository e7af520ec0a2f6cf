// Finds the answer cues of one bank once, so that callgrind counts the instructions of the check's work on
// it, apart from building the bank:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*FindAnswerCues*'
//       build/bench/virav_check_counts BANK QUESTIONS
// BANK is distinct, template, one-set, one-word or very-long (the banks of virav_check_bench). The number of
// cues found is printed.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "check_banks.h"

namespace {

struct Bank {
    const char* name;
    std::vector<virav::tool::QuestionTexts> (*make)(std::size_t);
};

constexpr Bank kBanks[]{{"distinct", virav::bench::DistinctQuestions},
                        {"template", virav::bench::TemplateQuestions},
                        {"one-set", virav::bench::OneSetOfCopies},
                        {"one-word", virav::bench::DistinctQuestionsWithOneWordInAll},
                        {"very-long", virav::bench::DistinctAndVeryLongQuestions}};

}  // namespace

int main(int argc, char** argv) {
    const long long questions = argc == 3 ? std::atoll(argv[2]) : 0;
    for (const Bank& bank : kBanks) {
        if (questions > 0 && std::strcmp(argv[1], bank.name) == 0) {
            const auto cues = virav::tool::FindAnswerCues(bank.make(static_cast<std::size_t>(questions)));
            std::cout << cues.size() << " cues\n";
            return 0;
        }
    }
    std::cerr << "usage: virav_check_counts distinct|template|one-set|one-word|very-long QUESTIONS\n";
    return 2;
}
