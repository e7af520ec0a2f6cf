// The real windows on the sample tree, worked through their widgets: what the exam window must refuse once
// the time is up, and that the clock gets there on its own.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui_fixture.h"
#include "program/register_windows.h"

namespace virav::testing {
namespace {

class ExamClockTest : public ProgramTest {
  protected:
    // The same countdown, at a pace a test can wait for: every tick still counts 7.5 seconds of the
    // allowance.
    void HurryTheClock() {
        session.windows.Get("Form1")("Timer1").interval = 5;
        binder.Sync();
    }
};

TEST_F(ExamClockTest, TheClockRunsOutOnItsOwnAndTheWindowRefusesAllButFinish) {
    StartQuickQuiz();
    const TestRecord& record = *session.record;
    EXPECT_EQ(Widget<QLabel>("Form1", "Label5")->text(), QString::number(2 * record.TotalPoints));
    HurryTheClock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.TimeUp == 1; }, 20000));
    EXPECT_EQ(Widget<QLabel>("Form1", "Label5")->text(), QStringLiteral("0"));
    EXPECT_FALSE(messages.shown.empty());

    const std::size_t messagesAtTimeUp = messages.shown.size();
    session.windows.Get("Form1")("Timer1").interval = 7500;  // no further tick during the clicks below
    binder.Sync();
    QTest::mouseClick(Widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
    QTest::mouseClick(Widget<QLineEdit>("Form1", "Text7(3)"), Qt::LeftButton);
    QTest::mouseClick(Widget<QLabel>("Form1", "Label22"), Qt::LeftButton);
    QTest::mouseClick(Widget<QLabel>("Form1", "Label21"), Qt::LeftButton);
    QTest::mouseClick(Widget<QLabel>("Form1", "Label16"), Qt::LeftButton);
    EXPECT_EQ(record.ChosenLetters[0], "") << "the answer button is locked";
    EXPECT_EQ(record.CurrentQuestion, 0) << "the number boxes and the step buttons are locked";
    EXPECT_NE(record.TagStates[0], 9) << "Tag / Clear is locked";
    EXPECT_EQ(messages.shown.size(), messagesAtTimeUp) << "a locked control gets no click, so no message";

    QTest::mouseClick(Widget<QLabel>("Form1", "Label17"), Qt::LeftButton);
    EXPECT_FALSE(session.windows.Get("Form1")("Timer1").enabled) << "Finish stays usable and marks at once";
    QWidget* results = binder.FindWindowWidget("Form2");
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
}

}  // namespace
}  // namespace virav::testing
