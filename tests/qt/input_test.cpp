/*
 * Checks that the Qt widgets of a window designed in the test turn mouse and key input into
 * UiEvents, in order and with the control's input as the handler saw it. InputTest designs one
 * dialog with a label, a text box, a rich text box, a drop-down and a list, then opens it. Each
 * test drives the widgets with QTest and compares the events GuiTest recorded in `seen`, reduced
 * to Summary or Key values. Both types have defaulted equality so gmock matchers can compare them,
 * and a PrintTo so a failing match prints them readably.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "gui_fixture.h"

namespace virav::testing {
namespace {

// The parts of a SeenEvent that the tests compare: the control named in the event, its kind, and
// the control's text and selected entry when the handler ran.
struct Summary {
    std::string control;
    EventKind kind;
    std::string text;
    int selected;
    friend bool operator==(const Summary&, const Summary&) = default;
    // gtest calls this to describe a Summary in a failure message; the kind is printed as its
    // underlying integer.
    friend void PrintTo(const Summary& summary, std::ostream* out) {
        *out << summary.control << " kind " << static_cast<int>(summary.kind) << " text \"" << summary.text
             << "\" selected " << summary.selected;
    }
};

// One KeyDown as the key test compares it; `shift` is a bit set of held modifiers (Shift 1, Ctrl
// 2, Alt 4, as the key code cases show).
struct Key {
    std::string control;
    int keyCode;
    int shift;
    friend bool operator==(const Key&, const Key&) = default;
    friend void PrintTo(const Key& key, std::ostream* out) {
        *out << "\"" << key.control << "\" key " << key.keyCode << " shift " << key.shift;
    }
};

class InputTest : public GuiTest {
  protected:
    void SetUp() override {
        // The design runs when the window is loaded, so the controls exist before Open shows them;
        // each Add returns the new Control, so its text or items are set in the same statement.
        AddWindow("Dialog", [](Window& window) {
            window.rect = {0, 0, 5610, 8715};
            window.Add(ControlKind::Label, "Label1", {150, 150, 1500, 300}).text = "Categories";
            window.Add(ControlKind::TextBox, "Text7(3)", {150, 600, 375, 285}).text = "4";
            window.Add(ControlKind::RichTextBox, "RichTextBox1", {150, 1050, 3000, 900}).text = "Question";
            Control& combo = window.Add(ControlKind::ComboBox, "Combo1", {840, 2100, 3975, 360});
            combo.items = {"Air Law", "Meteorology", "Navigation"};
            combo.text = "Select a Category";
            window.Add(ControlKind::ListBox, "List1", {840, 2700, 3975, 2430}).items = {"PPL Air Law",
                                                                                        "PPL Meteorology"};
        });
        // Open also syncs, so the widgets exist and show the designed text before any test looks
        // them up by name.
        Open("Dialog");
    }

    // Drops keyCode and shift, which only the key tests check.
    std::vector<Summary> Seen() const {
        std::vector<Summary> summaries;
        for (const SeenEvent& record : seen) {
            summaries.push_back({record.event.control, record.event.kind, record.text, record.selected});
        }
        return summaries;
    }
};

TEST_F(InputTest, ClicksOnLabelsAndTextBoxesArriveOnceEach) {
    QTest::mouseClick(Widget<QLabel>("Dialog", "Label1"), Qt::LeftButton);
    QTest::mouseClick(Widget<QLineEdit>("Dialog", "Text7(3)"), Qt::LeftButton);
    // A QPlainTextEdit takes mouse input on its viewport, not on the widget itself.
    QTest::mouseClick(Widget<QPlainTextEdit>("Dialog", "RichTextBox1")->viewport(), Qt::LeftButton);
    // A right click yields no event: the expected list has no entry for it.
    QTest::mouseClick(Widget<QLabel>("Dialog", "Label1"), Qt::RightButton);
    // A click where no control lies arrives with an empty control name and empty text, as the
    // window's own.
    QTest::mouseClick(Top("Dialog"), Qt::LeftButton, {}, QPoint(300, 500));

    EXPECT_THAT(Seen(), ::testing::ElementsAre(Summary{"Label1", EventKind::Click, "Categories", -1},
                                               Summary{"Text7(3)", EventKind::Click, "4", -1},
                                               Summary{"RichTextBox1", EventKind::Click, "Question", -1},
                                               Summary{"", EventKind::Click, "", -1}));
}

TEST_F(InputTest, ADoubleClickIsAClickThenADoubleClickWithTheChosenEntryAlreadyInTheModel) {
    QListWidget* list = Widget<QListWidget>("Dialog", "List1");
    const QPoint second = list->visualItemRect(list->item(1)).center();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    // The extra release adds no event: only one Click and one DoubleClick are expected, both
    // already seeing entry 1 selected.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second);

    EXPECT_THAT(Seen(), ::testing::ElementsAre(Summary{"List1", EventKind::Click, "", 1},
                                               Summary{"List1", EventKind::DoubleClick, "", 1}));
}

TEST_F(InputTest, ChoosingACategoryWritesEntryAndTextBeforeTheClick) {
    QComboBox* combo = Widget<QComboBox>("Dialog", "Combo1");
    EXPECT_EQ(combo->currentText(), "Select a Category");
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(combo->model()->index(1, 0)).center());

    // Picking entry 1 gives one Click whose text and selection already show the choice, and the
    // model holds the text too.
    EXPECT_THAT(Seen(), ::testing::ElementsAre(Summary{"Combo1", EventKind::Click, "Meteorology", 1}));
    EXPECT_EQ(Model("Dialog", "Combo1").text, "Meteorology");
}

TEST_F(InputTest, TypingIntoTheDropDownReportsEachKeyAndEachChangedText) {
    QLineEdit* edit = Widget<QComboBox>("Dialog", "Combo1")->lineEdit();
    // Selecting all text first makes 'M' replace "Select a Category" rather than add to it.
    edit->selectAll();
    QTest::keyClick(edit, 'M');
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QStringLiteral("\u00E9"), Qt::NoModifier);

    // Each KeyDown sees the text as it was before its key, and the Change that follows sees the
    // new text; é is expected as the single byte 0xE9.
    EXPECT_THAT(Seen(), ::testing::ElementsAre(Summary{"Combo1", EventKind::KeyDown, "Select a Category", -1},
                                               Summary{"Combo1", EventKind::Change, "M", -1},
                                               Summary{"Combo1", EventKind::KeyDown, "M", -1},
                                               Summary{"Combo1", EventKind::Change, "M\xE9", -1}));
    EXPECT_EQ(seen[0].event.keyCode, 'M');
    EXPECT_EQ(seen[0].event.shift, 0);
}

// As in the scripted runner: a typed text replaces the entry that was chosen before.
TEST_F(InputTest, TypingAfterAChoiceLeavesNoEntrySelected) {
    QComboBox* combo = Widget<QComboBox>("Dialog", "Combo1");
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(combo->model()->index(2, 0)).center());
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);

    // Three events: the Click of the choice, then the KeyDown of Backspace and the Change it
    // makes.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ((Summary{seen[2].event.control, seen[2].event.kind, seen[2].text, seen[2].selected}),
              (Summary{"Combo1", EventKind::Change, "Navigatio", -1}));
    EXPECT_EQ(Model("Dialog", "Combo1").selected, -1);
}

TEST_F(InputTest, AKeyReachesTheControlThatHasItOrElseTheWindowButNeverBoth) {
    auto* question = Widget<QPlainTextEdit>("Dialog", "RichTextBox1");
    QTest::keyClick(question, Qt::Key_C, Qt::ControlModifier);  // Ctrl goes down first, then C
    QTest::keyClick(question, Qt::Key_F5);  // not taken by the box: Qt offers it to the window
    QTest::keyClick(Top("Dialog"), Qt::Key_F5);

    std::vector<Key> keys;
    for (const SeenEvent& record : seen) {
        // Key releases add no events: everything recorded here is a KeyDown.
        ASSERT_EQ(record.event.kind, EventKind::KeyDown);
        keys.push_back({record.event.control, record.event.keyCode, record.event.shift});
    }
    // 17 is Ctrl held alone with its own bit 2, and 116 is F5 (F1 being 112); the F5 that the box
    // declines is not reported again for the window.
    EXPECT_THAT(keys, ::testing::ElementsAre(Key{"RichTextBox1", 17, 2}, Key{"RichTextBox1", 'C', 2},
                                             Key{"RichTextBox1", 116, 0}, Key{"", 116, 0}));
}

}  // namespace
}  // namespace virav::testing
