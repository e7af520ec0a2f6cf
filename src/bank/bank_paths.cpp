#include "bank/bank_paths.h"

namespace virav {

std::filesystem::path BankFile(const DataRoot& root, std::string_view set, long long questionNumber,
                               BankText text) {
    const auto kind = static_cast<std::size_t>(text);
    return root.Find({"QuestionSet", SafeName(set, "question set"), kBankFolders[kind],
                      QuestionFileName(kBankFilePrefixes[kind], questionNumber).View()});
}

}  // namespace virav
