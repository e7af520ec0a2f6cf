#pragma once

#include <string>
#include <string_view>

#include "catalogue/data_root.h"
#include "platform/random_source.h"
#include "record/record.h"

namespace virav {

enum class DrawOutcome {
    Drawn,     // slots 0..n-1 hold the test; the caller opens the exam window
    Shortage,  // `message` is shown and the program ends
    Failure,  // the caller reports that no test set has been prepared; `message` says why, for logs and tests
};

struct DrawResult {
    DrawOutcome outcome;
    std::string message;
};

inline constexpr std::string_view kSpreadShortageMessage =
    "There is a shortage of test questions for this test at its current percentage spread. As a result, this "
    "test "
    "preparation will be terminated.";

// "There is a shortage of <level> Level Questions in this set. As a result a test could not be set."
std::string LevelShortageMessage(std::string_view level);

// Draws a test for CategoryName and the selected test: reads the links, their levels and points and the
// disabled list, sets the level targets from the definition, draws Low, Medium and High questions by points,
// lays them out in slots and trims any overshoot. Sets ElapsedMinutes to 0 when the test is drawn.
DrawResult PrepareTest(TestRecord& record, const DataRoot& root, std::string_view selectedTest,
                       RandomSource& random);

// Removes slot LoopIndex from the slot list; the slots after it up to LastQuestionSlot move up one place.
void RemovePoolEntry(TestRecord& record);

}  // namespace virav
