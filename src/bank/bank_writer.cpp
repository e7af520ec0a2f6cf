#include "bank/bank_writer.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "bank/bank_paths.h"
#include "bank/unscramble.h"

namespace virav {

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

void WriteBankQuestion(const DataRoot& root, std::string_view set, long long number,
                       const BankQuestion& texts) {
    const std::array<const std::string*, 6> plain{&texts.question, &texts.answerA, &texts.answerB,
                                                  &texts.answerC,  &texts.answerD, &texts.correct};
    for (std::size_t kind = 0; kind < kBankTexts.size(); ++kind) {
        std::string scrambled = *plain[kind];
        UnscrambleText(scrambled, kBankKey);
        WriteFileBytes(BankFile(root, set, number, kBankTexts[kind]), scrambled);
    }
}

}  // namespace virav
