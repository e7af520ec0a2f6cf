// The real windows on the sample tree as a candidate meets them on a desktop: the backdrop under everything,
// question texts that cannot be copied, windows that hold all their controls, and start-up failures that say
// which folder lacks what.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "gui_fixture.h"
#include "program/register_windows.h"
#include "qt/run_gui.h"
#include "selection/selection_dialog.h"

namespace virav::testing {
namespace {

constexpr const char* kKeyboardMessage = "The keyboard is currently disabled.";

class DesktopTest : public ProgramTest {
  protected:
    DesktopTest() : ProgramTest({.screen = kWideScreen}) {}

    // Finish (confirmed), then a click on the first question's title opens it in the references window.
    void ReviewFirstQuestion() {
        StartQuickQuiz();
        QTest::mouseClick(Widget<QLabel>("Form1", "Label17"), Qt::LeftButton);
        auto* confirm = Widget<QPushButton>("Dialog1", "OKButton");
        ASSERT_NE(confirm, nullptr) << "Finish asks for confirmation while time is left";
        QTest::mouseClick(confirm, Qt::LeftButton);
        ASSERT_NE(Top("Form2"), nullptr) << "the result window opened";
        auto* title = Widget<QLineEdit>("Form2", "Text1(0)");
        ASSERT_NE(title, nullptr);
        QTest::mouseClick(title, Qt::LeftButton);
        ASSERT_NE(Top("Form3"), nullptr) << "the references window opened";
    }

    // Every window of the program but the backdrop is transient for it, and the backdrop asks to be kept at
    // the bottom of the stack.
    void ExpectBackdropBelow(const char* window) const {
        QWidget* backdrop = Top("Form5");
        ASSERT_NE(backdrop, nullptr);
        EXPECT_TRUE(backdrop->isVisible());
        EXPECT_TRUE(backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
        QWidget* top = Top(window);
        ASSERT_NE(top, nullptr) << window;
        EXPECT_TRUE(top->isVisible()) << window;
        ASSERT_NE(top->windowHandle(), nullptr) << window;
        EXPECT_EQ(top->windowHandle()->transientParent(), backdrop->windowHandle())
            << window << " is transient for the backdrop";
    }

    void ClickBackdrop() { QTest::mouseClick(Top("Form5"), Qt::LeftButton, {}, QPoint(10, 10)); }
};

TEST_F(DesktopTest, TheBackdropIsAFramelessCoverOfTheWholeScreen) {
    QWidget* backdrop = Top("Form5");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    const Qt::WindowFlags flags = backdrop->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint)) << "no title bar, no buttons";
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus)) << "a click on it takes no focus away";
    EXPECT_EQ(backdrop->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(backdrop->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(DesktopTest, TheBackdropStaysBelowTheSelectionDialogWhateverIsClicked) {
    ExpectBackdropBelow("Dialog");
    // OK with no test: the message, and while it is open the candidate clicks the blue backdrop.
    messages.whileOpen = [this] { ClickBackdrop(); };
    QTest::mouseClick(Widget<QPushButton>("Dialog", "OKButton"), Qt::LeftButton);
    ASSERT_EQ(messages.shown, std::vector<std::string>{std::string(kNoTestSelectedMessage)});
    ExpectBackdropBelow("Dialog");
    messages.whileOpen = {};
    ClickBackdrop();
    ExpectBackdropBelow("Dialog");
}

TEST_F(DesktopTest, TheBackdropStaysBelowTheExamWindowAndItsDialogs) {
    OpenQuickQuiz();
    ExpectBackdropBelow("Form1");
    // A key in the exam window: the keyboard message, the backdrop clicked meanwhile; Ctrl adds the notice.
    messages.whileOpen = [this] { ClickBackdrop(); };
    QTest::keyClick(Top("Form1"), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), kKeyboardMessage);
    ExpectBackdropBelow("Form1");
    ExpectBackdropBelow("Dialog5");
}

TEST_F(DesktopTest, TheQuestionTextCannotBeSelectedOrCopied) {
    StartQuickQuiz();
    auto* question = Widget<QPlainTextEdit>("Form1", "RichTextBox1");
    ASSERT_NE(question, nullptr);
    const QString text = question->toPlainText();
    ASSERT_FALSE(text.isEmpty()) << "Start showed the first question";
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));

    // Dragging over the text and double-clicking a word select nothing.
    QWidget* area = question->viewport();
    const QPoint from(4, 6);
    const QPoint to(area->width() - 4, area->height() - 6);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    EXPECT_FALSE(question->textCursor().hasSelection()) << "a drag selects nothing";
    QTest::mouseDClick(area, Qt::LeftButton, {}, from);
    EXPECT_FALSE(question->textCursor().hasSelection()) << "a double click selects nothing";

    // A right click offers no menu with Copy and Select All.
    bool menuShown = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    watchdog.start(50);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, from, area->mapToGlobal(from));
    QApplication::sendEvent(area, &rightClick);
    watchdog.stop();
    EXPECT_FALSE(menuShown) << "no context menu";
    EXPECT_EQ(question->contextMenuPolicy(), Qt::NoContextMenu);

    // Ctrl+A, Ctrl+C: the keyboard lock answers, and nothing reaches the clipboard.
    question->setFocus();
    const std::size_t before = messages.shown.size();
    QTest::keyClick(question, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(question, Qt::Key_C, Qt::ControlModifier);
    // Each click presses Ctrl and then the letter: a message for each.
    EXPECT_EQ(messages.shown.size(), before + 4) << "the keys still reach the keyboard lock";
    EXPECT_EQ(messages.shown.back(), kKeyboardMessage);
    EXPECT_FALSE(question->textCursor().hasSelection());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("nothing copied"));

    // A long question still scrolls.
    EXPECT_NE(question->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (const char* box : {"RichTextBox2", "RichTextBox3", "RichTextBox4", "RichTextBox5"}) {
        auto* answer = Widget<QPlainTextEdit>("Form1", box);
        ASSERT_NE(answer, nullptr) << box;
        EXPECT_EQ(answer->textInteractionFlags(), Qt::NoTextInteraction) << box;
        EXPECT_EQ(answer->contextMenuPolicy(), Qt::NoContextMenu) << box;
    }
}

TEST_F(DesktopTest, TheReferencesTextsCannotBeSelectedEither) {
    ReviewFirstQuestion();
    ExpectBackdropBelow("Form2");
    ExpectBackdropBelow("Form3");
    for (const char* box :
         {"RichTextBox2", "RichTextBox3", "RichTextBox4", "RichTextBox5", "RichTextBox6", "RichTextBox7"}) {
        auto* edit = Widget<QPlainTextEdit>("Form3", box);
        ASSERT_NE(edit, nullptr) << box;
        QWidget* area = edit->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 4));
        QTest::mouseMove(area, QPoint(area->width() - 2, area->height() - 4));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 2, area->height() - 4));
        EXPECT_FALSE(edit->textCursor().hasSelection()) << box;
        EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu) << box;
        EXPECT_NE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << box;
    }
    auto* background = Widget<QPlainTextEdit>("Form3", "RichTextBox2");
    const std::size_t before = messages.shown.size();
    QTest::keyClick(background, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(messages.shown.size(), before + 2) << "the keyboard lock still hears Ctrl and A in the box";
}

// Every control the candidate can see lies inside the client area of its window.
void ExpectEveryControlInside(QWidget* window, const Window& model) {
    ASSERT_NE(window, nullptr) << model.DesignName();
    const QRect client = window->rect();
    for (const auto& control : model.Controls()) {
        if (!control->visible) {
            continue;
        }
        const QWidget* widget = window->findChild<QWidget*>(QString::fromStdString(control->designName));
        if (widget == nullptr) {
            continue;  // timers and the like
        }
        EXPECT_TRUE(client.contains(widget->geometry()))
            << model.DesignName() << "." << control->designName << " at " << widget->geometry().x() << ","
            << widget->geometry().y() << " " << widget->geometry().width() << "x"
            << widget->geometry().height() << " lies outside the client area " << client.width() << "x"
            << client.height();
    }
}

TEST_F(DesktopTest, TheTestWindowsHoldEveryControlTheyShow) {
    ReviewFirstQuestion();
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        SCOPED_TRACE(name);
        const Window& model = session.windows.Get(name);
        ASSERT_EQ(model.state, WindowState::Normal) << "on a wide desktop the window keeps its designed size";
        ExpectEveryControlInside(Top(name), model);
    }
    auto* cancel = Widget<QPushButton>("Form1", "Command5");
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisibleTo(Top("Form1")));
}

TEST(StartFailure, AMissingDataFolderIsNamed) {
    const std::filesystem::path missing = std::filesystem::path(VIRAV_SAMPLE_DATA_DIR) / "no-such-folder";
    const QString text = DataRootFailureText(missing);
    EXPECT_TRUE(text.contains(QString::fromStdString(missing.string()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("does not exist"))) << text.toStdString();
    const std::filesystem::path file =
        std::filesystem::path(VIRAV_SAMPLE_DATA_DIR) / "TestSets" / "Categories" / "Primary.txt";
    EXPECT_TRUE(DataRootFailureText(file).contains(QStringLiteral("is not a folder")));
}

// An empty data folder: the selection dialog still opens, and its message names the folder and the file
// that is missing.
TEST(StartFailure, AnEmptyDataFolderSaysWhatIsMissing) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() /
                                        ("virav-empty-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(empty);
    {
        ShownSession program({.dataRoot = empty});
        program.StartTheProgram();
        const std::vector<std::string>& shown = program.messages.shown;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "No test can be offered: the data folder \"" + empty.string() +
                                "\" has no TestSets/Categories/Primary.txt.");
        QWidget* dialog = program.binder.FindWindowWidget("Dialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog still opens, with End to leave";
    }
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace virav::testing
