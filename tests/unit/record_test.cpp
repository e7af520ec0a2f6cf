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

// The items are made at the first access: until then an array reads as all "" or 0, and whatever a read
// handed out stays the item that later writes change.
TEST(BoundedArray, ReadsAsEmptyUntilMadeAndKeepsTheItemsItHandsOut) {
    BoundedArray<Text, 3> texts;
    BoundedArray<Int16, 3> numbers;
    const BoundedArray<Text, 3>& readOnly = texts;
    EXPECT_EQ(readOnly[3], "");
    EXPECT_EQ(numbers[0], 0);
    const Text& first = readOnly[0];
    texts[0] = "written";
    numbers[3] = 7;
    EXPECT_EQ(first, "written");
    EXPECT_EQ(numbers[3], 7);

    BoundedArray<Text, 3> neverMade;
    neverMade.Clear();
    EXPECT_EQ(neverMade[2], "");
    texts.Clear();
    numbers.Clear();
    EXPECT_EQ(first, "");
    EXPECT_EQ(numbers[3], 0);
}

TEST(BoundedArray, CopiesHoldTheirOwnItems) {
    BoundedArray<Text, 2> made;
    made[1] = "kept";
    const BoundedArray<Text, 2> neverMade;

    BoundedArray<Text, 2> copy = made;
    copy[1] = "changed";
    EXPECT_EQ(made[1], "kept");
    BoundedArray<Text, 2> copyOfNeverMade = neverMade;
    EXPECT_EQ(copyOfNeverMade[2], "");
    copyOfNeverMade = made;
    EXPECT_EQ(copyOfNeverMade[1], "kept");
    copy = neverMade;
    EXPECT_EQ(copy[1], "");
    EXPECT_EQ(made[1], "kept");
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
