#include <array>

#include "catalogue/catalogue_files.h"
#include "catalogue/disabled_list.h"
#include "catalogue/draw_steps.h"
#include "catalogue/levels.h"
#include "catalogue/question_links.h"
#include "check_steps.h"
#include "record/numeric.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

// Only the first 501 links can join a pool.
constexpr long long kLastDrawableLink = 500;

std::string Points(double points) {
    return DecimalText(static_cast<long long>(points)) + (points == 1 ? " point" : " points");
}

// The points of the questions a level can draw: its level word, not disabled, among the drawable links.
double PoolPoints(const TestRecord& record, const LevelView& level) {
    double points = 0;
    for (long long row = 0; row <= kLastDrawableLink; ++row) {
        if (record.LinkLevels[row] == level.word && !IsDisabled(record, row)) {
            points += WholeNumber(record.LinkPoints[row]);
        }
    }
    return points;
}

}  // namespace

void CheckDrawable(CheckContext& context, std::string_view category, std::string_view test,
                   TestRecord& record) {
    const DataRoot& root = context.Root();
    try {
        ReadLinkLevelsAndPoints(record, root);
    } catch (const RunError&) {
        // A missing level or points file is reported with its question; without it there is nothing to add
        // up.
        return;
    }
    try {
        SumLevelTotals(record);
    } catch (const RunError&) {
        context.Report(root.QuestionLinks(category, test),
                       "the points of the linked questions of a level add up to more than 32767, so the test "
                       "can never be prepared");
        return;
    }
    try {
        LoadDisabledList(record, root);
        ReadTestDefinition(record, root, category, test);
        SetTargets(record);
    } catch (const RunError&) {
        return;  // the definition is reported on its own
    }
    if (!ApplyCaps(record)) {
        // The cap has already lowered the Low target; the excess says what the level was asked to take.
        const double asked = record.LowTarget + record.TargetExcess;
        context.Report(root.TestData(category, test),
                       "the percentages end in a spread shortage: the Low level would have to take " +
                           Points(asked) + " of a " + Points(record.DurationMinutes / 2.0) +
                           " budget, but a level may take only its total less 3 (" +
                           Points(record.LowPointsTotal) + " less 3)");
        return;
    }
    for (const LevelView& level : {LowLevel(record), MediumLevel(record), HighLevel(record)}) {
        double available = 0;
        try {
            available = PoolPoints(record, level);
        } catch (const RunError&) {
            return;  // points that are not numbers are reported with their question
        }
        if (level.target != 0 && available < level.target) {
            context.Report(root.QuestionLinks(category, test),
                           std::string("the ") + level.word + " questions that can be drawn hold only " +
                               Points(available) + ", short of the " + level.word + " target of " +
                               Points(level.target) + ", so the draw can run out of them");
        }
    }
}

}  // namespace virav::tool
