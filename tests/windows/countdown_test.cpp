#include "exam/countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exam/minutes_text.h"
#include "harness.h"

namespace virav {
namespace {

using testing::Harness;
using Strings = std::vector<std::string>;

// The standard test carries 6 points; these tests give it the allowance they need.
Window& StartWithPoints(Harness& h, int totalPoints) {
    Window& exam = h.StartStandardTest();
    h.Record().TotalPoints = totalPoints;
    return exam;
}

void Ticks(Harness& h, int count) {
    for (int tick = 0; tick < count; ++tick) {
        h.Tick("Form1", "Timer1");
    }
}

TEST(MinutesText, RoundsHalvesToTheEvenTenthAndDropsAWholeTenth) {
    struct Case {
        double minutes;
        const char* separator;
        const char* shown;
    };
    const Case cases[] = {
        {59.875, ".", "59.9"}, {59.75, ".", "59.8"}, {59.625, ".", "59.6"}, {59.5, ".", "59.5"},
        {59.375, ".", "59.4"}, {59.25, ".", "59.2"}, {59.125, ".", "59.1"}, {59.0, ".", "59"},
        {7.25, ".", "7.2"},    {7.75, ".", "7.8"},   {0.125, ".", "0.1"},   {0.0, ".", "0"},
        {52.5, ",", "52,5"},  // the GUI writes the locale's separator
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinutesText(c.minutes, c.separator), c.shown) << c.minutes;
    }
}

TEST(Countdown, ShowsTheMinutesLeftAndTheShareUsedTickByTick) {
    Harness h;
    Window& exam = StartWithPoints(h, 30);
    const Strings expected{"59.9", "59.8", "59.6", "59.5", "59.4", "59.2", "59.1", "59"};
    Strings shown;
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        h.Tick("Form1", "Timer1");
        shown.push_back(exam("Label5").text);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_DOUBLE_EQ(h.Record().ElapsedMinutes, 1.0);
    EXPECT_FLOAT_EQ(static_cast<float>(exam("ProgressBar1").value), 1.0f * 100 / 30 / 2);
    EXPECT_EQ(h.Record().TimeUp, 0);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(Countdown, WarnsOnceWhenFiveMinutesAreLeft) {
    Harness h;
    StartWithPoints(h, 30);
    Ticks(h, 439);
    EXPECT_FALSE(h.session.windows.IsLoaded("Dialog4"));
    h.Tick("Form1", "Timer1");
    const Window& warning = h.Loaded("Dialog4");
    EXPECT_TRUE(warning.visible) << "shown on tick 440, five minutes before the end";
    EXPECT_EQ(warning("Label1").text, "You have 5 minutes of your allotted time left!");
    EXPECT_EQ(h.Record().FiveMinuteWarned, 1);
    h.Click("Dialog4", "Command1");
    EXPECT_FALSE(warning.visible);
    Ticks(h, 39);
    EXPECT_FALSE(warning.visible) << "the warning comes once only";
}

TEST(Countdown, AShortAllowanceWarnsOnTheFirstTick) {
    for (int points : {1, 2}) {
        SCOPED_TRACE(points);
        Harness h;
        StartWithPoints(h, points);
        h.Tick("Form1", "Timer1");
        EXPECT_TRUE(h.Loaded("Dialog4").visible);
    }
}

TEST(Countdown, TimeUpLocksEverythingButFinishOnEveryTick) {
    Harness h;
    Window& exam = StartWithPoints(h, 30);
    Ticks(h, 479);
    EXPECT_EQ(exam("Label5").text, "0.1");
    EXPECT_TRUE(h.Loaded("Dialog4").visible) << "the warning is still open when the time runs out";
    EXPECT_TRUE(h.messages.shown.empty());

    h.Tick("Form1", "Timer1");
    EXPECT_EQ(h.Record().TimeUp, 1);
    EXPECT_EQ(exam("Label5").text, "0");
    EXPECT_FALSE(h.Loaded("Dialog4").visible);
    EXPECT_EQ(h.messages.shown, Strings{std::string(kTimeUpMessage)});
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Label20", "Label21", "Label22",
                             "Label16", "Label18", "Text7(0)", "Text7(74)", "Text7(95)"}) {
        EXPECT_FALSE(exam(name).enabled) << name;
    }
    for (const char* name : {"Label17", "Label19", "Picture9", "Timer1"}) {
        EXPECT_TRUE(exam(name).enabled) << name;
    }
    const double progress = exam("ProgressBar1").value;
    Ticks(h, 2);
    EXPECT_EQ(h.messages.shown.size(), 3u) << "every tick past the end says it again";
    EXPECT_EQ(exam("ProgressBar1").value, progress) << "the bar stops short of the end";
    EXPECT_EQ(h.Record().TimeUp, 1);
}

TEST(Countdown, TicksWhileTheTimeUpMessageIsOpenDoNotStackAnotherBox) {
    Harness h;
    Window& exam = StartWithPoints(h, 1);
    Ticks(h, 15);
    bool ticked = false;
    h.messages.whileOpen = [&] {
        if (ticked) {
            return;
        }
        ticked = true;
        for (int tick = 0; tick < 3; ++tick) {
            exam("Command1").enabled = true;  // as if unlocked, to see the nested tick lock it again
            h.Tick("Form1", "Timer1");
        }
    };
    h.Tick("Form1", "Timer1");
    EXPECT_EQ(h.messages.shown.size(), 1u) << "three ticks inside the open box, one box";
    EXPECT_DOUBLE_EQ(h.Record().ElapsedMinutes, 2.375) << "the nested ticks still counted";
    EXPECT_FALSE(exam("Command1").enabled) << "and still locked the window";
    h.Tick("Form1", "Timer1");
    EXPECT_EQ(h.messages.shown.size(), 2u) << "once closed, the next tick says it again";
}

}  // namespace
}  // namespace virav
