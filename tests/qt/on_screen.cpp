// Works every window of the program on a real display, as a candidate would meet it, and measures each one
// the window manager has framed: the whole window, frame and title bar included, and every control it shows
// must lie on the screen's work area. Run on one screen size at a time by on_screen.sh, which starts the
// display and the window manager.
//
//     qt_on_screen <data root> [<screenshot folder>]
//
// The way through: the selection dialog; the exam window with a figure, the tagged-questions dialog, the
// five-minute warning, the copy notice and the finish confirmation; the result window; the references window
// with its paging buttons and an answer figure; the selection dialog again and the History window over it.
// Each fault is printed with the step, the window and the control, and the program fails. With a folder it
// also saves the whole screen at the exam, result, references and History steps (exam-800x600.png, ...).

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "history/sqlite_history.h"
#include "platform/random_source.h"
#include "platform/windows1252.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/history/history_entry.h"
#include "qt/pdf_printer.h"
#include "qt/qt_picture_port.h"
#include "qt/qt_screen_port.h"
#include "qt/run_gui.h"
#include "windows/session.h"
#include "windows/window_names.h"

namespace {

using namespace virav;

// Messages are counted, not shown: a modal box would stop the way through.
class CountedMessages final : public MessagePort {
  public:
    void ShowMessage(std::string_view text) override { shown.push_back(Windows1252ToUtf8(text)); }
    std::vector<std::string> shown;
};

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

class OnScreen {
  public:
    OnScreen(const std::filesystem::path& dataRoot, const QString& shots, const std::filesystem::path& history)
        : shots_(shots),
          store_(history),
          entry_(history),
          session_(DataRoot(dataRoot), Ports{messages_, screen_, pictures_, random_, printer_}),
          binder_(session_) {
        session_.SetHistory(store_);
    }

    int Run();

  private:
    template <typename WidgetType>
    WidgetType* Find(const char* window, const char* control) const {
        QWidget* top = binder_.FindWindowWidget(window);
        return top == nullptr ? nullptr : top->findChild<WidgetType*>(QString::fromLatin1(control));
    }
    bool Visible(const char* window) const {
        const QWidget* top = binder_.FindWindowWidget(window);
        return top != nullptr && top->isVisible();
    }
    void Fault(const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++faults_;
    }
    bool Require(bool condition, const char* what) {
        if (!condition) {
            Fault(QStringLiteral("%1: %2").arg(QString::fromLatin1(step_), QString::fromLatin1(what)));
        }
        return condition;
    }
    void Click(QWidget* widget) {
        if (widget != nullptr) {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
    }
    void Choose(QComboBox* combo, int row);
    bool OpenFigureOfSomeQuestion();

    void Settle() const;
    void CheckBackdrop();
    void Measure(const char* step);
    void MeasureWindow(const QWidget& window, const QRect& workArea);
    void Shoot(const char* name) const;

    QString shots_;
    CountedMessages messages_;
    QtScreenPort screen_;
    QtPicturePort pictures_;
    SeededRandom random_{7};
    PdfPrinterPort printer_{(QDir::tempPath() + QStringLiteral("/virav-on-screen.pdf")).toStdString()};
    SqliteHistory store_;
    HistoryEntry entry_;
    Session session_;
    Binder binder_;
    const char* step_ = "";
    int faults_ = 0;
};

// The window manager frames and places a window some time after it is shown: wait until every window on the
// screen has its frame and none has moved for a while.
void OnScreen::Settle() const {
    const auto framed = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
                                   window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
            if (window->isVisible() && !frameless && window->frameGeometry() == window->geometry()) {
                return false;
            }
        }
        return true;
    };
    static_cast<void>(QTest::qWaitFor(framed, 3000));  // a window left unframed is measured as it is
    const auto where = [] {
        QList<QRect> frames;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            frames.append(window->isVisible() ? window->frameGeometry() : QRect());
        }
        return frames;
    };
    for (int look = 0; look < 20; ++look) {
        const QList<QRect> before = where();
        QTest::qWait(150);
        if (where() == before) {
            return;
        }
    }
}

// The X server fills the backdrop: it is its colour on the screen beside the selection dialog, and the
// program keeps no picture of it (a backing store the size of the screen).
void OnScreen::CheckBackdrop() {
    step_ = "the backdrop";
    const QWidget* backdrop = binder_.FindWindowWidget(window_names::kBackdrop);
    if (!Require(backdrop != nullptr && backdrop->isVisible(), "not on the screen")) {
        return;
    }
    Require(backdrop->testAttribute(Qt::WA_PaintOnScreen), "painted by the program, not by the X server");
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QColor colour = backdrop->palette().color(QPalette::Window);
    // Left of the centred dialog, at half the height: no window stands there.
    Require(screen.pixelColor(2, screen.height() / 2) == colour, "not its colour on the screen");
}

void OnScreen::Measure(const char* step) {
    step_ = step;
    Settle();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName() == QLatin1String(window_names::kBackdrop) ||
            window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
            continue;
        }
        MeasureWindow(*window, workArea);
    }
}

// The window with its frame, and every control the candidate can see in it: inside the work area, and inside
// the window's own client area, where the window would cut it off.
void OnScreen::MeasureWindow(const QWidget& window, const QRect& workArea) {
    const QString name = window.objectName();
    if (!workArea.contains(window.frameGeometry())) {
        Fault(QStringLiteral("%1: %2 with its frame at %3 (client area at %4) runs off the work area %5")
                  .arg(QString::fromLatin1(step_), name, Describe(window.frameGeometry()),
                       Describe(window.geometry()), Describe(workArea)));
    }
    const QRect client = window.geometry();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
            !control->isVisibleTo(&window) || control->size().isEmpty()) {
            continue;
        }
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (!client.contains(onScreen) || !workArea.contains(onScreen)) {
            Fault(QStringLiteral("%1: %2.%3 at %4 is not wholly on the screen (window at %5, work area %6)")
                      .arg(QString::fromLatin1(step_), name, control->objectName(), Describe(onScreen),
                           Describe(client), Describe(workArea)));
        }
    }
}

void OnScreen::Shoot(const char* name) const {
    if (shots_.isEmpty()) {
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QString file = QDir(shots_).filePath(
        QStringLiteral("%1-%2x%3.png").arg(QString::fromLatin1(name)).arg(screen.width()).arg(screen.height()));
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

void OnScreen::Choose(QComboBox* combo, int row) {
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(combo->model()->index(row, 0)).center());
}

// Steps through the test to the first question with a figure and opens it in the figure window.
bool OnScreen::OpenFigureOfSomeQuestion() {
    for (int question = 0; question < 40; ++question) {
        auto* figures = Find<QComboBox>(window_names::kExamWindow, "Combo1");
        if (figures != nullptr && figures->count() > 0) {
            Choose(figures, 0);
            return Visible(window_names::kFigureWindow);
        }
        Click(Find<QLabel>(window_names::kExamWindow, "Label21"));  // Next Question >>
    }
    return false;
}

int OnScreen::Run() {
    RegisterWindows(session_);
    StartProgram(session_);
    binder_.Sync();
    Measure("the selection dialog");
    CheckBackdrop();

    auto* categories = Find<QComboBox>(window_names::kSelectionDialog, "Combo1");
    if (!Require(categories != nullptr && categories->count() > 0, "no category offered")) {
        return 1;
    }
    Choose(categories, 0);
    auto* tests = Find<QListWidget>(window_names::kSelectionDialog, "List1");
    if (!Require(tests != nullptr && tests->count() > 0, "no test offered")) {
        return 1;
    }
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, tests->visualItemRect(tests->item(0)).center());
    Click(Find<QPushButton>(window_names::kSelectionDialog, "OKButton"));
    step_ = "OK";
    if (!Require(Visible(window_names::kExamWindow), "OK did not open the exam window")) {
        return 1;
    }
    Measure("the exam window");
    Click(Find<QLabel>(window_names::kExamWindow, "Label16"));  // Start
    Measure("the exam window, started");
    Shoot("exam");

    step_ = "a figure";
    Require(OpenFigureOfSomeQuestion(), "no question of the test opens a figure");
    Measure("the exam window with a figure");

    // Tag the question on show and finish: the tagged-questions dialog; its button cancels every tag.
    Click(Find<QLabel>(window_names::kExamWindow, "Label22"));
    Click(Find<QLabel>(window_names::kExamWindow, "Label17"));
    step_ = "Finish with a tag";
    Require(Visible(window_names::kTagsDialog), "Finish with a tagged question showed no tagged-questions dialog");
    Measure("the tagged-questions dialog");
    Click(Find<QPushButton>(window_names::kTagsDialog, "OKButton"));

    // The countdown ticks on to five minutes before the end: the warning.
    for (int tick = 0; tick < 1000 && !Visible(window_names::kWarningDialog); ++tick) {
        session_.windows.Dispatch({window_names::kExamWindow, "Timer1", EventKind::Timer});
        binder_.Sync();
    }
    step_ = "the clock";
    Require(Visible(window_names::kWarningDialog), "the five-minute warning did not show");
    Measure("the five-minute warning");

    // Ctrl in the exam window: the keyboard message and the copy notice.
    QTest::keyClick(binder_.FindWindowWidget(window_names::kExamWindow), Qt::Key_Control, Qt::ControlModifier);
    step_ = "Ctrl";
    Require(Visible(window_names::kCopyNotice), "Ctrl showed no copy notice");
    Measure("the copy notice");
    Click(Find<QPushButton>(window_names::kCopyNotice, "OKButton"));

    Click(Find<QLabel>(window_names::kExamWindow, "Label17"));  // Finish
    step_ = "Finish";
    Require(Visible(window_names::kFinishDialog), "Finish asked for no confirmation");
    Measure("the finish confirmation");
    Click(Find<QPushButton>(window_names::kFinishDialog, "OKButton"));
    step_ = "Get Result";
    if (!Require(Visible(window_names::kResultWindow), "the result window did not open")) {
        return 1;
    }
    Measure("the result window");
    Shoot("results");

    Click(Find<QLineEdit>(window_names::kResultWindow, "Text1(0)"));
    step_ = "a review";
    if (!Require(Visible(window_names::kReferencesWindow), "the references window did not open")) {
        return 1;
    }
    Measure("the references window");
    Shoot("references");
    // Review rows until one has a figure of its own to open.
    for (int row = 1; row < 27; ++row) {
        auto* figures = Find<QComboBox>(window_names::kReferencesWindow, "Combo1");
        if (figures != nullptr && figures->count() > 0) {
            Choose(figures, 0);
            break;
        }
        const QByteArray title = QStringLiteral("Text1(%1)").arg(row).toLatin1();
        Click(Find<QLineEdit>(window_names::kResultWindow, title.constData()));
    }
    Measure("the references window with a figure");

    Click(Find<QPushButton>(window_names::kReferencesWindow, "Command1"));  // Close
    Click(Find<QPushButton>(window_names::kResultWindow, "Command2"));     // End
    step_ = "End";
    QWidget* dialog = binder_.FindWindowWidget(window_names::kSelectionDialog);
    if (!Require(dialog != nullptr && dialog->isVisible(), "End did not bring back the selection dialog")) {
        return 1;
    }
    auto* history = dialog->findChild<QAction*>(QLatin1String(HistoryEntry::kActionName));
    if (!Require(history != nullptr, "the selection dialog offers no History")) {
        return 1;
    }
    history->trigger();
    Require(entry_.OpenWindow() != nullptr && entry_.OpenWindow()->isVisible(), "History opened no window");
    Measure("the History window");
    Shoot("history");

    for (const std::string& message : messages_.shown) {
        std::printf("message on the way: %s\n", message.c_str());
    }
    return faults_ == 0 ? 0 : 1;
}

// Earlier sittings of three tests with test names of a real length and their own pass marks, a day apart over
// the last month, so that the History window has charts, legends and tables to fit.
void WriteEarlierSittings(const std::filesystem::path& file) {
    std::int64_t day = QDateTime::currentSecsSinceEpoch() - 30 * 86'400;
    SqliteHistoryOptions options;
    options.clock = [&day] { return day += 86'400; };
    SqliteHistory history(file, options);
    struct Earlier {
        const char* category;
        const char* test;
        int passMark;
        std::vector<int> percentages;
    };
    const std::vector<Earlier> earlier{{"Air Law", "Air Law Progress Test", 75, {45, 60, 70, 85}},
                                       {"Meteorology", "Meteorology Progress Test", 70, {50, 72}},
                                       {"Navigation", "Navigation Final Examination", 80, {65, 78, 90}}};
    const std::vector<const char*> areas{"Rules of the Air", "Airspace", "Aerodromes", "Clouds", "Charts"};
    for (const Earlier& test : earlier) {
        for (const int percentage : test.percentages) {
            Sitting sitting;
            sitting.dataRoot = "/data";
            sitting.category = test.category;
            sitting.test = test.test;
            sitting.totalPoints = 20;
            sitting.score = percentage / 5;
            sitting.percentage = percentage;
            sitting.passMark = test.passMark;
            sitting.verdict = percentage >= test.passMark ? "Passed" : "Failed";
            sitting.minutesUsed = 31.5;
            for (int slot = 0; slot < 20; ++slot) {
                SittingQuestion question;
                question.slot = slot;
                question.set = test.category;
                question.number = slot + 1;
                question.level = "Medium";
                question.points = "1";
                question.areaTitle = areas[static_cast<std::size_t>(slot) % areas.size()];
                const bool correct = slot < sitting.score;
                question.answer = correct ? "a" : "b";
                question.result = correct ? "Correct" : "Wrong";
                sitting.questions.push_back(question);
            }
            history.Record(sitting);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: qt_on_screen <data root> [<screenshot folder>]\n");
        return 2;
    }
    QApplication application(argc, argv);
    virav::ConfigureApplication();
    const QString shots = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!shots.isEmpty() && !QDir().mkpath(shots)) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 2;
    }
    const std::filesystem::path history =
        std::filesystem::temp_directory_path() /
        ("virav-on-screen-" + std::to_string(QCoreApplication::applicationPid()) + ".sqlite");
    WriteEarlierSittings(history);
    int status = 0;
    {
        OnScreen onScreen(argv[1], shots, history);
        status = onScreen.Run();
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(history.string() + suffix);
    }
    return status;
}
