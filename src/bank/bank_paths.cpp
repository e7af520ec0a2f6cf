#include "bank/bank_paths.h"

#include <string>

namespace virav {
namespace {

struct BankFolder {
    const char* folder;
    const char* filePrefix;
};

constexpr std::array<BankFolder, 6> kFolders{{{"Ques", "Question"},
                                              {"Ansa", "Answera"},
                                              {"Ansb", "Answerb"},
                                              {"Ansc", "Answerc"},
                                              {"Ansd", "Answerd"},
                                              {"Correct", "Correct"}}};

}  // namespace

std::filesystem::path BankFile(const DataRoot& root, std::string_view set, long long questionNumber,
                               BankText text) {
    const BankFolder& kind = kFolders[static_cast<std::size_t>(text)];
    return root.Find({"QuestionSet", SafeName(set, "question set"), kind.folder,
                      std::string(kind.filePrefix) + FileNumber(questionNumber) + ".txt"});
}

}  // namespace virav
