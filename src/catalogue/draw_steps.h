#pragma once

#include "catalogue/levels.h"
#include "platform/random_source.h"
#include "record/record.h"

namespace virav {

// The steps of the draw that the tests drive one by one; PrepareTest runs them in order.

// The points of the linked questions per level, up to the first link without a level; any level word other
// than High or Medium counts as Low. Disabled questions and links beyond the drawable ones count too, so the
// caps can promise more than the pools hold.
void SumLevelTotals(TestRecord& record);

// Targets from the percentages and the points budget (half the duration); Low takes what the whole-number
// shares leave over.
void SetTargets(TestRecord& record);

// A level may not take more than its points total less 3; what it cannot take moves on to the next level.
// Returns false when the Low level, the last in line, would be over its cap.
bool ApplyCaps(TestRecord& record);

// Draws one level's questions until its points reach the target, starting from the overshoot passed on.
// Returns false when the level's pool runs out first.
bool DrawLevel(LevelView level, double startingPoints, RandomSource& random);

// Medium picks, the first half of the Low picks, the High picks, then the rest of the Low picks.
void LayOutSlots(TestRecord& record);

// Removes low-value questions until the test's points come down to the budget.
void TrimOvershoot(TestRecord& record);

}  // namespace virav
