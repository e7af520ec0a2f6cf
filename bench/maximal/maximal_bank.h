#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace virav::bench {

// The largest test the file formats allow, written as a data tree: one category with one test of 1501 links
// over four sets (every linked question has its level, points, bank and reference files), a quarter of the
// questions worth no points so that a draw fills all 101 slots, and figures of 100 KB to 2 MB.
inline constexpr const char* kCategory = "Bench";
inline constexpr const char* kTest = "Maximal Test";
inline constexpr int kLinks = 1501;

struct MaximalBank {
    std::filesystem::path dataRoot;
    std::filesystem::path plainFigures;  // the same figures unmasked, as a JPEG reader takes them
    std::vector<std::string> figureNames;
    std::uint64_t seed = 0;  // a seed whose draw fills every slot
    int drawnQuestions = 0;
};

// Writes the bank into `folder` (replacing what is there) and finds a seed that draws 101 questions.
MaximalBank WriteMaximalBank(const std::filesystem::path& folder);

// The bank that WriteMaximalBank wrote into `folder`, with the same seed found again.
MaximalBank MaximalBankIn(const std::filesystem::path& folder);

// A whole sitting of the drawn test in the scripted runner's language: select, start, answer and step
// through every question, 480 ticks, finish, three result pages, ten reviews, print, End.
std::string WholeSittingScript(const MaximalBank& bank);

}  // namespace virav::bench
