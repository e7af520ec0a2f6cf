/*
 * Provides recording ports and helpers shared by the GUI tests. RecordingMessages captures every
 * message and question, and it can run a callback while a message is open. ShownSession builds a
 * session on those ports and drives the program's real windows through their widgets. GuiTest
 * registers scripted windows whose events are added to seen before the test's handler runs. Model
 * changes reach the widgets only when binder.Sync() is called, which is why Open and
 * StartTheProgram end with it.
 */
#include "gui_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "program/register_windows.h"

namespace virav::testing {
namespace {

// Adapts a design function and an event handler to WindowBehaviour, so a test can describe a
// window with two lambdas.
class ScriptedWindow final : public WindowBehaviour {
  public:
    ScriptedWindow(DesignSteps design, Handler handler)
        : design_(std::move(design)), handler_(std::move(handler)) {}
    void Design(Window& window) override { design_(window); }
    void OnEvent(Window& window, const UiEvent& event) override { handler_(window, event); }

  private:
    testing::DesignSteps design_;
    Handler handler_;
};

}  // namespace

void RecordingMessages::ShowMessage(std::string_view text) {
    shown.emplace_back(text);
    // whileOpen lets a test act, such as clicking the backdrop, at the moment the message would be
    // on screen.
    if (whileOpen) {
        whileOpen();
    }
}

// Returns the index of the first button whose label equals answer. With no match the last button
// is chosen, so {"Yes", "No"} with answer "Cancel" gives 1; an empty list gives 0.
std::size_t RecordingMessages::Ask(std::string_view text, const std::vector<std::string>& buttons) {
    asked.emplace_back(text);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (buttons[index] == answer) {
            return index;
        }
    }
    return buttons.empty() ? 0 : buttons.size() - 1;
}

ShownSession::ShownSession(const SessionOptions& options)
    : TestPorts(options),
      session(DataRoot(options.dataRoot), Ports{messages, screen, pictures, random, printer}) {}

void ShownSession::StartTheProgram() {
    RegisterWindows(session);
    StartProgram(session);
    // Syncs so that the windows opened at start-up already have widgets when the test looks for
    // them.
    binder.Sync();
}

void ShownSession::Click(std::string_view window, std::string_view control) {
    QWidget* widget = Widget<QWidget>(window, control);
    ASSERT_NE(widget, nullptr) << window << "." << control;
    QTest::mouseClick(widget, Qt::LeftButton);
}

void ShownSession::OpenQuickQuiz() {
    ConfirmQuickQuiz(binder);
    ASSERT_NE(Top("Form1"), nullptr) << "OK opened the exam window";
}

void ShownSession::StartQuickQuiz() {
    OpenQuickQuiz();
    // An ASSERT inside OpenQuickQuiz returns only from that helper, so its fatal failure is
    // checked here before clicking on a window that may not exist.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Click("Form1", "Label16");
    ASSERT_EQ(session.record->TestStarted, 1);
}

void GuiTest::AddWindow(const std::string& name, testing::DesignSteps design, Handler handler) {
    session.windows.Register(
        name, std::make_unique<ScriptedWindow>(std::move(design),
                                               [this, handler](Window& window, const UiEvent& event) {
                                                   // Captures the control's text and selection before
                                                   // the handler runs, so seen holds the state the
                                                   // event came with; selected stays -1 when the event
                                                   // names no control in the window.
                                                   SeenEvent record{event, {}, -1};
                                                   if (const Control* control = window.Find(event.control)) {
                                                       record.text = control->text;
                                                       record.selected = control->selected;
                                                   }
                                                   // Recorded before the handler is called, so an event
                                                   // is counted even when the handler throws.
                                                   seen.push_back(record);
                                                   if (handler) {
                                                       handler(window, event);
                                                   }
                                               }));
}

void GuiTest::Open(const std::string& name) {
    session.windows.Show(name);
    binder.Sync();
}

void GuiTest::DeleteRetiredWidgets() {
    // Runs the deletions queued by deleteLater without entering the event loop, so QPointers to
    // retired widgets turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ConfirmQuickQuiz(const Binder& binder) {
    QWidget* dialog = binder.FindWindowWidget("Dialog");
    ASSERT_NE(dialog, nullptr);
    auto* categories = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(categories, nullptr);
    // The category is chosen the way a user would choose it, by clicking the first row of the
    // opened popup.
    categories->showPopup();
    QAbstractItemView* popup = categories->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(categories->model()->index(0, 0)).center());
    auto* tests = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(tests, nullptr);
    const QList<QListWidgetItem*> quiz =
        tests->findItems(QStringLiteral("Air Law Quick Quiz"), Qt::MatchExactly);
    // The quiz must be listed exactly once, so the click below hits the right row.
    ASSERT_EQ(quiz.size(), 1);
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, tests->visualItemRect(quiz.front()).center());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
}

}  // namespace virav::testing
