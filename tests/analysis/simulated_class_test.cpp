#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/item_flags.h"
#include "simulated_class.h"

namespace virav::testing {
namespace {

TEST(SimulatedClass, EveryPlantedFaultIsFlaggedAndAlmostNoSoundQuestion) {
    const auto [questions, planted] = SimulatedBankWithFaults();
    // Several classes, so that the result does not hang on one lucky draw.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        const ItemAnalysis analysis = AnalyseItems(SimulateClass(questions, 200, seed), SimulatedBank(questions));
        std::map<int, std::vector<ItemFlag>> flags;
        for (const ItemFigures& item : analysis.items) {
            flags[item.number] = FlagItem(item);
        }
        std::set<int> faulty;
        for (const PlantedFault& fault : planted) {
            faulty.insert(fault.number);
            bool found = false;
            for (const ItemFlag& flag : flags[fault.number]) {
                found = found || flag.kind == fault.expected;
            }
            EXPECT_TRUE(found) << "question " << fault.number << " not flagged as planted";
        }
        int soundFlagged = 0;
        for (const auto& [number, list] : flags) {
            if (!faulty.count(number) && !list.empty()) {
                ++soundFlagged;
                ADD_FAILURE_AT(__FILE__, __LINE__) << "sound question " << number << " flagged: " << list[0].reason;
            }
        }
        EXPECT_LE(soundFlagged, 1);
    }
}

}  // namespace
}  // namespace virav::testing
