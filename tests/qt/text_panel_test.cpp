// A multi-line text box that only shows its text is painted as a panel, not made a text editor: it must look
// exactly as the editor would, and its clicks must still be the control's.

#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <ostream>
#include <string>

#include "gui_fixture.h"
#include "qt/text_panel.h"

namespace virav::testing {
namespace {

struct PanelCase {
    const char* what;
    const char* text;
    Rect rect;
    double fontSize;
    bool bold;
    bool enabled = true;

    friend void PrintTo(const PanelCase& box, std::ostream* out) { *out << box.what; }
};

// Each box twice in one window, once as a box the candidate can tab to (an editor) and once as one they
// cannot (a panel), side by side on the same background.
class TextPanelLooksTest : public GuiTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TextPanelLooksTest, APanelPaintsItsTextAsTheEditorDoes) {
    const PanelCase& box = GetParam();
    AddWindow("Form9", [&box](Window& window) {
        window.rect = {0, 0, 12000, 4500};
        window.background = Rgb{192, 255, 192};
        for (const bool tabStop : {true, false}) {
            Control& control = window.Add(
                ControlKind::TextBox, tabStop ? "Editor" : "Panel",
                {box.rect.left + (tabStop ? 0 : 6000), box.rect.top, box.rect.width, box.rect.height});
            control.text = box.text;
            control.multiLine = true;
            control.tabStop = tabStop;
            control.fontSize = box.fontSize;
            control.bold = box.bold;
            control.foreground = Rgb{0, 0, 128};
            control.background = Rgb{192, 255, 192};
            control.enabled = box.enabled;
        }
    });
    Open("Form9");

    auto* editor = Widget<QPlainTextEdit>("Form9", "Editor");
    auto* panel = Widget<TextPanel>("Form9", "Panel");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Widget<QPlainTextEdit>("Form9", "Panel"), nullptr) << "no editor is made for the panel";
    EXPECT_EQ(panel->Text(), QString::fromLatin1(box.text));
    QWidget* window = Top("Form9");
    const QImage edited = window->grab(editor->geometry()).toImage();
    const QImage painted = window->grab(panel->geometry()).toImage();
    EXPECT_EQ(edited, painted);
}

// The texts and fonts of the boxes that are painted so, and the ways a text can meet the edges of its box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextPanelLooksTest,
    ::testing::Values(
        PanelCase{"AOneLineTitle", "Virav Aviation Training", {240, 240, 5115, 525}, 20.25, true},
        PanelCase{"TwoParagraphs", "Theory Examination\r\nTrainer", {240, 900, 5115, 855}, 15.75, true},
        PanelCase{"AParagraphThatWraps",
                  "Step through the questions by clicking the 'Next' and 'Previous' Question buttons.",
                  {240, 1900, 2415, 975},
                  9.75,
                  false},
        PanelCase{
            "AWordWiderThanTheBox", "Aerodromeflightinformationservice", {240, 3000, 1200, 600}, 9.75, false},
        PanelCase{
            "MoreLinesThanTheBoxHolds", "One\nTwo\rThree\r\nFour\nFive", {240, 3700, 2400, 500}, 9.75, false},
        PanelCase{"Disabled", "Greyed out", {3000, 3000, 2400, 500}, 9.75, false, false}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.what); });

// A click on a panel is the control's, as a click on the editor was, and goes no further to the window.
TEST_F(GuiTest, AClickOnAPanelIsTheControlsClick) {
    AddWindow("Form9", [](Window& window) {
        window.rect = {0, 0, 6000, 3000};
        Control& title = window.Add(ControlKind::TextBox, "Text1", {240, 240, 5115, 525});
        title.text = "Virav Aviation Training";
        title.multiLine = true;
        title.tabStop = false;
    });
    Open("Form9");
    auto* panel = Widget<TextPanel>("Form9", "Text1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(panel, Qt::LeftButton);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event.control, "Text1");
    EXPECT_EQ(seen[0].event.kind, EventKind::Click);
}

}  // namespace
}  // namespace virav::testing
