#pragma once

#include <array>

#include "record/record.h"

namespace virav {

// The record keeps each level's pool and draw state in fields of its own (HighPoolSets, LowDrawn, ...); a
// view binds one level's fields so that the draw is written once for all three.
struct LevelView {
    const char* word;          // the level word in the level files
    const char* shortageWord;  // the word the level shortage message uses ("low" is in lower case)
    TextArray<500>& poolLevels;
    TextArray<500>& poolPoints;
    TextArray<500>& poolSets;
    Int16Array<500>& poolNumbers;
    Int16& poolCount;
    Int16Array<100>& picks;
    double& target;
    double& drawn;
    double& overshoot;
    double& count;
    Int16& retries;
};

inline LevelView HighLevel(TestRecord& r) {
    return {
        "High",          "High",      r.HighPoolLevels, r.HighPoolPoints, r.HighPoolSets,  r.HighPoolNumbers,
        r.HighPoolCount, r.HighPicks, r.HighTarget,     r.HighDrawn,      r.HighOvershoot, r.HighCount,
        r.HighRetries};
}

inline LevelView MediumLevel(TestRecord& r) {
    return {"Medium",           "Medium",          r.MediumPoolLevels,
            r.MediumPoolPoints, r.MediumPoolSets,  r.MediumPoolNumbers,
            r.MediumPoolCount,  r.MediumPicks,     r.MediumTarget,
            r.MediumDrawn,      r.MediumOvershoot, r.MediumCount,
            r.MediumRetries};
}

inline LevelView LowLevel(TestRecord& r) {
    return {"Low",          "low",      r.LowPoolLevels, r.LowPoolPoints, r.LowPoolSets,  r.LowPoolNumbers,
            r.LowPoolCount, r.LowPicks, r.LowTarget,     r.LowDrawn,      r.LowOvershoot, r.LowCount,
            r.LowRetries};
}

// The order in which a link row is offered to the pools.
inline std::array<LevelView, 3> AllLevels(TestRecord& r) {
    return {LowLevel(r), MediumLevel(r), HighLevel(r)};
}

}  // namespace virav
