// The real windows on the sample tree, as the window system stacks, minimises and closes them: the exam
// window's dialogs stay above it, nothing of a test is lost by closing or minimising a window, and the
// paging buttons appear only with the references window, beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "exam/exam_messages.h"
#include "gui_fixture.h"
#include "program/register_windows.h"
#include "qt/qt_message_port.h"

namespace virav::testing {
namespace {

class WindowStackingTest : public ProgramTest {
  protected:
    // The quiz that seed 8 draws has a figure in its third question.
    WindowStackingTest() : ProgramTest({.screen = kWideScreen, .seed = 8}) {}

    // Finish, confirmed: the result window opens.
    void MarkTheTest() {
        Click("Form1", "Label17");
        Click("Dialog1", "OKButton");
        ASSERT_NE(Top("Form2"), nullptr) << "the result window opened";
    }

    void ReviewFirstQuestion() {
        auto* title = Widget<QLineEdit>("Form2", "Text1(0)");
        ASSERT_NE(title, nullptr);
        QTest::mouseClick(title, Qt::LeftButton);
        ASSERT_NE(Top("Form3"), nullptr) << "the references window opened";
    }

    // Steps through the questions until one offers a figure, and chooses its first figure.
    void ChooseAFigure() {
        auto* figures = Widget<QComboBox>("Form1", "Combo1");
        ASSERT_NE(figures, nullptr);
        for (int box = 0; box < 20 && figures->count() == 0; ++box) {
            Click("Form1", "Label21");
        }
        ASSERT_GT(figures->count(), 0) << "a question of the quiz has a figure";
        figures->setCurrentIndex(0);
        emit figures->activated(0);
        ASSERT_NE(Top("Form4"), nullptr);
        ASSERT_TRUE(Top("Form4")->isVisible());
    }

    bool IsDialog(const char* window) const {
        QWidget* top = Top(window);
        return top != nullptr && (top->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    }

    QWindow* TransientParentOf(const char* window) const {
        QWidget* top = Top(window);
        return top == nullptr || top->windowHandle() == nullptr ? nullptr
                                                                : top->windowHandle()->transientParent();
    }
};

// The tags dialog, the confirmation and the five-minute warning are transient for the exam window, which
// the window system keeps them above; a second Finish brings the tags dialog shown already to the front.
TEST_F(WindowStackingTest, TheExamWindowsDialogsStayAboveItAndSayWhatTheyAre) {
    StartQuickQuiz();
    Click("Form1", "Label22");
    Click("Form1", "Label17");
    QWidget* tags = Top("Dialog2");
    ASSERT_NE(tags, nullptr);
    ASSERT_TRUE(tags->isVisible());
    EXPECT_EQ(tags->windowTitle(), QStringLiteral("Tagged Questions"));
    EXPECT_EQ(TransientParentOf("Dialog2"), Top("Form1")->windowHandle());
    EXPECT_TRUE(IsDialog("Dialog2")) << "X11 window systems read a transient parent only of a dialog";

    // The candidate clicks the exam window, then Finish again: the dialog is still there, and raised.
    QTest::mouseClick(Widget<QLabel>("Form1", "Label3"), Qt::LeftButton);
    session.windows.TakeNotices();
    Click("Form1", "Label17");
    EXPECT_TRUE(tags->isVisible());

    Click("Dialog2", "OKButton");
    Click("Form1", "Label17");
    QWidget* confirmation = Top("Dialog1");
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(confirmation->isVisible());
    EXPECT_EQ(confirmation->windowTitle(), QStringLiteral("Finish the Test"));
    EXPECT_EQ(TransientParentOf("Dialog1"), Top("Form1")->windowHandle());
    EXPECT_TRUE(IsDialog("Dialog1"));

    session.windows.Show("Dialog4");
    binder.Sync();
    EXPECT_EQ(TransientParentOf("Dialog4"), Top("Form1")->windowHandle());
    EXPECT_TRUE(IsDialog("Dialog4"));
    EXPECT_EQ(TransientParentOf("Form1"), Top("Form5")->windowHandle())
        << "and the exam window is the backdrop's";
}

// The window system's close button on the exam window asks first; returning leaves the test as it was.
TEST_F(WindowStackingTest, ClosingTheExamWindowAsksBeforeTheTestIsLost) {
    StartQuickQuiz();
    Click("Form1", "Command1");
    const std::string answered = session.record->ChosenLetters[0];
    ASSERT_FALSE(answered.empty());

    messages.answer = kReturnToTheTestButton;
    EXPECT_FALSE(Top("Form1")->close()) << "the window refuses to close by itself";
    binder.Sync();
    ASSERT_EQ(messages.asked, std::vector<std::string>{std::string(kCloseExamQuestion)});
    EXPECT_FALSE(session.Ended());
    ASSERT_NE(Top("Form1"), nullptr);
    EXPECT_TRUE(Top("Form1")->isVisible());
    EXPECT_EQ(session.record->ChosenLetters[0], answered);
    EXPECT_TRUE(session.windows.Get("Form1")("Timer1").enabled) << "the clock runs on";

    messages.answer = kEndTheTestButton;
    Top("Form1")->close();
    EXPECT_TRUE(session.Ended());
    EXPECT_EQ(session.EndReason(), "cancel");
}

// A minimised figure window comes back when its figure is chosen again; a minimised exam window comes back
// with a click on the backdrop, the only thing left on the screen.
TEST_F(WindowStackingTest, MinimisedWindowsComeBackWhenTheCandidateAsksForThem) {
    StartQuickQuiz();
    ChooseAFigure();
    QWidget* figure = Top("Form4");
    figure->showMinimized();
    ASSERT_TRUE(figure->isMinimized());
    EXPECT_TRUE(session.windows.Get("Form4").minimised);
    QTest::mouseClick(Widget<QLabel>("Form1", "Label3"), Qt::LeftButton);
    EXPECT_TRUE(figure->isMinimized()) << "a click in the exam window leaves it where the candidate put it";

    auto* figures = Widget<QComboBox>("Form1", "Combo1");
    emit figures->activated(0);
    EXPECT_FALSE(figure->isMinimized());
    EXPECT_TRUE(figure->isVisible());

    QWidget* exam = Top("Form1");
    exam->showMinimized();
    ASSERT_TRUE(exam->isMinimized());
    QTest::mouseClick(Top("Form5"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(exam->isMinimized());
    EXPECT_TRUE(exam->isVisible());
}

// The paging buttons are a tool window of the references window: transient for it, out of the task
// switcher, beside it and over none of its texts, and gone when it closes. Paging never moves the window
// beyond the work area.
TEST_F(WindowStackingTest, ThePagingButtonsGoWithTheReferencesWindowAndKeepItOnTheScreen) {
    // Drawn 140 pixels narrower than the work area, the references window centred on it would leave too
    // little room at its side for the buttons (113 pixels wide).
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    binder.SetLayoutScale((workArea.width() - 140) * 15.0 / 15405);
    StartQuickQuiz();
    MarkTheTest();
    ReviewFirstQuestion();
    QWidget* references = Top("Form3");
    QWidget* paging = Top("Dialog6");
    ASSERT_NE(paging, nullptr);
    ASSERT_TRUE(paging->isVisible());
    EXPECT_TRUE((paging->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    EXPECT_EQ(TransientParentOf("Dialog6"), references->windowHandle());
    EXPECT_FALSE(paging->frameGeometry().intersects(references->frameGeometry()))
        << "beside the references window, not over it";
    EXPECT_TRUE(workArea.contains(paging->frameGeometry()));

    // Pages until the window moves no more.
    const auto pageAll = [&](const char* button) {
        for (int page = 0, before = -1; page < 200 && references->pos().y() != before; ++page) {
            before = references->pos().y();
            Click("Dialog6", button);
        }
    };
    pageAll("Command2");
    EXPECT_EQ(references->frameGeometry().bottom(), workArea.bottom()) << "Page Down stops at the foot";
    const int lowest = references->pos().y();
    Click("Dialog6", "Command1");
    EXPECT_LT(references->pos().y(), lowest) << "and Page Up moves it up again at once";
    pageAll("Command1");
    EXPECT_EQ(references->frameGeometry().top(), workArea.top()) << "Page Up stops at the head";

    Click("Form3", "Command1");
    EXPECT_FALSE(paging->isVisible()) << "no empty window is left behind";
}

// The real question box: the captions as given; the last button is the default and what Escape presses.
TEST(QuestionBoxTest, AnswersWithTheButtonPressedAndEscapeChangesNothing) {
    struct Case {
        const char* press;  // a button's caption, or "" for Escape
        std::size_t answer;
    };
    for (const Case& box : {Case{"End the test", 0}, Case{"Return to the test", 1}, Case{"", 1}}) {
        SCOPED_TRACE(box.press);
        QtMessagePort port;
        std::vector<std::string> answered;
        port.SetAnswerObserver([&answered](const std::string& caption) { answered.push_back(caption); });
        QStringList captions;
        QTimer::singleShot(0, [&] {
            QWidget* open = QApplication::activeModalWidget();
            ASSERT_NE(open, nullptr);
            const QList<QPushButton*> buttons = open->findChildren<QPushButton*>();
            for (QPushButton* button : buttons) {
                captions.push_back(button->text());
            }
            for (QPushButton* button : buttons) {
                if (button->text() == QString::fromLatin1(box.press)) {
                    button->click();
                    return;
                }
            }
            QTest::keyClick(open, Qt::Key_Escape);
        });
        EXPECT_EQ(port.Ask("Closing?", {kEndTheTestButton, kReturnToTheTestButton}), box.answer);
        EXPECT_TRUE(captions.contains(QStringLiteral("End the test")));
        EXPECT_TRUE(captions.contains(QStringLiteral("Return to the test")));
        EXPECT_EQ(answered,
                  std::vector<std::string>{box.answer == 0 ? kEndTheTestButton : kReturnToTheTestButton});
    }
}

}  // namespace
}  // namespace virav::testing
