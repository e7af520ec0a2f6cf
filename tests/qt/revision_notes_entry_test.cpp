// The revision notes from the real result window: the Quick Quiz of the sample tree sat in the real windows,
// then the notes saved through the result window's context menu and read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "gui_fixture.h"
#include "pdf_reading.h"
#include "program/register_windows.h"
#include "qt/revision_notes_entry.h"

namespace virav::testing {
namespace {

// One string per control, made of its design name, its text and a " hidden" mark for invisible
// controls. Comparing these lists before and after an action shows whether the window changed.
std::vector<std::string> AllTexts(const Window& window) {
    std::vector<std::string> texts;
    for (const auto& control : window.Controls()) {
        texts.push_back(control->designName + "=" + control->text + (control->visible ? "" : " hidden"));
    }
    return texts;
}

// Runs the real windows through ProgramTest. The file chooser is replaced by a lambda, so a test
// sets the path the chooser returns and counts how often it was asked.
class RevisionNotesEntryTest : public ProgramTest {
  protected:
    // The first question answered a), the rest left out, then finished and confirmed.
    void SitQuickQuiz() {
        StartQuickQuiz();
        Click("Form1", "Command1");  // a)
        Click("Form1", "Label17");   // Finish
        Click("Dialog1", "OKButton");
    }

    // Finds the save entry by its object name on the loaded result window, Form2; gives nullptr
    // while Form2 is not loaded.
    QAction* SaveAction() const {
        QWidget* results = binder.FindWindowWidget("Form2");
        return results == nullptr
                   ? nullptr
                   : results->findChild<QAction*>(QLatin1String(RevisionNotesEntry::kActionName));
    }

    QTemporaryDir folder;
    QString chosen;
    int asked = 0;
    // Each call counts as one request for a file and returns whatever `chosen` holds at that
    // moment; an empty string acts as a cancelled choice.
    RevisionNotesEntry entry{session, [this](QWidget*) {
                                 ++asked;
                                 return chosen;
                             }};
};

TEST_F(RevisionNotesEntryTest, TheResultWindowSavesTheNotesOfEveryQuestionNotAnsweredCorrectly) {
    if (!HavePdfTool(QStringLiteral("pdftotext"))) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    SitQuickQuiz();
    QWidget* results = binder.FindWindowWidget("Form2");
    ASSERT_NE(results, nullptr);
    // With this policy the widget's own actions make up its context menu.
    EXPECT_EQ(results->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* save = SaveAction();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Save revision notes\u2026"));
    const TestRecord& record = *session.record;
    std::vector<int> toRevise;
    // Collects the 1-based numbers of filled slots not marked "Correct"; these are the questions
    // the notes must list.
    for (int slot = 0; slot <= 100; ++slot) {
        if (!record.QuestionSets[slot].empty() && record.QuestionResults[slot] != "Correct") {
            toRevise.push_back(slot + 1);
        }
    }
    ASSERT_GE(toRevise.size(), 2u) << "the sitting left questions out";
    const std::vector<std::string> windowBefore = AllTexts(session.windows.Get("Form2"));

    chosen = folder.filePath(QStringLiteral("notes.pdf"));
    save->trigger();

    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    const QString text = PdfToolOutput(QStringLiteral("pdftotext"), chosen);
    EXPECT_TRUE(text.contains(QStringLiteral("Air Law Quick Quiz")));
    // The trailing space keeps "Question 1" from matching inside "Question 10". A number must
    // appear exactly when it is in toRevise.
    for (int number = 1; number <= 7; ++number) {
        const bool listed = std::find(toRevise.begin(), toRevise.end(), number) != toRevise.end();
        EXPECT_EQ(text.contains(QStringLiteral("Question %1 ").arg(number)), listed) << "question " << number;
    }
    // The notes must say "You did not answer" once for each listed question whose marked answer is
    // empty.
    EXPECT_EQ(text.count(QStringLiteral("You did not answer this question.")),
              std::count_if(toRevise.begin(), toRevise.end(),
                            [&](int number) { return record.MarkedAnswers[number - 1].empty(); }));
    EXPECT_EQ(text.count(QStringLiteral("Background information")), static_cast<qsizetype>(toRevise.size()));
    EXPECT_FALSE(text.contains(QStringLiteral("could not be read")))
        << "every file of the sample tree is read";
    EXPECT_EQ(AllTexts(session.windows.Get("Form2")), windowBefore) << "the result window is as it was";
    EXPECT_FALSE(session.windows.IsLoaded("Form3")) << "no review was opened";
}

TEST_F(RevisionNotesEntryTest, ARightClickOnTheWindowOffersIt) {
    SitQuickQuiz();
    QWidget* results = binder.FindWindowWidget("Form2");
    ASSERT_NE(results, nullptr);
    QWidget* hint = results->findChild<QWidget*>(QStringLiteral("Label16"));
    ASSERT_NE(hint, nullptr);
    QStringList offered;
    // Queued with delay 0 so that it runs inside the context menu's own event loop while the menu
    // is open. It records the offered entries and closes the menu so sendEvent can return. If no
    // popup is active, `offered` stays empty and the check fails.
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                offered << action->text();
            }
            menu->close();
        }
    });

    // A mouse-caused context event at point (2, 2) of the label, with its global position for
    // placing the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), hint->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(hint, &click);

    EXPECT_EQ(offered, QStringList{QStringLiteral("Save revision notes\u2026")})
        << "a right click on a label of the window reaches the window's menu";
    EXPECT_EQ(asked, 0) << "only choosing the entry asks for a file";
}

TEST_F(RevisionNotesEntryTest, CancellingWritesNothingAndAFailureIsSaid) {
    SitQuickQuiz();
    QAction* save = SaveAction();
    ASSERT_NE(save, nullptr);

    // An empty choice must write nothing and show no message.
    chosen.clear();
    save->trigger();
    EXPECT_TRUE(messages.shown.empty());

    chosen = folder.path();  // a folder is never replaced
    save->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].starts_with("The revision notes could not be saved: "))
        << messages.shown[0];
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    // The chooser is asked once per trigger, whether the save was cancelled or failed.
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace virav::testing
