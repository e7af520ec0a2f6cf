#include "results/marking.h"

#include "record/numeric.h"
#include "record/run_error.h"
#include "results/area_titles.h"
#include "results/result_window_design.h"
#include "windows/window_names.h"

namespace virav {
namespace {

constexpr long long kLastSlot = 100;

std::string_view Verdict(const Text& chosen, const Text& shownCorrect) {
    // A question whose correct letter could not be read has an empty shown letter; left unanswered it would
    // otherwise compare equal and score.
    if (chosen.empty()) {
        return kNoAttemptVerdict;
    }
    return chosen == shownCorrect ? kCorrectVerdict : kWrongVerdict;
}

// Points that are not a number score nothing rather than stop the marking; the exam window refuses such a
// test before it can be sat, so this only keeps a damaged record from ending the program.
double PointsOf(const Text& points) {
    try {
        return WholeNumber(points);
    } catch (const RunError&) {
        return 0;
    }
}

// The percentage and the pass rule are worked in whole numbers: Score and TotalPoints are integers, and the
// quotient as a double can fall just short of a whole percentage (29 of 100 would show 28).
long long PercentRoundedDown(long long score, long long total) {
    const long long scaled = 100 * score;
    long long percent = scaled / total;
    if (scaled % total != 0 && scaled < 0) {
        --percent;
    }
    return percent;
}

// Passed when the exact percentage is above the pass mark less one: with a pass mark of 75, 74.5 % passes and
// 74 % fails.
bool Passed(long long score, long long total, long long passMark) {
    return 100 * score > (passMark - 1) * total;
}

void WritePageOne(const TestRecord& record, Window& window) {
    for (int row = 0; row < kResultRows; ++row) {
        const Text& verdict = record.QuestionResults[row];
        if (verdict.empty()) {
            window("Text2", row).text.clear();
            window("Text3", row).text.clear();
            window("Text3", kBankNumberColumnOffset + row).text.clear();
        } else {
            window("Text3", kResultColumnOffset + row).text = verdict;
            window("Text3", kBankNumberColumnOffset + row).text = DecimalText(record.QuestionNumbers[row]);
            window("Text3", row).text = record.QuestionSets[row];
        }
    }
}

void WriteSummary(const TestRecord& record, Window& window) {
    window("Label9").text = DecimalText(record.Score);
    window("Label11").text = DecimalText(record.TotalPoints);
    // A test without points cannot be sat, so this shows only for a damaged record: nothing to pass with.
    const bool hasPoints = record.TotalPoints > 0;
    window("Label12").text =
        DecimalText(hasPoints ? PercentRoundedDown(record.Score, record.TotalPoints) : 0);
    const bool passed = hasPoints && Passed(record.Score, record.TotalPoints, record.PassMark);
    window("Label13").text = passed ? "Passed" : "Failed";
}

void OfferPageOneButtons(const TestRecord& record, Window& window) {
    window("Command2").visible = true;
    window("Command1").visible = true;
    window("Command4").visible = false;
    window("Command3").visible = record.MarkedCount > kResultRows;
}

// The answers and shown-correct letters as they stood, a verdict per question, MarkedCount and Score.
void MarkTest(TestRecord& record) {
    record.MarkedCount = 0;
    for (long long slot = 0; slot <= kLastSlot; ++slot) {
        record.MarkedAnswers[slot] = record.ChosenLetters[slot];
        record.MarkedCorrect[slot] = record.ShownCorrectLetters[slot];
        // An empty slot does not end the test: a later one may still hold a question.
        if (!record.QuestionSets[slot].empty()) {
            record.QuestionResults[slot] =
                Text(Verdict(record.ChosenLetters[slot], record.ShownCorrectLetters[slot]));
            record.MarkedCount = ToInt16(static_cast<double>(slot + 1));
        }
    }
    record.Score = 0;
    for (long long slot = 0; slot <= kLastSlot; ++slot) {
        if (record.QuestionResults[slot] == kCorrectVerdict) {
            record.Score = ToInt16(RoundHalfEven(PointsOf(record.QuestionPoints[slot]) + record.Score));
        }
    }
}

}  // namespace

void ScoreTest(Session& session) {
    TestRecord& record = *session.record;
    MarkTest(record);
    Window& window = session.windows.Get(window_names::kResultWindow);
    WritePageOne(record, window);
    LoadAreaTitles(session, window);
    WriteSummary(record, window);
    OfferPageOneButtons(record, window);
    session.windows.Show(window_names::kResultWindow);
}

}  // namespace virav
