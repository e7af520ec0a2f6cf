// Bank texts: a bank file is read whole, byte for byte, and unscrambled with the fixed key; its text is
// decoded from Windows-1252 only at the edge. Each step is checked against what it promises, not only for
// crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "bank/bank_paths.h"
#include "bank/load_questions.h"
#include "bank/unscramble.h"
#include "fuzz_tree.h"
#include "platform/windows1252.h"
#include "record/run_error.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(virav::fuzz::Bytes(data, size));

    // Scrambling is its own inverse and keeps the length, with byte 0 an ordinary byte.
    std::string text = bytes;
    virav::UnscrambleText(text, virav::kBankKey);
    const std::string plain = text;
    Require(text.size() == bytes.size());
    virav::UnscrambleText(text, virav::kBankKey);
    Require(text == bytes);

    // Every byte decodes, and the decoded text encodes back to the same bytes.
    Require(virav::Utf8ToWindows1252(virav::Windows1252ToUtf8(plain)) == plain);
    // Arbitrary UTF-8 (a script's text) either encodes or is refused by name.
    try {
        virav::Utf8ToWindows1252(bytes);
    } catch (const std::invalid_argument&) {
    }

    // The review reads the same bytes back from the bank files, unscrambled.
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    for (const virav::BankText kind : virav::kBankTexts) {
        tree.Write(virav::BankFile(root, "Air Law", 3, kind), bytes);
    }
    auto record = std::make_unique<virav::TestRecord>();
    virav::LoadReviewQuestion(*record, root, "Air Law", "3");
    Require(record->ReviewQuestionText == plain);
    Require(record->ReviewAnswerDText == plain);
    return 0;
}
