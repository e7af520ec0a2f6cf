#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace virav::testing {

// One question of a test that has been sat: its points, the box its correct answer was shown in and the box
// the candidate chose ("" for none).
struct SatQuestion {
    std::string points = "1";
    std::string shownCorrect = "a";
    std::string chosen = "a";
};

// Puts a sat test of "Air Law" questions 1, 2, ... into the slots, with TotalPoints as the exam window totals
// it, ready to be marked. No bank or reference files are written.
void PutSatTest(Harness& h, const std::vector<SatQuestion>& questions, int passMark = 75);

// A sat test of `count` one-point questions, every one answered correctly.
void PutSatTest(Harness& h, int count);

// The texts of a row of the result grid, left to right: number, title, topic, result and bank number.
std::vector<std::string> RowTexts(Window& result, int row);

// The area title file of "Air Law" question `number`.
std::string AreaFile(int number);

}  // namespace virav::testing
