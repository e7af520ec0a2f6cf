#pragma once

#include <string>
#include <vector>

#include "answer_cues.h"

namespace virav::tool {

// How often the keys of a set follow one cue, against how often chance alone would: `hits` counts the keys
// that follow it (a tie for the cue counting as its share), `chance` the hits expected from the number of
// options of each question counted.
struct KeyShare {
    double hits = 0;
    double chance = 0;
    long long questions = 0;

    double Found() const;
    double Chance() const;
    // Whether the share strays more than the margin from chance, once enough questions count for one
    // question not to move it past the margin alone.
    bool StraysFromChance(long long fewest) const;
};

// The three shares the check warns of, for one set.
struct SetKeyShares {
    std::string set;
    KeyShare longest;        // the key is the longest answer
    KeyShare convergent;     // the key shares the most words with the other options
    KeyShare numericMiddle;  // of the numeric questions, the key is neither the smallest nor the largest value
};

// How far, in percentage points, a share may stray from chance either way before a candidate gains by
// following the cue (or by avoiding it). Five points are three or four questions of a set of 65, about what
// chance alone moves a share by.
inline constexpr double kShareMargin = 5.0;
// Below these counts one question moves a share by more than the margin, so chance alone would set it off.
inline constexpr long long kFewestForShare = 20;
inline constexpr long long kFewestNumericItems = 8;

// Each cue's count for one question; a question without a valid key counts for none.
void CountLongestKey(const QuestionTexts& question, KeyShare& share);
void CountConvergentKey(const QuestionTexts& question, KeyShare& share);
void CountNumericMiddleKey(const QuestionTexts& question, KeyShare& share);

// The shares of every set, in set order: what the warnings compare with chance, and what the check's table
// prints.
std::vector<SetKeyShares> MeasureKeyShares(const std::vector<QuestionTexts>& questions);

// "12.3 %"
std::string SharePercent(double share);

// The table of the shares, a header line then one line per set: each share found, its chance and the number
// of questions it counts.
std::string FormatKeyShares(const std::vector<SetKeyShares>& shares);

}  // namespace virav::tool
