#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record/bounded_array.h"

namespace virav {

using Text =
    std::string;  // Texts from data files are kept as their bytes (Windows-1252), decoded only for display.
using Int16 = std::int16_t;
using Int32 = std::int32_t;

// Puts `value` in place of the bytes of `text`, whose storage is reused; `value` must not lie in `text`. For
// the loops that fill thousands of texts: it copies without the checks of an assignment for overlap.
inline void Overwrite(Text& text, std::string_view value) {
    text.clear();
    text.append(value);
}

template <std::size_t Upper>
using TextArray = BoundedArray<Text, Upper>;
template <std::size_t Upper>
using Int16Array = BoundedArray<Int16, Upper>;

// The one shared state of a run. Every field starts as "" or 0; the bounds are fixed for the life of the
// program. The field names are the names the behaviour is described in, so that a reader can follow each step
// by name.
struct TestRecord {
    // Catalogue and test definition.
    TextArray<200> CategoryNames;
    TextArray<200> TestNames;
    Text CategoryName;
    Text TestDataField1;
    Text HighPercent, MediumPercent, LowPercent;
    Text DurationCode;
    Int16 DurationIndex = 0;
    Int16 DurationMinutes = 0;
    Int16 PassMark = 0;
    // Wider than 16 bits so that screens beyond 32767 twips (2184 pixels) place the backdrop without
    // overflow.
    Int32 ScreenWidthTwips = 0, ScreenHeightTwips = 0;

    // The test, one entry per slot.
    TextArray<100> QuestionLevels;
    TextArray<100> QuestionPoints;
    TextArray<100> QuestionSets;
    Int16Array<100> QuestionNumbers;
    TextArray<1500> QuestionTexts;
    TextArray<1500> AnswerATexts, AnswerBTexts, AnswerCTexts, AnswerDTexts;
    TextArray<1500> CorrectLetters;
    TextArray<500> ShownCorrectLetters;
    TextArray<100> ChosenLetters;
    Int16Array<75> TagStates;
    TextArray<500> QuestionResults;
    TextArray<100> MarkedAnswers;
    TextArray<500> MarkedCorrect;
    TextArray<500> AreaTitles;

    // The running test.
    Int16 CurrentQuestion = 0;
    Int16 LastShownQuestion = 0;
    Int16 TestStarted = 0;
    Int16 StartFlashPhase = 0;
    Int32 TotalPoints = 0;
    double ElapsedMinutes = 0;
    Int16 TimeUp = 0;
    Int16 FiveMinuteWarned = 0;
    Int32 WorkAreaWidth = 0;

    // Figures.
    TextArray<500> FigureNames;
    TextArray<500> AnswerFigureNames;
    Text FigureKey;
    Int16 FigureSource = 0;

    // Results and review.
    Int16 MarkedCount = 0;
    Int16 Score = 0;
    Int16 ResultPage = 0;
    Int16 ThirdPagePending = 0;
    Int16 ReviewRow = 0;
    Int16 ReviewIndex = 0;
    Text ReviewComment;
    Text ReviewQuestionText, ReviewAnswerAText, ReviewAnswerBText, ReviewAnswerCText, ReviewAnswerDText;
    Text AreaLine;
    Int16 ListedCount = 0;  // questions on the printed list of the last printout

    // Question-bank paths of the files read last.
    Text QuestionPath, AnswerAPath, AnswerBPath, AnswerCPath, AnswerDPath;
    Text CorrectPath;

    // Shared working fields.
    Int16 LoopIndex = 0;
    Int16 KeyLength = 0;

    // Working fields of the draw: the link table.
    TextArray<2000> LinkSets;
    Int16Array<2000> LinkNumbers;
    Int16Array<2000> LinkField1, LinkField4;
    TextArray<1500> LinkLevels, LinkPoints;
    Text LevelFilePath;

    // The disabled list.
    Int16Array<1500> DisabledNumbers;
    TextArray<1500> DisabledSets;
    Int16 DisabledHit = 0;

    // Candidate pools.
    TextArray<500> HighPoolLevels, HighPoolPoints, HighPoolSets;
    TextArray<500> MediumPoolLevels, MediumPoolPoints, MediumPoolSets;
    TextArray<500> LowPoolLevels, LowPoolPoints, LowPoolSets;
    Int16Array<500> HighPoolNumbers, MediumPoolNumbers, LowPoolNumbers;
    Int16 HighPoolCount = 0, MediumPoolCount = 0, LowPoolCount = 0;

    // Level totals and targets.
    Int16 HighPointsTotal = 0, MediumPointsTotal = 0, LowPointsTotal = 0, TargetExcess = 0;
    double HighTarget = 0, MediumTarget = 0, LowTarget = 0;

    // Draw state per level.
    Int16Array<100> LowPicks, MediumPicks, HighPicks;
    double LowDrawn = 0, MediumDrawn = 0, HighDrawn = 0;
    double LowOvershoot = 0, MediumOvershoot = 0, HighOvershoot = 0;
    double LowCount = 0, MediumCount = 0, HighCount = 0;
    double LowFirstHalf = 0, LowSecondHalf = 0;
    Int16 LowRetries = 0, MediumRetries = 0, HighRetries = 0;
    Text ShortageLevel;

    // Trimming.
    Int16 TrimLast = 0, LastQuestionSlot = 0, ShiftIndex = 0;
    double TrimRemoved = 0;
};

// Clears the record for the next test: every field back to "" or 0 over the full bounds of every array,
// except the review index, the figure fields and the screen size, which keep their values until they are next
// written.
void ResetTestState(TestRecord& record);

}  // namespace virav
