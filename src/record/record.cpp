#include "record/record.h"

#include <utility>

namespace virav {

void ResetTestState(TestRecord& record) {
    // A fresh record holds no items yet; its arrays are made again as the next test fills them.
    TestRecord cleared;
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
