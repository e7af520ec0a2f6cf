#include "catalogue/draw.h"

#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/disabled_list.h"
#include "catalogue/draw_steps.h"
#include "catalogue/levels.h"
#include "catalogue/question_links.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {
namespace {

constexpr long long kLastDrawableLink = 500;
constexpr int kHighestTrimmedPoints = 5;

void BuildPools(TestRecord& record, const DataRoot& root) {
    record.HighPoolCount = record.MediumPoolCount = record.LowPoolCount = 0;
    LoadDisabledList(record, root);
    for (long long row = 0; row <= kLastDrawableLink; ++row) {
        if (IsDisabled(record, row)) {
            continue;
        }
        for (LevelView level : AllLevels(record)) {
            if (record.LinkLevels[row] == level.word) {
                const Int16 slot = level.poolCount;
                level.poolLevels[slot] = record.LinkLevels[row];
                level.poolPoints[slot] = record.LinkPoints[row];
                level.poolSets[slot] = record.LinkSets[row];
                level.poolNumbers[slot] = record.LinkNumbers[row];
                level.poolCount = ToInt16(level.poolCount + 1);
                break;
            }
        }
    }
}

void CopyPicks(TestRecord& record, const LevelView& level, long long firstPick, long long endPick,
               long long& slot) {
    for (long long pick = firstPick; pick < endPick; ++pick, ++slot) {
        const Int16 row = level.picks[pick];
        record.QuestionLevels[slot] = level.poolLevels[row];
        record.QuestionPoints[slot] = level.poolPoints[row];
        record.QuestionSets[slot] = level.poolSets[row];
        record.QuestionNumbers[slot] = level.poolNumbers[row];
    }
}

}  // namespace

void SumLevelTotals(TestRecord& record) {
    record.HighPointsTotal = record.MediumPointsTotal = record.LowPointsTotal = 0;
    // The levels end at the first empty one or at the last row the table holds, which a full link list fills.
    for (long long row = 0; row <= record.LinkLevels.UpperBound(); ++row) {
        const std::string_view level = record.LinkLevels[row];
        if (level.empty()) {
            break;
        }
        const double points = LeadingNumber(record.LinkPoints[row]);
        Int16& total = level == "High"     ? record.HighPointsTotal
                       : level == "Medium" ? record.MediumPointsTotal
                                           : record.LowPointsTotal;
        total = ToInt16(total + points);
    }
}

void SetTargets(TestRecord& record) {
    const double budget = record.DurationMinutes / 2.0;
    record.HighTarget = Floor(WholeNumber(record.HighPercent) * budget / 100);
    record.MediumTarget = Floor(WholeNumber(record.MediumPercent) * budget / 100);
    record.LowTarget = Floor(WholeNumber(record.LowPercent) * budget / 100);
    record.LowTarget += Floor(budget - (record.HighTarget + record.MediumTarget + record.LowTarget));
}

bool ApplyCaps(TestRecord& record) {
    auto cap = [&record](double& target, Int16 total, double* next) {
        if (target != 0 && target > total - 3) {
            record.TargetExcess = ToInt16(target - (total - 3));
            target = total - 3;
            if (next == nullptr) {
                return false;
            }
            *next += record.TargetExcess;
        }
        return true;
    };
    return cap(record.HighTarget, record.HighPointsTotal, &record.MediumTarget) &&
           cap(record.MediumTarget, record.MediumPointsTotal, &record.LowTarget) &&
           cap(record.LowTarget, record.LowPointsTotal, nullptr);
}

// Draws questions of one level until its points reach the target; the last one may overshoot. Every pick is a
// uniform choice among the pool rows this level has not drawn yet, so any row can be drawn and none twice.
// Returns false when the pool runs out first.
bool DrawLevel(LevelView level, double startingPoints, RandomSource& random) {
    level.retries = 0;
    level.overshoot = 0;
    if (level.target == 0) {
        level.count = 0;
        return true;
    }
    random.Reseed();
    level.drawn = startingPoints;
    std::vector<Int16> undrawn;
    for (Int16 row = 0; row < level.poolCount; ++row) {
        undrawn.push_back(row);
    }
    for (long long pick = 0;; ++pick) {
        if (undrawn.empty()) {
            return false;
        }
        auto chosen = static_cast<std::size_t>(Floor(random.Next() * static_cast<double>(undrawn.size())));
        chosen = std::min(chosen, undrawn.size() - 1);
        level.picks[pick] = undrawn[chosen];
        undrawn.erase(undrawn.begin() + static_cast<std::ptrdiff_t>(chosen));

        const double points = WholeNumber(level.poolPoints[level.picks[pick]]);
        level.drawn += points;
        if (level.drawn < level.target) {
            continue;
        }
        if (level.drawn != level.target) {
            level.overshoot = level.drawn - level.target;
        }
        level.count = static_cast<double>(pick + 1);
        return true;
    }
}

void LayOutSlots(TestRecord& record) {
    record.QuestionLevels.Clear();
    record.QuestionPoints.Clear();
    record.QuestionSets.Clear();
    record.QuestionNumbers.Clear();
    record.LowFirstHalf = Floor(record.LowCount / 2);
    record.LowSecondHalf = record.LowCount - record.LowFirstHalf;
    const auto low = LowLevel(record);
    long long slot = 0;
    CopyPicks(record, MediumLevel(record), 0, static_cast<long long>(record.MediumCount), slot);
    CopyPicks(record, low, 0, static_cast<long long>(record.LowFirstHalf), slot);
    CopyPicks(record, HighLevel(record), 0, static_cast<long long>(record.HighCount), slot);
    CopyPicks(record, low, static_cast<long long>(record.LowFirstHalf),
              static_cast<long long>(record.LowCount), slot);
}

// Removes the first 1-point questions in slot order until the overshoot is gone, then 2-point ones, and so
// on. A pass stops short of removing more points than remain over, so questions worth 4 or 5 points never
// make it strip every question of a value.
void TrimOvershoot(TestRecord& record) {
    if (record.HighOvershoot == 0) {
        return;
    }
    record.TrimLast = ToInt16(record.MediumCount + record.LowCount + record.HighCount - 1);
    record.LastQuestionSlot = record.TrimLast;
    for (int points = 1; points <= kHighestTrimmedPoints; ++points) {
        if (points > 1 && !(record.HighOvershoot > points - 1)) {
            continue;
        }
        record.TrimRemoved = 0;
        for (long long slot = 0; slot <= record.LastQuestionSlot; ++slot) {
            if (WholeNumber(record.QuestionPoints[slot]) != points) {
                continue;
            }
            if (points * (record.TrimRemoved + 1) > record.HighOvershoot) {
                break;
            }
            record.LoopIndex = ToInt16(static_cast<double>(slot));
            RemovePoolEntry(record);
            if (points * record.TrimRemoved == record.HighOvershoot) {
                return;
            }
        }
        record.TrimLast = ToInt16(record.TrimLast - record.TrimRemoved);
        record.HighOvershoot -= points * record.TrimRemoved;
    }
}

std::string LevelShortageMessage(std::string_view level) {
    return "There is a shortage of " + std::string(level) +
           " Level Questions in this set. As a result a test could not be set.";
}

void RemovePoolEntry(TestRecord& record) {
    for (long long slot = record.LoopIndex; slot <= record.LastQuestionSlot; ++slot) {
        const bool lastSlot = slot + 1 > record.QuestionLevels.UpperBound();
        record.QuestionLevels[slot] = lastSlot ? Text() : record.QuestionLevels[slot + 1];
        record.QuestionPoints[slot] = lastSlot ? Text() : record.QuestionPoints[slot + 1];
        record.QuestionSets[slot] = lastSlot ? Text() : record.QuestionSets[slot + 1];
        record.QuestionNumbers[slot] = lastSlot ? Int16(0) : record.QuestionNumbers[slot + 1];
    }
    record.QuestionLevels[record.LastQuestionSlot].clear();
    record.QuestionPoints[record.LastQuestionSlot].clear();
    record.QuestionSets[record.LastQuestionSlot].clear();
    record.QuestionNumbers[record.LastQuestionSlot] = 0;
    record.TrimRemoved += 1;
    record.LastQuestionSlot = ToInt16(record.LastQuestionSlot - 1);
}

DrawResult PrepareTest(TestRecord& record, const DataRoot& root, std::string_view selectedTest,
                       RandomSource& random) {
    try {
        ReadQuestionLinks(record, root, record.CategoryName, selectedTest);
        ReadLinkLevelsAndPoints(record, root);
        SumLevelTotals(record);
        BuildPools(record, root);
        ReadTestDefinition(record, root, record.CategoryName, selectedTest);
        SetTargets(record);
        if (!ApplyCaps(record)) {
            return {DrawOutcome::Shortage, std::string(kSpreadShortageMessage)};
        }
        double passedOn = 0;
        for (LevelView level : {LowLevel(record), MediumLevel(record), HighLevel(record)}) {
            if (!DrawLevel(level, passedOn, random)) {
                record.ShortageLevel = level.shortageWord;
                return {DrawOutcome::Shortage, LevelShortageMessage(record.ShortageLevel)};
            }
            passedOn = level.overshoot;
        }
        LayOutSlots(record);
        TrimOvershoot(record);
        record.ElapsedMinutes = 0;
        return {DrawOutcome::Drawn, {}};
    } catch (const RunError& error) {
        return {DrawOutcome::Failure, error.what()};
    }
}

}  // namespace virav
