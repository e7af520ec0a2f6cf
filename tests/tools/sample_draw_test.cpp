/*
 * Loads the sample catalogue's category list and disabled list, then for every test of every
 * category draws a full test with seeds 1 to 100, each on a fresh record. Each draw must succeed,
 * hold at least one question, never repeat a question, carry at least half its duration in points
 * and include no disabled question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "catalogue/catalogue_files.h"
#include "catalogue/disabled_list.h"
#include "catalogue/draw.h"
#include "platform/random_source.h"
#include "record/numeric.h"

namespace virav {
namespace {

// Every test of the sample catalogue must draw for any seed: the shortage messages end the trainer, so a
// sample test that can run short would end it in front of a candidate.
TEST(SampleDraw, EveryTestDrawsAFullTestForAHundredSeeds) {
    const DataRoot root(VIRAV_SAMPLE_DATA_DIR);
    auto record = std::make_unique<TestRecord>();
    ReadCategoryList(*record, root);
    LoadDisabledList(*record, root);
    std::set<std::pair<Text, Int16>> disabled;
    // The disabled rows end at the first zero number; their set and number pairs go into a set so
    // that each drawn question can be looked up.
    for (long long row = 0; record->DisabledNumbers[row] != 0; ++row) {
        disabled.emplace(record->DisabledSets[row], record->DisabledNumbers[row]);
    }
    int testsDrawn = 0;
    // Categories end at the first empty name, as tests do in the inner loop and drawn slots do
    // below.
    for (long long category = 0; !record->CategoryNames[category].empty(); ++category) {
        const Text categoryName = record->CategoryNames[category];
        ReadTestList(*record, root, categoryName);
        for (long long test = 0; !record->TestNames[test].empty(); ++test) {
            const Text testName = record->TestNames[test];
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                const std::string name = categoryName + " / " + testName + ", seed " + std::to_string(seed);
                // The trainer resets the record before every test; the draw must not rely on leftovers.
                auto draw = std::make_unique<TestRecord>();
                ReadTestDefinition(*draw, root, categoryName, testName);
                draw->CategoryName = categoryName;
                SeededRandom random(seed);
                const DrawResult result = PrepareTest(*draw, root, testName, random);
                ASSERT_EQ(result.outcome, DrawOutcome::Drawn) << name << ": " << result.message;

                std::set<std::pair<Text, Int16>> drawn;
                double points = 0;
                long long slot = 0;
                for (; !draw->QuestionLevels[slot].empty(); ++slot) {
                    const auto question =
                        std::make_pair(draw->QuestionSets[slot], draw->QuestionNumbers[slot]);
                    // insert returns false as its second value when the pair is already there, so
                    // a question drawn twice fails here.
                    EXPECT_TRUE(drawn.insert(question).second) << name << ": a question drawn twice";
                    points += WholeNumber(draw->QuestionPoints[slot]);
                }
                EXPECT_GT(slot, 0) << name;
                // Points are summed as whole numbers and set against half the duration: a
                // 30-minute test needs at least 15 points.
                EXPECT_GE(points, draw->DurationMinutes / 2) << name << ": fewer points than the budget";
                for (long long row = 0; row < slot; ++row) {
                    EXPECT_EQ(disabled.count({draw->QuestionSets[row], draw->QuestionNumbers[row]}), 0u)
                        << name << ": a disabled question was drawn";
                }
            }
            ++testsDrawn;
        }
    }
    // Without this, a catalogue with no tests would pass, since the loops would check nothing.
    EXPECT_GE(testsDrawn, 1);
}

}  // namespace
}  // namespace virav
