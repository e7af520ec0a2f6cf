/*
 * Checks how the binder turns designed windows into Qt widgets and keeps them in step with the
 * model. Each test registers windows through AddWindow with design steps and an optional handler,
 * opens them with Open, drives the widgets with QTest, and then compares widget state, the
 * fixture's seen events and messages.shown, or the session's loaded and ended state. Positions are
 * given in twips and become pixels at 15 twips each, so a 6000 x 4500 window is 400 x 300. Tests
 * that check deletion call DeleteRetiredWidgets first, because retired widgets linger until their
 * deferred deletion runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui_fixture.h"
#include "qt/product_picture.h"
#include "qt/widget_style.h"
#include "record/run_error.h"

namespace virav::testing {
namespace {

using ::testing::ElementsAre;

// A window with one control of every kind that has a widget, at positions that are whole pixels.
void DesignEveryKind(Window& window) {
    window.caption = "Sample \x96 window";  // an en dash in Windows-1252
    // At 15 twips a pixel this window's client area is 400 x 300, the size the test expects.
    window.rect = {1500, 750, 6000, 4500};
    window.background = Rgb{192, 255, 192};
    window.Add(ControlKind::TextBox, "Text1", {150, 150, 1500, 300}).text = "Name";
    window.Add(ControlKind::Label, "Label1", {150, 150, 1500, 300}).text = "Under the box";
    window.Add(ControlKind::TextBox, "Text4", {150, 600, 1500, 900}).multiLine = true;
    window.Add(ControlKind::RichTextBox, "RichTextBox1", {1800, 150, 3000, 900});
    // The reference is kept because text, font size and bold are set on the control after Add
    // returns.
    Control& button = window.Add(ControlKind::Button, "OKButton", {150, 1650, 1200, 375});
    button.text = "OK";
    button.fontSize = 9.75;
    button.bold = true;
    window.Add(ControlKind::ComboBox, "Combo1", {1800, 1200, 3000, 360});
    window.Add(ControlKind::ListBox, "List1", {1800, 1650, 3000, 1200});
    // A fractional value, so the test can see how the progress bar rounds it.
    window.Add(ControlKind::ProgressBar, "ProgressBar1", {150, 3000, 4500, 195}).value = 41.6;
    // A negative height makes the line run upwards from its starting point.
    window.Add(ControlKind::Line, "Line1", {150, 3600, 4500, -300});
    window.Add(ControlKind::PictureBox, "Picture1", {150, 3750, 600, 450});
    // Timers and the SysInfo control have no visible widget: the timer is looked up as a QTimer by
    // name, and SysInfo gets no object at all.
    Control& timer = window.Add(ControlKind::Timer, "Timer1", {});
    timer.interval = 7500;
    timer.enabled = false;
    window.Add(ControlKind::SysInfo, "SysInfo1", {});
}

TEST_F(GuiTest, EveryWindowAndControlIsAWidgetNamedAndPlacedAsDesigned) {
    AddWindow("Form7", DesignEveryKind);
    Open("Form7");

    QWidget* window = Top("Form7");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "Form7");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Sample \u2013 window"));
    EXPECT_TRUE(window->isVisible());
    // 6000 x 4500 twips divided by 15 gives 400 x 300 pixels.
    EXPECT_EQ(window->size(), QSize(400, 300));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed border cannot be resized";
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 255, 192));

    struct Expected {
        const char* name;
        bool isRightKind;
        QRect geometry;
    };
    // Each kind is checked by looking the control up as the Qt class it should become, so a wrong
    // class yields nullptr and a false isRightKind. Geometries are the twips divided by 15:
    // OKButton's {150, 1650, 1200, 375} gives {10, 110, 80, 25}, and ProgressBar1's 195-twip
    // height gives 13.
    const Expected expected[] = {
        {"Text1", Widget<QLineEdit>("Form7", "Text1") != nullptr, {10, 10, 100, 20}},
        {"Label1", Widget<QLabel>("Form7", "Label1") != nullptr, {10, 10, 100, 20}},
        {"Text4", Widget<QPlainTextEdit>("Form7", "Text4") != nullptr, {10, 40, 100, 60}},
        {"RichTextBox1", Widget<QPlainTextEdit>("Form7", "RichTextBox1") != nullptr, {120, 10, 200, 60}},
        {"OKButton", Widget<QPushButton>("Form7", "OKButton") != nullptr, {10, 110, 80, 25}},
        {"Combo1", Widget<QComboBox>("Form7", "Combo1") != nullptr, {120, 80, 200, 24}},
        {"List1", Widget<QListWidget>("Form7", "List1") != nullptr, {120, 110, 200, 80}},
        {"ProgressBar1", Widget<QProgressBar>("Form7", "ProgressBar1") != nullptr, {10, 200, 300, 13}},
        // The line rises from (10, 240) to (310, 220): its widget is the box around it.
        {"Line1", Widget<QWidget>("Form7", "Line1") != nullptr, {10, 220, 301, 21}},
        {"Picture1", Widget<QLabel>("Form7", "Picture1") != nullptr, {10, 250, 40, 30}},
    };
    for (const Expected& control : expected) {
        // Names the control in any failure from this pass of the loop.
        SCOPED_TRACE(control.name);
        EXPECT_TRUE(control.isRightKind);
        const auto* widget = Widget<QWidget>("Form7", control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
    }

    // 41.6 rounds to 42 rather than being cut to 41.
    EXPECT_EQ(Widget<QProgressBar>("Form7", "ProgressBar1")->value(), 42);
    EXPECT_EQ(Widget<QPushButton>("Form7", "OKButton")->font().pointSizeF(), 9.75);
    EXPECT_TRUE(Widget<QPushButton>("Form7", "OKButton")->font().bold());
    // Asserted first, because the next two lines call through the timer that was found.
    ASSERT_NE(Widget<QTimer>("Form7", "Timer1"), nullptr);
    EXPECT_EQ(Widget<QTimer>("Form7", "Timer1")->interval(), 7500);
    EXPECT_FALSE(Widget<QTimer>("Form7", "Timer1")->isActive()) << "a timer runs only while enabled";
    // SysInfo has no Qt counterpart, so no object of any class carries its name.
    EXPECT_EQ(Widget<QObject>("Form7", "SysInfo1"), nullptr);
    // A label is drawn on the window, under the text box that shares its place although it comes later.
    EXPECT_EQ(window->childAt(50, 20), Widget<QLineEdit>("Form7", "Text1"));
}

// A window's widgets are made under the designs' face, so that the editor of a drop-down list lays out its
// first text in a face the window shows; the application's own font is as it was afterwards (message boxes
// use it), the editor shows the control's font, and it takes what the candidate types.
TEST_F(GuiTest, MakingAWindowLeavesTheApplicationFontAndGivesTheEditorItsControlsFont) {
    // Taken before the window is built, so any font left on the application while the window was
    // being made shows up as a difference.
    const QFont application = QApplication::font();
    AddWindow("Form7", [](Window& window) {
        window.rect = {0, 0, 6000, 4500};
        window.Add(ControlKind::ComboBox, "Combo1", {150, 150, 3000, 360}).fontSize = 9.75;
    });
    Open("Form7");

    EXPECT_EQ(QApplication::font(), application);
    QLineEdit* editor = Widget<QComboBox>("Form7", "Combo1")->lineEdit();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->font().pointSizeF(), 9.75);
    // Only the family is compared: the face is whatever ControlFont resolves for Arial on this
    // system.
    EXPECT_EQ(editor->font().family(), ControlFont("Arial", 9.75, false).family());
    editor->setFocus();
    // Typing into the editor must flow back into the model's text for Combo1.
    QTest::keyClicks(editor, "Met");
    EXPECT_EQ(Model("Form7", "Combo1").text, "Met");
}

TEST_F(GuiTest, AnImageTakesThePictureSizeUnlessStretched) {
    const std::shared_ptr<const Picture> picture = pictures.ProductPicture();
    AddWindow("Form4", [&picture](Window& window) {
        window.rect = {0, 0, 6000, 4500};
        // Its 300 x 300 twip box would be 20 x 20 pixels, yet without stretch the label takes the
        // picture's 211 x 130.
        Control& own = window.Add(ControlKind::Image, "Image1", {150, 150, 300, 300});
        own.picture = picture;
        // 1500 x 750 twips at {3750, 150} gives {250, 10, 100, 50}; when stretched, the label
        // keeps that box and scales the image into it.
        Control& stretched = window.Add(ControlKind::Image, "Image2", {3750, 150, 1500, 750});
        stretched.picture = picture;
        stretched.stretch = true;
    });
    Open("Form4");

    EXPECT_EQ(Widget<QLabel>("Form4", "Image1")->geometry(), QRect(10, 10, 211, 130));
    EXPECT_EQ(Widget<QLabel>("Form4", "Image2")->geometry(), QRect(250, 10, 100, 50));
    EXPECT_TRUE(Widget<QLabel>("Form4", "Image2")->hasScaledContents());
    EXPECT_EQ(Widget<QLabel>("Form4", "Image1")->pixmap().size(), QSize(211, 130));
}

// A stretched picture that comes with a copy made at its box's size shows that copy as it is; in a box of
// another size the label stretches the picture itself, from the picture's own pixels.
TEST_F(GuiTest, AStretchedPictureShowsTheCopyMadeForItsBox) {
    // Only the size of this image matters here, 40 x 20. The red copy is what Image1 must show
    // pixel for pixel.
    const QImage own(40, 20, QImage::Format_RGB32);
    QImage copy(60, 30, QImage::Format_RGB32);
    copy.fill(Qt::red);
    const auto picture = std::make_shared<const Picture>(
        Picture{"", 40, 20, std::make_shared<const QtDecodedPicture>(own, std::vector<QImage>{copy})});
    AddWindow("Form4", [&picture](Window& window) {
        window.rect = {0, 0, 6000, 4500};
        // Image1's 900 x 450 twips is 60 x 30 pixels, the copy's size. Image2's 1200 x 450 is 80 x
        // 30, which no copy matches, so that label stretches the 40 x 20 original.
        for (const auto& [name, rect] : {std::pair{"Image1", Rect{150, 150, 900, 450}},
                                         std::pair{"Image2", Rect{150, 1500, 1200, 450}}}) {
            Control& image = window.Add(ControlKind::Image, name, rect);
            image.picture = picture;
            image.stretch = true;
        }
    });
    Open("Form4");

    EXPECT_EQ(Widget<QLabel>("Form4", "Image1")->pixmap().toImage(), copy);
    EXPECT_EQ(Widget<QLabel>("Form4", "Image2")->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(Widget<QLabel>("Form4", "Image2")->geometry().size(), QSize(80, 30));
}

// The picture port hands its decoded image on so that a figure is decoded once; a picture that comes without
// one (another port's) is decoded from its bytes.
TEST_F(GuiTest, APictureWithoutItsDecodedImageIsDecodedFromItsBytes) {
    // The picture is encoded to JPEG in memory, so the Picture carries only bytes and a null
    // decoded image.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(DrawProductPicture().save(&buffer, "JPG"));
    // 211 x 130 is the declared size, and the label's pixmap must come out at that size once the
    // bytes are decoded.
    const auto bytesOnly = std::make_shared<const Picture>(Picture{jpeg.toStdString(), 211, 130, nullptr});
    AddWindow("Form4", [&bytesOnly](Window& window) {
        window.rect = {0, 0, 6000, 4500};
        window.Add(ControlKind::Image, "Image1", {150, 150, 300, 300}).picture = bytesOnly;
    });
    Open("Form4");

    EXPECT_EQ(Widget<QLabel>("Form4", "Image1")->pixmap().size(), QSize(211, 130));
}

TEST_F(GuiTest, AWindowSizedWithItsFrameGetsTheRestAsItsClientArea) {
    AddWindow("Form4", [](Window& window) {
        window.rect = {1200, 1200, 3020, 2000};  // a 200 x 100 pixel picture plus 20 and 500 twips of frame
        window.frameWidth = 20;
        window.frameHeight = 500;
    });
    Open("Form4");
    // The frame is subtracted in twips: 3020 - 20 = 3000 and 2000 - 500 = 1500, which at 15 twips
    // a pixel gives 200 x 100.
    EXPECT_EQ(Top("Form4")->size(), QSize(200, 100));
}

TEST_F(GuiTest, AChangeInTheModelReachesTheWidgetAndWhatDidNotChangeIsNotSetAgain) {
    AddWindow(
        "Form1",
        [](Window& window) {
            window.rect = {0, 0, 6000, 4500};
            window.Add(ControlKind::Label, "Label16", {150, 150, 1500, 300}).text = " Start";
            window.Add(ControlKind::TextBox, "Text2", {150, 600, 3000, 300}).text = "Air Law";
            window.Add(ControlKind::RichTextBox, "RichTextBox1", {150, 1050, 3000, 900}).text = "Question";
        },
        [](Window& window, const UiEvent& event) {
            if (event.control == "Label16" && event.kind == EventKind::Click) {
                window("Label16").background = Rgb{0, 192, 0};
                window("RichTextBox1").text = "Which light shows a runway's edge?";
                window.caption = "Running";
            }
        });
    Open("Form1");
    // Stand-ins for what the candidate may have done to the widgets since they were last set.
    Widget<QLineEdit>("Form1", "Text2")->setText("scrolled");
    Widget<QLabel>("Form1", "Label16")->setText("touched");

    // The click runs the handler, after which the changed properties are pushed to the widgets.
    QTest::mouseClick(Widget<QLabel>("Form1", "Label16"), Qt::LeftButton);

    auto* question = Widget<QPlainTextEdit>("Form1", "RichTextBox1");
    EXPECT_EQ(question->toPlainText(), "Which light shows a runway's edge?");
    EXPECT_EQ(Widget<QLabel>("Form1", "Label16")->palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_EQ(Top("Form1")->windowTitle(), "Running");
    // Text2 keeps its widget text because its model text never changed, so nothing overwrote it.
    EXPECT_EQ(Widget<QLineEdit>("Form1", "Text2")->text(), "scrolled");
    EXPECT_EQ(Widget<QLabel>("Form1", "Label16")->text(), "touched")
        << "its text did not change in the model";
}

TEST_F(GuiTest, UnloadingAWindowDestroysItsWidgetAndLoadingItAgainBuildsAFreshOne) {
    AddWindow(
        "Form3",
        [](Window& window) {
            window.rect = {0, 0, 3000, 3000};
            window.Add(ControlKind::Label, "Label1", {0, 0, 1500, 300}).text = "designed";
            window.Add(ControlKind::Button, "Command1", {0, 600, 1500, 375}).text = "Close";
        },
        [this](Window&, const UiEvent& event) {
            if (event.control == "Command1") {
                session.windows.Unload("Form3");
            }
        });
    AddWindow(
        "Form2",
        [](Window& window) {
            window.Add(ControlKind::Button, "Command1", {0, 0, 1500, 375});
        },
        [this](Window&, const UiEvent&) {
            session.windows.Unload("Form3");
            session.windows.Show("Form3");
        });
    Open("Form2");
    Open("Form3");

    // A QPointer becomes null once its widget is deleted, which is how the deletion is observed.
    QPointer<QWidget> first = Top("Form3");
    QTest::mouseClick(Widget<QPushButton>("Form3", "Command1"), Qt::LeftButton);
    // Unloading retires the widget with a deferred delete; flushing those deletions here is what
    // lets first become null.
    DeleteRetiredWidgets();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Top("Form3"), nullptr);

    Open("Form3");
    QPointer<QWidget> second = Top("Form3");
    // Unload followed by Show in the same handler must still give a new widget built from the
    // design, not the retired one.
    QTest::mouseClick(Widget<QPushButton>("Form2", "Command1"), Qt::LeftButton);  // unloads and reloads
    DeleteRetiredWidgets();
    EXPECT_TRUE(second.isNull());
    ASSERT_NE(Top("Form3"), nullptr);
    EXPECT_TRUE(Top("Form3")->isVisible());
    EXPECT_EQ(Widget<QLabel>("Form3", "Label1")->text(), "designed");
}

TEST_F(GuiTest, RaisingAHiddenWindowDoesNotShowIt) {
    AddWindow("Form4", [](Window& window) { window.rect = {0, 0, 3000, 3000}; });
    AddWindow(
        "Form1",
        [](Window& window) {
            window.rect = {0, 0, 6000, 4500};
        },
        [this](Window&, const UiEvent&) {
            session.windows.Raise("Form4");
            session.windows.Lower("Form4");
            session.windows.Maximise("Form4");
        });
    Open("Form1");

    // A click on the window itself reaches the handler, which makes the three calls.
    QTest::mouseClick(Top("Form1"), Qt::LeftButton);

    ASSERT_NE(Top("Form4"), nullptr) << "raising loads the window";
    EXPECT_FALSE(Top("Form4")->isVisible());
    session.windows.Show("Form4");
    // Show changes only the model, and Sync is what makes the widget visible.
    binder.Sync();
    EXPECT_TRUE(Top("Form4")->isVisible());
    EXPECT_TRUE(Top("Form4")->isMaximized()) << "maximised while hidden, shown maximised";
}

TEST_F(GuiTest, AnErrorEscapingAHandlerIsShownAndLaterEventsAreStillHandled) {
    AddWindow(
        "Form2",
        [](Window& window) {
            window.Add(ControlKind::Button, "Command3", {0, 0, 1500, 375});
        },
        [](Window&, const UiEvent&) { throw std::runtime_error("page 4 does not exist"); });
    Open("Form2");

    QTest::mouseClick(Widget<QPushButton>("Form2", "Command3"), Qt::LeftButton);
    QTest::mouseClick(Widget<QPushButton>("Form2", "Command3"), Qt::LeftButton);

    // Each event is recorded before the handler runs, so both clicks count even though each
    // throws. A count of two shows that the first error did not stop event handling.
    EXPECT_EQ(seen.size(), 2u);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_THAT(messages.shown[0], ::testing::HasSubstr("page 4 does not exist"));
}

// Errors name data files by their Windows-1252 bytes, as every text of the program is held.
TEST_F(GuiTest, AnEscapingErrorKeepsTheDataTextsItNames) {
    AddWindow(
        "Dialog",
        [](Window& window) {
            window.Add(ControlKind::Button, "OKButton", {0, 0, 1500, 375});
        },
        [](Window&, const UiEvent&) {
            // The file name holds single non-ASCII bytes, and the shown message must carry them
            // unchanged rather than re-encoded.
            throw RunError(ErrorKind::FileNotFound, "File not found: M\xE9t\xE9o.txt");
        });
    Open("Dialog");

    QTest::mouseClick(Widget<QPushButton>("Dialog", "OKButton"), Qt::LeftButton);

    ASSERT_EQ(messages.shown.size(), 1u);
    // Some prefix comes before the colon, so only the tail of the message is fixed.
    EXPECT_THAT(messages.shown[0], ::testing::EndsWith(": File not found: M\xE9t\xE9o.txt"));
}

TEST_F(GuiTest, EndingTheProgramClosesEveryWindowAndIgnoresLaterInput) {
    int endCalls = 0;
    // Counts calls to the binder's end handler. Ending must call it once, not once per click.
    binder.SetEndHandler([&endCalls] { ++endCalls; });
    AddWindow("Form5", [](Window& window) { window.rect = {0, 0, 12000, 9000}; });
    AddWindow(
        "Form1",
        [](Window& window) {
            window.Add(ControlKind::Button, "Command5", {0, 0, 1500, 375});
        },
        [this](Window&, const UiEvent&) { session.EndProgram("cancel"); });
    Open("Form5");
    Open("Form1");
    // Form5 has no handler, yet it must still be deleted when the program ends.
    QPointer<QWidget> backdrop = Top("Form5");
    QPushButton* cancel = Widget<QPushButton>("Form1", "Command5");

    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);  // still on the screen until the event loop deletes it
    DeleteRetiredWidgets();

    EXPECT_EQ(endCalls, 1);
    // Only the first click was recorded: after the program ended, the second click on the
    // still-existing button was dropped.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(backdrop.isNull());
    EXPECT_EQ(Top("Form1"), nullptr);
}

TEST_F(GuiTest, ClosingAWindowUnloadsItAndClosingTheLastOneEndsTheProgram) {
    AddWindow("Form4", [](Window& window) { window.rect = {0, 0, 3000, 3000}; });
    AddWindow("Form5", [](Window& window) { window.rect = {0, 0, 12000, 9000}; });
    Open("Form5");
    Open("Form4");

    // close() on a top-level widget unloads its window in the model; with Form5 still loaded, the
    // program goes on.
    Top("Form4")->close();
    EXPECT_FALSE(session.windows.IsLoaded("Form4"));
    EXPECT_FALSE(session.Ended());

    // Closing the last loaded window ends the session.
    Top("Form5")->close();
    EXPECT_TRUE(session.Ended());
}

TEST_F(GuiTest, ABehaviourHearsOfTheCloseButtonFirstAndMayEndTheProgram) {
    AddWindow("Form5", [](Window& window) { window.rect = {0, 0, 12000, 9000}; });
    AddWindow(
        "Dialog",
        [](Window& window) {
            window.rect = {0, 0, 3000, 3000};
        },
        [this](Window&, const UiEvent& event) {
            // Only the Close event ends the program, and the test then checks that Close was the
            // last event recorded.
            if (event.kind == EventKind::Close) {
                session.EndProgram("end");
            }
        });
    Open("Form5");
    Open("Dialog");

    // The close reaches the behaviour first, and its EndProgram ends the session even though Form5
    // is still loaded.
    Top("Dialog")->close();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().event.kind, EventKind::Close);
    EXPECT_TRUE(session.Ended()) << "the backdrop alone is not left on the screen";
}

}  // namespace
}  // namespace virav::testing
