#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "gui_fixture.h"
#include "qt/qt_message_port.h"

namespace virav::testing {
namespace {

class TimerTest : public GuiTest {
  protected:
    void AddExamWindow(Handler handler) {
        AddWindow(
            "Form1",
            [](Window& window) {
                window.Add(ControlKind::Label, "Label16", {0, 0, 1500, 375}).text = " Start";
                Control& timer = window.Add(ControlKind::Timer, "Timer1", {});
                timer.interval = 10;
                timer.enabled = false;
            },
            std::move(handler));
    }

    int Ticks() const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [](const SeenEvent& record) {
            return record.event.kind == EventKind::Timer && record.event.control == "Timer1";
        }));
    }
};

TEST_F(TimerTest, ATimerTicksOnlyWhileTheModelSaysItIsEnabled) {
    AddExamWindow([this](Window& window, const UiEvent& event) {
        if (event.control == "Label16") {
            window("Timer1").enabled = true;
        } else if (event.control == "Timer1" && Ticks() == 3) {
            window("Timer1").enabled = false;
        }
    });
    Open("Form1");
    QTest::qWait(60);
    EXPECT_EQ(Ticks(), 0) << "disabled in the design";

    QTest::mouseClick(Widget<QLabel>("Form1", "Label16"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Ticks() >= 3; }, 2000));
    QTest::qWait(80);

    EXPECT_EQ(Ticks(), 3);
    EXPECT_FALSE(Widget<QTimer>("Form1", "Timer1")->isActive());
}

// The countdown goes on while a message is open: a tick whose handler is still waiting in a message box does
// not hold back the next one.
TEST_F(TimerTest, TicksKeepComingWhileAnEarlierTickWaitsInAMessageBox) {
    int depth = 0;
    int deepest = 0;
    AddExamWindow([&, this](Window& window, const UiEvent& event) {
        if (event.control == "Label16") {
            window("Timer1").enabled = true;
        } else if (event.control == "Timer1" && Ticks() <= 2) {
            ++depth;
            deepest = std::max(deepest, depth);
            session.ShowMessage("Your alotted time is ended, please press 'Finish' to see your result");
            --depth;
        }
    });
    messages.whileOpen = [] {
        QEventLoop candidateReading;
        QTimer::singleShot(300, &candidateReading, &QEventLoop::quit);
        candidateReading.exec();
    };
    Open("Form1");

    QTest::mouseClick(Widget<QLabel>("Form1", "Label16"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() >= 4 && depth == 0; }, 3000));

    EXPECT_EQ(deepest, 2) << "the second tick ran inside the first tick's message box";
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The real message box, with the binder brought up to date before it opens. A tick inside it unloads the very
// window whose click handler is waiting for the box; that handler still finds its window when the box closes,
// and the widgets go once it has returned.
TEST_F(TimerTest, ATickMayUnloadTheWindowWhoseHandlerWaitsInAMessageBox) {
    QtMessagePort box;
    box.SetBeforeShow([this] { binder.Sync(); });
    messages.whileOpen = [&box] { box.ShowMessage("Please wait"); };
    std::string textAfterTheBox;
    AddExamWindow([&, this](Window& window, const UiEvent& event) {
        if (event.control == "Label16") {
            window("Label16").text = "Waiting";
            window("Timer1").enabled = true;
            session.ShowMessage("Please wait");
            textAfterTheBox = window("Label16").text;
        } else if (event.control == "Timer1") {
            session.windows.Unload("Form1");
        }
    });
    Open("Form1");
    QLabel* start = Widget<QLabel>("Form1", "Label16");
    bool shownBehindTheBox = false;
    // The candidate reads the message while the timer ticks, then presses OK.
    QTimer::singleShot(200, [&] {
        shownBehindTheBox = start->text() == "Waiting";
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        QApplication::activeModalWidget()->close();
    });

    QTest::mouseClick(start, Qt::LeftButton);
    DeleteRetiredWidgets();

    EXPECT_TRUE(shownBehindTheBox) << "the windows show the state that led to the message";
    EXPECT_EQ(Ticks(), 1) << "an unloaded window's timer ticks no more";
    EXPECT_EQ(textAfterTheBox, "Waiting");
    EXPECT_FALSE(session.windows.IsLoaded("Form1"));
    EXPECT_EQ(Top("Form1"), nullptr);
}

}  // namespace
}  // namespace virav::testing
