// Opens the windows on a data tree offscreen, the way a candidate would (choose the first category and its
// first test, OK, Start; answer, Finish, Get Result; review the first row), and saves what the selection
// dialog, the exam window, the result window and the references window show as PNG files.
//
//     qt_screenshots <data root> <output folder>
//
// Any message box on the way means the windows did not get where they should; it is printed and the program
// fails.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/random_source.h"
#include "platform/windows1252.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/pdf_printer.h"
#include "qt/qt_picture_port.h"
#include "qt/qt_screen_port.h"
#include "qt/run_gui.h"
#include "windows/session.h"

namespace {

using namespace virav;

class PrintedMessages final : public MessagePort {
  public:
    void ShowMessage(std::string_view text) override {
        std::fprintf(stderr, "message: %s\n", Windows1252ToUtf8(text).c_str());
        ++count;
    }
    int count = 0;
};

template <typename WidgetType>
WidgetType* Find(const Binder& binder, const char* window, const char* control) {
    QWidget* top = binder.FindWindowWidget(window);
    return top == nullptr ? nullptr : top->findChild<WidgetType*>(QString::fromLatin1(control));
}

bool Save(const Binder& binder, const char* window, const QDir& folder, const char* file) {
    QWidget* top = binder.FindWindowWidget(window);
    if (top == nullptr || !top->isVisible()) {
        std::fprintf(stderr, "%s is not on the screen\n", window);
        return false;
    }
    QTest::qWait(50);
    if (!top->grab().save(folder.filePath(QString::fromLatin1(file)))) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return false;
    }
    return true;
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    virav::ConfigureApplication();
    if (argc != 3) {
        return Fail("usage: qt_screenshots <data root> <output folder>");
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(folder.path())) {
        return Fail("cannot create the output folder");
    }

    PrintedMessages messages;
    QtScreenPort screen;
    QtPicturePort pictures;
    SeededRandom random(7);
    PdfPrinterPort printer(folder.filePath(QStringLiteral("printout.pdf")).toStdString());
    Session session(DataRoot(std::filesystem::path(argv[1])),
                    Ports{messages, screen, pictures, random, printer});
    Binder binder(session);
    RegisterWindows(session);
    StartProgram(session);
    binder.Sync();

    auto* categories = Find<QComboBox>(binder, "Dialog", "Combo1");
    if (categories == nullptr || categories->count() == 0) {
        return Fail("the selection dialog offers no category");
    }
    categories->showPopup();
    QAbstractItemView* popup = categories->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(categories->model()->index(0, 0)).center());
    auto* tests = Find<QListWidget>(binder, "Dialog", "List1");
    if (tests == nullptr || tests->count() == 0) {
        return Fail("the first category offers no test");
    }
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, tests->visualItemRect(tests->item(0)).center());
    if (!Save(binder, "Dialog", folder, "dialog.png")) {
        return 1;
    }

    QTest::mouseClick(Find<QPushButton>(binder, "Dialog", "OKButton"), Qt::LeftButton);
    auto* start = Find<QLabel>(binder, "Form1", "Label16");
    if (start == nullptr) {
        return Fail("OK did not open the exam window");
    }
    QTest::mouseClick(start, Qt::LeftButton);
    if (!Save(binder, "Form1", folder, "exam.png")) {
        return 1;
    }

    // Answer the first question, finish, confirm: the result window. Then review the first row.
    QTest::mouseClick(Find<QPushButton>(binder, "Form1", "Command1"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>(binder, "Form1", "Label17"), Qt::LeftButton);
    auto* getResult = Find<QPushButton>(binder, "Dialog1", "OKButton");
    if (getResult == nullptr) {
        return Fail("Finish did not ask for confirmation");
    }
    QTest::mouseClick(getResult, Qt::LeftButton);
    if (!Save(binder, "Form2", folder, "results.png")) {
        return 1;
    }
    auto* firstTitle = Find<QLineEdit>(binder, "Form2", "Text1(0)");
    if (firstTitle == nullptr) {
        return Fail("the result window has no title boxes");
    }
    QTest::mouseClick(firstTitle, Qt::LeftButton);
    if (!Save(binder, "Form3", folder, "references.png")) {
        return 1;
    }
    return messages.count == 0 ? 0 : 1;
}
