#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"
#include "command_arguments.h"
#include "commands.h"
#include "platform/random_source.h"
#include "platform/windows1252.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

constexpr const char* kNotPreparedMessage = "A Test-set has not been prepared for this test!";

std::optional<std::uint64_t> Seed(const CommandArguments& split) {
    const auto text = split.Option("--seed");
    if (!text) {
        return std::nullopt;
    }
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seed);
    if (text->empty() || error != std::errc() || end != text->data() + text->size()) {
        throw UsageError("--seed needs a whole number, not \"" + *text + "\"");
    }
    return seed;
}

void PrintTest(const TestRecord& record) {
    std::printf("%4s  %-6s  %6s  %-24s  %6s\n", "slot", "level", "points", "set", "number");
    long long questions = 0;
    double points = 0;
    for (long long slot = 0;
         slot <= record.QuestionLevels.UpperBound() && !record.QuestionLevels[slot].empty(); ++slot) {
        std::printf("%4lld  %-6s  %6s  %-24s  %6d\n", slot,
                    Windows1252ToUtf8(record.QuestionLevels[slot]).c_str(),
                    Windows1252ToUtf8(record.QuestionPoints[slot]).c_str(),
                    Windows1252ToUtf8(record.QuestionSets[slot]).c_str(), record.QuestionNumbers[slot]);
        ++questions;
        points += WholeNumber(record.QuestionPoints[slot]);
    }
    std::printf("%lld questions, %s points, budget %d points\n", questions,
                DecimalText(static_cast<long long>(points)).c_str(), record.DurationMinutes / 2);
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& arguments) {
    const CommandArguments split = SplitArguments(arguments, 3, {"--seed"});
    const DataRoot root(split.positional[0]);
    const std::string category = Utf8ToWindows1252(split.positional[1]);
    const std::string test = Utf8ToWindows1252(split.positional[2]);
    SeededRandom random(Seed(split));

    // As the selection dialog does: the definition must read before the draw is started.
    auto record = std::make_unique<TestRecord>();
    DrawResult result{DrawOutcome::Failure, {}};
    try {
        ReadTestDefinition(*record, root, category, test);
        record->CategoryName = category;
        result = PrepareTest(*record, root, test, random);
    } catch (const RunError& error) {
        result.message = error.what();
    }
    switch (result.outcome) {
        case DrawOutcome::Drawn:
            PrintTest(*record);
            return kExitOk;
        case DrawOutcome::Shortage:
            std::fprintf(stderr, "%s\n", result.message.c_str());
            return kExitProblems;
        case DrawOutcome::Failure:
            break;
    }
    std::fprintf(stderr, "%s\n%s\n", kNotPreparedMessage, Windows1252ToUtf8(result.message).c_str());
    return kExitProblems;
}

}  // namespace virav::tool
