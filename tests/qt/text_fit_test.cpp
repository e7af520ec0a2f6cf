// The real windows on the sample tree, opened the way a candidate opens them, at the designed size and
// scaled up as on larger screens: every caption and fixed text fits its control, nothing painted above a
// text covers it, and no decorative line runs through one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "program/register_windows.h"
#include "qt/control_widgets.h"
#include "qt/text_panel.h"

namespace virav::testing {
namespace {

constexpr int kUnbounded = 100000;

// Where a control's text is painted, in its window's coordinates, and whether it all fits there.
struct PaintedText {
    const QWidget* widget = nullptr;
    QRect rect;
    QSize needed;
    QSize room;

    bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

QString Name(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The text of the controls that show a fixed text in a box of fixed size: labels, buttons, single-line text
// boxes, and multi-line text boxes without a scroll bar (editors, or panels where they only show a text).
// Rich-text boxes scroll, and lists and drop-downs show what the data holds, so they are left out.
std::optional<PaintedText> TextOf(const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    const QPoint corner = widget.mapTo(widget.window(), QPoint(0, 0));
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            metrics.boundingRect(QRect(box.left(), box.top(), box.width(), kUnbounded), flags, label->text());
        const QRect painted = needed.intersected(QRect(box.left(), box.top(), box.width(), kUnbounded));
        return PaintedText{&widget, painted.intersected(box).translated(corner), needed.size(), box.size()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty()) {
            return std::nullopt;
        }
        // The style's frame and a little air on each side, as the button paints its label.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 + 2;
        const QRect box = button->rect().adjusted(margin, 2, -margin, -2);
        const QRect needed =
            metrics.boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        return PaintedText{&widget, needed.intersected(box).translated(corner),
                           QSize(needed.width(), metrics.height()), box.size()};
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        if (line->text().isEmpty() || qobject_cast<const QComboBox*>(line->parentWidget()) != nullptr) {
            return std::nullopt;
        }
        // The text area as the line edit itself works it out: the style's frame, then its fixed margins of
        // two pixels across and one down.
        QStyleOptionFrame option;
        option.initFrom(line);
        option.rect = line->rect();
        option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect box = line->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                              .marginsRemoved(line->textMargins())
                              .adjusted(2, 1, -2, -1);
        const QRect needed(box.left(), box.top() + (box.height() - metrics.height()) / 2,
                           metrics.horizontalAdvance(line->text()), metrics.height());
        return PaintedText{&widget, needed.intersected(box).translated(corner), needed.size(), box.size()};
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget)) {
        if (edit->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || edit->toPlainText().isEmpty()) {
            return std::nullopt;
        }
        const int margin = static_cast<int>(edit->document()->documentMargin());
        const QRect box = edit->viewport()->geometry().adjusted(margin, margin, -margin, -margin);
        const QRect needed = metrics.boundingRect(QRect(box.left(), box.top(), box.width(), kUnbounded),
                                                  Qt::TextWordWrap, edit->toPlainText());
        return PaintedText{&widget, needed.intersected(box).translated(corner), needed.size(), box.size()};
    }
    if (const auto* panel = dynamic_cast<const TextPanel*>(&widget)) {
        if (panel->Text().isEmpty()) {
            return std::nullopt;
        }
        const QRect box = panel->TextArea();
        const QRect needed = metrics.boundingRect(QRect(box.left(), box.top(), box.width(), kUnbounded),
                                                  Qt::TextWordWrap, panel->Text());
        return PaintedText{&widget, needed.intersected(box).translated(corner), needed.size(), box.size()};
    }
    return std::nullopt;
}

bool Shown(const QWidget& widget) {
    return widget.isVisibleTo(widget.window()) && !widget.size().isEmpty();
}

// A sibling stacked above the control paints over its text, whatever its own content (a line widget paints
// only its line, which is checked on its own).
const QWidget* CoveredBy(const QWidget& widget, const QRect& text) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || widget.isWindow()) {
        return nullptr;
    }
    const QObjectList& siblings = parent->children();
    for (qsizetype index = siblings.indexOf(&widget) + 1; index < siblings.size(); ++index) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[index]);
        if (sibling == nullptr || sibling->isWindow() || !Shown(*sibling) ||
            dynamic_cast<const LineWidget*>(sibling) != nullptr) {
            continue;
        }
        const QRect area(sibling->mapTo(widget.window(), QPoint(0, 0)), sibling->size());
        if (area.intersects(text)) {
            return sibling;
        }
    }
    return nullptr;
}

// Everything wrong with the texts of one window, one line per fault.
std::vector<std::string> TextProblems(const QWidget& window) {
    std::vector<PaintedText> texts;
    std::vector<const QWidget*> lines;
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!Shown(*widget)) {
            continue;
        }
        if (dynamic_cast<const LineWidget*>(widget) != nullptr) {
            lines.push_back(widget);
        } else if (const std::optional<PaintedText> text = TextOf(*widget)) {
            texts.push_back(*text);
        }
    }
    std::vector<std::string> problems;
    const auto report = [&](const QString& text) {
        problems.push_back((Name(window) + QStringLiteral(": ") + text).toStdString());
    };
    for (const PaintedText& text : texts) {
        if (!text.Fits()) {
            report(QStringLiteral("%1 cuts off its text (needs %2x%3, has %4x%5)")
                       .arg(Name(*text.widget))
                       .arg(text.needed.width())
                       .arg(text.needed.height())
                       .arg(text.room.width())
                       .arg(text.room.height()));
        }
        if (const QWidget* cover = CoveredBy(*text.widget, text.rect)) {
            report(Name(*cover) + QStringLiteral(" covers the text of ") + Name(*text.widget));
        }
        for (const QWidget* line : lines) {
            if (QRect(line->mapTo(&window, QPoint(0, 0)), line->size()).intersects(text.rect)) {
                report(Name(*line) + QStringLiteral(" crosses the text of ") + Name(*text.widget));
            }
        }
    }
    return problems;
}

// A window made to show each fault once, beside a label that is right: the check sees what it is meant to.
class TextFitCheckTest : public GuiTest {};

TEST_F(TextFitCheckTest, FindsCutOffTextsCoveredTextsAndLinesThroughText) {
    AddWindow("Form9", [](Window& window) {
        window.rect = {0, 0, 6000, 3000};
        window.Add(ControlKind::Label, "Fits", {120, 120, 3000, 300}).text = "Start";
        window.Add(ControlKind::Label, "Narrow", {120, 600, 300, 300}).text = "Minutes Remaining";
        window.Add(ControlKind::Button, "Short", {120, 1080, 1500, 60}).text = "Cancel";
        window.Add(ControlKind::Label, "Crossed", {3600, 120, 1500, 300}).text = "Finish";
        window.Add(ControlKind::Line, "Line1", {3600, 240, 1500, 0});
        window.Add(ControlKind::Label, "Under", {3600, 1080, 1500, 300}).text = "Tag / Clear";
        window.Add(ControlKind::Label, "Over", {3600, 1200, 1500, 300});
    });
    Open("Form9");

    using ::testing::StartsWith;
    EXPECT_THAT(TextProblems(*Top("Form9")),
                ::testing::UnorderedElementsAre(StartsWith("Form9: Narrow cuts off its text ("),
                                                StartsWith("Form9: Short cuts off its text ("),
                                                "Form9: Line1 crosses the text of Crossed",
                                                "Form9: Over covers the text of Under"));
}

// The sample tree's windows in the order a candidate meets them, at the designed size (1), at the scale that
// fits the exam and the result window on an 800 by 600 screen with a title bar, and at those that fill a 1024
// by 768 and a 1920 by 1080 screen.
class WindowTextFitTest : public ::testing::TestWithParam<double>, public ShownSession {
  protected:
    WindowTextFitTest() : ShownSession({.seed = 3}) {}

    void SetUp() override {
        binder.SetLayoutScale(GetParam());
        StartTheProgram();
    }

    void Click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void ExpectTextsFit(const char* window) {
        QWidget* top = binder.FindWindowWidget(window);
        ASSERT_NE(top, nullptr) << window << " is open";
        ASSERT_TRUE(top->isVisible()) << window << " is on the screen";
        const std::vector<std::string> problems = TextProblems(*top);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
};

TEST_P(WindowTextFitTest, EveryWindowShowsItsTextsWhole) {
    auto* categories = Widget<QComboBox>("Dialog", "Combo1");
    ASSERT_NE(categories, nullptr);
    categories->showPopup();
    QAbstractItemView* popup = categories->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(categories->model()->index(0, 0)).center());
    auto* tests = Widget<QListWidget>("Dialog", "List1");
    ASSERT_NE(tests, nullptr);
    ASSERT_GT(tests->count(), 0);
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, tests->visualItemRect(tests->item(0)).center());
    ExpectTextsFit("Dialog");

    Click(Widget<QPushButton>("Dialog", "OKButton"));
    ExpectTextsFit("Form1");  // waiting for Start: the tutorial and the allowance
    Click(Widget<QLabel>("Form1", "Label16"));
    ASSERT_EQ(session.record->TestStarted, 1);
    ExpectTextsFit("Form1");  // a question on show

    // A tagged question makes Finish show the tagged-questions dialog, whose OK clears the tags; then
    // Finish asks to confirm.
    Click(Widget<QLabel>("Form1", "Label22"));
    Click(Widget<QLabel>("Form1", "Label17"));
    ExpectTextsFit("Dialog2");
    Click(Widget<QPushButton>("Dialog2", "OKButton"));
    session.windows.Show("Dialog4");
    session.windows.Show("Dialog5");
    binder.Sync();
    ExpectTextsFit("Dialog4");
    ExpectTextsFit("Dialog5");
    Click(Widget<QPushButton>("Form1", "Command1"));
    Click(Widget<QLabel>("Form1", "Label17"));
    ExpectTextsFit("Dialog1");

    Click(Widget<QPushButton>("Dialog1", "OKButton"));
    ExpectTextsFit("Form2");
    Click(Widget<QLineEdit>("Form2", "Text1(0)"));
    ExpectTextsFit("Form3");
    ExpectTextsFit("Dialog6");
    EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.shown);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowTextFitTest, ::testing::Values(1.0, 0.93, 1.28, 1.7333));

}  // namespace
}  // namespace virav::testing
