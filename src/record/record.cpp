#include "record/record.h"

#include <memory>
#include <utility>

namespace virav {

TestRecord::TestRecord() = default;

void ResetTestState(TestRecord& record) {
    // The record is large (tens of thousands of texts), so the fresh copy lives on the heap.
    auto fresh = std::make_unique<TestRecord>();
    TestRecord& cleared = *fresh;
    cleared.ReviewIndex = record.ReviewIndex;
    cleared.FigureNames = std::move(record.FigureNames);
    cleared.AnswerFigureNames = std::move(record.AnswerFigureNames);
    cleared.FigureKey = std::move(record.FigureKey);
    cleared.FigureSource = record.FigureSource;
    cleared.ScreenWidthTwips = record.ScreenWidthTwips;
    cleared.ScreenHeightTwips = record.ScreenHeightTwips;
    record = std::move(cleared);
}

}  // namespace virav
