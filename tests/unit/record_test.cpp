#include "record/record.h"

#include <gtest/gtest.h>

#include <memory>

namespace virav {
namespace {

TEST(TestRecord, ArraysRefuseIndicesOutsideTheirBounds) {
    auto record = std::make_unique<TestRecord>();
    record->QuestionLevels[100] = "Low";
    EXPECT_THROW(record->QuestionLevels[101], RunError);
    EXPECT_THROW(record->TagStates[76], RunError);
    EXPECT_THROW(record->LinkSets[-1], RunError);
    EXPECT_NO_THROW(record->LinkSets[2000]);
    try {
        record->LinkLevels[1501] = "High";
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::SubscriptOutOfRange);
    }
}

TEST(ResetTestState, ClearsEverythingButReviewIndexFiguresAndScreen) {
    auto record = std::make_unique<TestRecord>();
    record->QuestionLevels[100] = "High";
    record->QuestionTexts[1500] = "text";
    record->LinkSets[2000] = "Set";
    record->TotalPoints = 45;
    record->ChosenLetters[3] = "b";
    record->CategoryName = "Law";
    record->ReviewIndex = 7;
    record->FigureNames[10] = "WindTriangle";
    record->AnswerFigureNames[0] = "Solved";
    record->FigureKey = "2";
    record->FigureSource = 1;
    record->ScreenWidthTwips = 15360;
    record->ScreenHeightTwips = 11520;

    ResetTestState(*record);

    EXPECT_EQ(record->QuestionLevels[100], "");
    EXPECT_EQ(record->QuestionTexts[1500], "");
    EXPECT_EQ(record->LinkSets[2000], "");
    EXPECT_EQ(record->TotalPoints, 0);
    EXPECT_EQ(record->ChosenLetters[3], "");
    EXPECT_EQ(record->CategoryName, "");
    EXPECT_EQ(record->ReviewIndex, 7);
    EXPECT_EQ(record->FigureNames[10], "WindTriangle");
    EXPECT_EQ(record->AnswerFigureNames[0], "Solved");
    EXPECT_EQ(record->FigureKey, "2");
    EXPECT_EQ(record->FigureSource, 1);
    EXPECT_EQ(record->ScreenWidthTwips, 15360);
    EXPECT_EQ(record->ScreenHeightTwips, 11520);
}

}  // namespace
}  // namespace virav
