/*
 * Drives the exam window through a Harness with clicks and checks how a question's tag shows in
 * its number box (Text7 element) and in the record's TagStates. A tagged box reads as its number
 * with a star, dark red and bold, and an untagged one as a plain black number, while the
 * background is left as it was. The tests also cover clicking Label22 with no running test, which
 * shows the start message, and a current question index past the number boxes, which tags nothing.
 */
#include "exam/tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exam/exam_messages.h"
#include "harness.h"
#include "windows/colours.h"

namespace virav {
namespace {

using testing::Harness;
using Strings = std::vector<std::string>;

// Bundles the three properties a tag changes, so that one equality check compares them all; the
// background is checked separately, because answering and showing a question change it.
struct BoxLook {
    std::string text;
    Colour foreground;
    bool bold;
    friend bool operator==(const BoxLook&, const BoxLook&) = default;
};

BoxLook Look(const Control& box) {
    return {box.text, box.foreground, box.bold};
}

// Box 1 holds question number "2", so a tag adds a star after the number.
const BoxLook kTaggedTwo{"2*", colours::kDarkRed, true};
const BoxLook kPlainTwo{"2", colours::kBlack, false};

TEST(Tags, TagClearTogglesTheQuestionOnShowAndKeepsItsBackground) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Click("Form1", "Label21");
    h.Click("Form1", "Label22");
    EXPECT_EQ(Look(exam("Text7", 1)), kTaggedTwo);
    EXPECT_EQ(exam("Text7", 1).background, Colour(colours::kCyan)) << "the question on show stays cyan";
    EXPECT_EQ(h.Record().TagStates[1], kTagged);
    // Between them, the two clicks leave four raise notices in exactly this order.
    EXPECT_EQ(h.Notices(), (Strings{"Form4 raise", "Dialog1 raise", "Form4 raise", "Dialog1 raise"}));

    h.Click("Form1", "Label22");
    EXPECT_EQ(Look(exam("Text7", 1)), kPlainTwo);
    EXPECT_EQ(h.Record().TagStates[1], kNotTagged);
    // Untagging shows no message box.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(Tags, AnsweringATaggedQuestionUntagsItAndClearingTheAnswerDoesNotTagItAgain) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Click("Form1", "Label21");
    h.Click("Form1", "Label22");
    h.Click("Form1", "Command2");
    EXPECT_EQ(Look(exam("Text7", 1)), kPlainTwo);
    EXPECT_EQ(h.Record().TagStates[1], kNotTagged);
    // A second Command2 click leaves the box plain, so the tag is not brought back.
    h.Click("Form1", "Command2");
    EXPECT_EQ(Look(exam("Text7", 1)), kPlainTwo);
}

TEST(Tags, ALeftTaggedAnsweredBoxIsGreenWithTheDarkRedStar) {
    Harness h;
    Window& exam = h.StartStandardTest();
    h.Click("Form1", "Label21");
    h.Click("Form1", "Command1");
    h.Click("Form1", "Label22");
    h.Click("Form1", "Label21");
    EXPECT_EQ(Look(exam("Text7", 1)), kTaggedTwo);
    EXPECT_EQ(exam("Text7", 1).background, Colour(colours::kGreen));
}

TEST(Tags, TagClearOutsideARunningTestAsksForStart) {
    Harness h;
    Window& exam = h.LoadStandardTest();
    h.Click("Form1", "Label22");
    EXPECT_EQ(h.messages.shown, Strings{std::string(kPleaseClickStartMessage)});
    EXPECT_EQ(Look(exam("Text7", 0)), (BoxLook{"1", colours::kBlack, false}));
    // Any state except tagged passes, so the test does not fix which untagged value the record
    // holds.
    EXPECT_NE(h.Record().TagStates[0], kTagged);
}

TEST(Tags, AQuestionPastTheLastTagSlotCannotBeTagged) {
    Harness h;
    Window& exam = h.StartStandardTest();
    // Question 80 is given text so that it exists as the current question.
    h.Record().QuestionTexts[80] = "a question past the number boxes";
    h.Record().CurrentQuestion = 80;
    h.Click("Form1", "Label22");
    EXPECT_FALSE(AnyTagged(h.Record()));
    EXPECT_TRUE(h.messages.shown.empty());
    // Box 75 stays blank and unstyled, so the tag landed on no box.
    EXPECT_EQ(Look(exam("Text7", 75)), (BoxLook{"", colours::kBlack, false}));
}

}  // namespace
}  // namespace virav
