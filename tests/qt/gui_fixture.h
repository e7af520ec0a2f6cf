#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random_source.h"
#include "qt/binder.h"
#include "qt/qt_picture_port.h"
#include "windows/session.h"

namespace virav::testing {

class RecordingMessages final : public MessagePort {
  public:
    void ShowMessage(std::string_view text) override;
    // Kept, and answered with the button captioned `answer`, or else with the last button.
    std::size_t Ask(std::string_view text, const std::vector<std::string>& buttons) override;
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    std::string answer;
    // Runs while the message is "open", in place of the candidate reading it.
    std::function<void()> whileOpen;
};

// No printer is installed.
class NoPrinter final : public PrinterPort {
  public:
    void SetPosition(int, int) override { Fail(); }
    void SetFontSize(int) override { Fail(); }
    void SetBold(bool) override { Fail(); }
    void PrintText(std::string_view) override { Fail(); }
    void SetLineWidth(int) override { Fail(); }
    void DrawLine(int, int, int, int) override { Fail(); }
    void NewPage() override { Fail(); }
    void EndDocument() override { Fail(); }
    void AbortDocument() noexcept override {}

  private:
    [[noreturn]] static void Fail() { throw PrinterError("no printer in the widget tests"); }
};

// The 800 by 600 pixels the windows were designed for.
inline constexpr ScreenSize kDesignedScreen{12000, 9000};

// A desktop of 1024 by 768 pixels, as on the display the desktop faults were seen on: the test windows keep
// their designed size instead of being maximised.
inline constexpr ScreenSize kWideScreen{15360, 11520};

// A screen of a fixed size whose work area is as wide as it.
class FixedScreen final : public ScreenPort {
  public:
    explicit FixedScreen(ScreenSize twips = kDesignedScreen) : twips_(twips) {}
    ScreenSize ScreenTwips() const override { return twips_; }
    int WorkAreaWidthTwips() const override { return twips_.widthTwips; }
    void SetBusy(bool) override {}

  private:
    ScreenSize twips_;
};

// Where a shown session runs: the sample tree of this build unless told, on the designed screen, with the
// numbers of seed 1 unless told.
struct SessionOptions {
    std::filesystem::path dataRoot = VIRAV_SAMPLE_DATA_DIR;
    ScreenSize screen = kDesignedScreen;
    std::uint64_t seed = 1;
};

// The ports the widget tests run a session on: messages kept instead of shown, a screen of a fixed size,
// pictures decoded by Qt, numbers from a fixed seed and no printer.
struct TestPorts {
    explicit TestPorts(const SessionOptions& options) : screen(options.screen), random(options.seed) {}

    RecordingMessages messages;
    FixedScreen screen;
    QtPicturePort pictures;
    SeededRandom random;
    NoPrinter printer;
};

// A session on the test ports and a binder that shows its windows offscreen, with what a test needs to find
// and click their widgets. Mixed into a fixture, so that tests of every kind (plain or with parameters)
// share it.
struct ShownSession : TestPorts {
    explicit ShownSession(const SessionOptions& options = {});

    // The program as the candidate starts it: every window registered, the first ones shown.
    void StartTheProgram();

    QWidget* Top(std::string_view window) const { return binder.FindWindowWidget(window); }
    template <typename WidgetType>
    WidgetType* Widget(std::string_view window, std::string_view control) const {
        QWidget* top = Top(window);
        return top == nullptr ? nullptr : top->findChild<WidgetType*>(QString::fromUtf8(control));
    }
    Control& Model(const std::string& window, const std::string& control) {
        return session.windows.Get(window)(control);
    }
    // A left click in the middle of a control of a window on the screen.
    void Click(std::string_view window, std::string_view control);

    // On the real windows: the Air Law Quick Quiz chosen and confirmed, so that the exam window opens; then
    // started with Start.
    void OpenQuickQuiz();
    void StartQuickQuiz();

    Session session;
    Binder binder{session};
};

// What a handler saw: the event and the input of its control at that moment.
struct SeenEvent {
    UiEvent event;
    std::string text;
    int selected = -1;
};

using DesignSteps = std::function<void(Window&)>;
using Handler = std::function<void(Window&, const UiEvent&)>;

// Windows of the test's own design in a shown session on no data tree.
class GuiTest : public ::testing::Test, public ShownSession {
  protected:
    GuiTest() : ShownSession({.dataRoot = "unused"}) {}

    // Every event of the window is recorded in `seen` before `handler` runs.
    void AddWindow(const std::string& name, DesignSteps design, Handler handler = {});
    // Loads and shows the window, then syncs.
    void Open(const std::string& name);
    // Lets the event loop delete the widgets of unloaded windows.
    static void DeleteRetiredWidgets();

    std::vector<SeenEvent> seen;
};

// The real windows of the sample tree, the program started.
class ProgramTest : public ::testing::Test, public ShownSession {
  protected:
    explicit ProgramTest(const SessionOptions& options = {}) : ShownSession(options) {}
    void SetUp() override { StartTheProgram(); }
};

// On the real selection dialog of the sample tree: the candidate picks the first category (Air Law) from the
// drop-down, the Air Law Quick Quiz from the list and confirms it with OK.
void ConfirmQuickQuiz(const Binder& binder);

}  // namespace virav::testing
