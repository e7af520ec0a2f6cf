#include "headless/record_fields.h"

#include <functional>
#include <map>
#include <type_traits>

#include "headless/json_line.h"
#include "script/script_error.h"

namespace virav {
namespace {

using FieldReader = std::function<std::string(const TestRecord&, std::string_view, std::optional<long long>)>;

template <typename T>
struct IsBoundedArray : std::false_type {};
template <typename T, std::size_t Upper>
struct IsBoundedArray<BoundedArray<T, Upper>> : std::true_type {};

std::string ValueJson(const Text& value) {
    return JsonText(value);
}
std::string ValueJson(Int16 value) {
    return JsonNumber(static_cast<long long>(value));
}
std::string ValueJson(Int32 value) {
    return JsonNumber(static_cast<long long>(value));
}
std::string ValueJson(double value) {
    return JsonNumber(value);
}

template <typename Field>
FieldReader Reader(Field TestRecord::*member) {
    return [member](const TestRecord& record, std::string_view name, std::optional<long long> index) {
        const Field& field = record.*member;
        if constexpr (IsBoundedArray<Field>::value) {
            if (!index) {
                throw ScriptError(std::string(name) + " is an array: give an index from 0 to " +
                                  std::to_string(Field::UpperBound()));
            }
            if (*index > Field::UpperBound()) {
                throw ScriptError("index " + std::to_string(*index) + " is outside " + std::string(name) +
                                  "(0 to " + std::to_string(Field::UpperBound()) + ")");
            }
            return ValueJson(field[*index]);
        } else {
            if (index) {
                throw ScriptError(std::string(name) + " is not an array");
            }
            return ValueJson(field);
        }
    };
}

// Written out in the record's own order so that a missing field is easy to spot beside the declaration.
#define VIRAV_FIELD(name) \
    { #name, Reader(&TestRecord::name) }

const std::map<std::string, FieldReader, std::less<>>& FieldTable() {
    static const std::map<std::string, FieldReader, std::less<>> table{
        // Catalogue and test definition.
        VIRAV_FIELD(CategoryNames),
        VIRAV_FIELD(TestNames),
        VIRAV_FIELD(CategoryName),
        VIRAV_FIELD(TestDataField1),
        VIRAV_FIELD(HighPercent),
        VIRAV_FIELD(MediumPercent),
        VIRAV_FIELD(LowPercent),
        VIRAV_FIELD(DurationCode),
        VIRAV_FIELD(DurationIndex),
        VIRAV_FIELD(DurationMinutes),
        VIRAV_FIELD(PassMark),
        VIRAV_FIELD(ScreenWidthTwips),
        VIRAV_FIELD(ScreenHeightTwips),
        // The test, one entry per slot.
        VIRAV_FIELD(QuestionLevels),
        VIRAV_FIELD(QuestionPoints),
        VIRAV_FIELD(QuestionSets),
        VIRAV_FIELD(QuestionNumbers),
        VIRAV_FIELD(QuestionTexts),
        VIRAV_FIELD(AnswerATexts),
        VIRAV_FIELD(AnswerBTexts),
        VIRAV_FIELD(AnswerCTexts),
        VIRAV_FIELD(AnswerDTexts),
        VIRAV_FIELD(CorrectLetters),
        VIRAV_FIELD(ShownCorrectLetters),
        VIRAV_FIELD(ChosenLetters),
        VIRAV_FIELD(TagStates),
        VIRAV_FIELD(QuestionResults),
        VIRAV_FIELD(MarkedAnswers),
        VIRAV_FIELD(MarkedCorrect),
        VIRAV_FIELD(AreaTitles),
        // The running test.
        VIRAV_FIELD(CurrentQuestion),
        VIRAV_FIELD(LastShownQuestion),
        VIRAV_FIELD(TestStarted),
        VIRAV_FIELD(StartFlashPhase),
        VIRAV_FIELD(TotalPoints),
        VIRAV_FIELD(ElapsedMinutes),
        VIRAV_FIELD(TimeUp),
        VIRAV_FIELD(FiveMinuteWarned),
        VIRAV_FIELD(WorkAreaWidth),
        // Figures.
        VIRAV_FIELD(FigureNames),
        VIRAV_FIELD(AnswerFigureNames),
        VIRAV_FIELD(FigureKey),
        VIRAV_FIELD(FigureSource),
        // Results and review.
        VIRAV_FIELD(MarkedCount),
        VIRAV_FIELD(Score),
        VIRAV_FIELD(ResultPage),
        VIRAV_FIELD(ThirdPagePending),
        VIRAV_FIELD(ReviewRow),
        VIRAV_FIELD(ReviewIndex),
        VIRAV_FIELD(ReviewComment),
        VIRAV_FIELD(ReviewQuestionText),
        VIRAV_FIELD(ReviewAnswerAText),
        VIRAV_FIELD(ReviewAnswerBText),
        VIRAV_FIELD(ReviewAnswerCText),
        VIRAV_FIELD(ReviewAnswerDText),
        VIRAV_FIELD(AreaLine),
        VIRAV_FIELD(ListedCount),
        // Question-bank paths of the files read last.
        VIRAV_FIELD(QuestionPath),
        VIRAV_FIELD(AnswerAPath),
        VIRAV_FIELD(AnswerBPath),
        VIRAV_FIELD(AnswerCPath),
        VIRAV_FIELD(AnswerDPath),
        VIRAV_FIELD(CorrectPath),
        // Shared working fields.
        VIRAV_FIELD(LoopIndex),
        VIRAV_FIELD(KeyLength),
        // Working fields of the draw: the link table.
        VIRAV_FIELD(LinkSets),
        VIRAV_FIELD(LinkNumbers),
        VIRAV_FIELD(LinkField1),
        VIRAV_FIELD(LinkField4),
        VIRAV_FIELD(LinkLevels),
        VIRAV_FIELD(LinkPoints),
        VIRAV_FIELD(LevelFilePath),
        // The disabled list.
        VIRAV_FIELD(DisabledNumbers),
        VIRAV_FIELD(DisabledSets),
        VIRAV_FIELD(DisabledHit),
        // Candidate pools.
        VIRAV_FIELD(HighPoolLevels),
        VIRAV_FIELD(HighPoolPoints),
        VIRAV_FIELD(HighPoolSets),
        VIRAV_FIELD(MediumPoolLevels),
        VIRAV_FIELD(MediumPoolPoints),
        VIRAV_FIELD(MediumPoolSets),
        VIRAV_FIELD(LowPoolLevels),
        VIRAV_FIELD(LowPoolPoints),
        VIRAV_FIELD(LowPoolSets),
        VIRAV_FIELD(HighPoolNumbers),
        VIRAV_FIELD(MediumPoolNumbers),
        VIRAV_FIELD(LowPoolNumbers),
        VIRAV_FIELD(HighPoolCount),
        VIRAV_FIELD(MediumPoolCount),
        VIRAV_FIELD(LowPoolCount),
        // Level totals and targets.
        VIRAV_FIELD(HighPointsTotal),
        VIRAV_FIELD(MediumPointsTotal),
        VIRAV_FIELD(LowPointsTotal),
        VIRAV_FIELD(TargetExcess),
        VIRAV_FIELD(HighTarget),
        VIRAV_FIELD(MediumTarget),
        VIRAV_FIELD(LowTarget),
        // Draw state per level.
        VIRAV_FIELD(LowPicks),
        VIRAV_FIELD(MediumPicks),
        VIRAV_FIELD(HighPicks),
        VIRAV_FIELD(LowDrawn),
        VIRAV_FIELD(MediumDrawn),
        VIRAV_FIELD(HighDrawn),
        VIRAV_FIELD(LowOvershoot),
        VIRAV_FIELD(MediumOvershoot),
        VIRAV_FIELD(HighOvershoot),
        VIRAV_FIELD(LowCount),
        VIRAV_FIELD(MediumCount),
        VIRAV_FIELD(HighCount),
        VIRAV_FIELD(LowFirstHalf),
        VIRAV_FIELD(LowSecondHalf),
        VIRAV_FIELD(LowRetries),
        VIRAV_FIELD(MediumRetries),
        VIRAV_FIELD(HighRetries),
        VIRAV_FIELD(ShortageLevel),
        // Trimming.
        VIRAV_FIELD(TrimLast),
        VIRAV_FIELD(LastQuestionSlot),
        VIRAV_FIELD(ShiftIndex),
        VIRAV_FIELD(TrimRemoved),
    };
    return table;
}

#undef VIRAV_FIELD

}  // namespace

std::string RecordFieldJson(const TestRecord& record, std::string_view field,
                            std::optional<long long> index) {
    const auto& table = FieldTable();
    const auto found = table.find(field);
    if (found == table.end()) {
        throw ScriptError("the test record has no field \"" + std::string(field) + "\"");
    }
    return found->second(record, field, index);
}

}  // namespace virav
