// Opens the windows on a data tree offscreen, the way a candidate would (choose the first category and its
// first test, OK, Start; answer, Finish, Get Result; review the first row), and saves what the selection
// dialog, the exam window, the result window and the references window show as PNG files.
//
//     qt_screenshots <data root> <output folder> [WIDTHxHEIGHT]
//
// Without a size the offscreen screen is the 800 by 600 the windows were designed for, and each picture is
// the window alone (dialog.png, ...). With one the screen has that size, the test windows fill it, and each
// picture is the whole screen as the candidate sees it (dialog-1920x1080.png, ...).
//
// Any message box on the way means the windows did not get where they should; it is printed and the program
// fails.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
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

// Where the pictures go and what they show: the window alone, or the whole screen under a size suffix.
struct Shots {
    QDir folder;
    QString suffix;

    bool Save(const Binder& binder, const char* window, const char* name) const {
        QWidget* top = binder.FindWindowWidget(window);
        if (top == nullptr || !top->isVisible()) {
            std::fprintf(stderr, "%s is not on the screen\n", window);
            return false;
        }
        QTest::qWait(50);
        const QPixmap picture = suffix.isEmpty() ? top->grab() : top->screen()->grabWindow(0);
        const QString file = folder.filePath(QString::fromLatin1(name) + suffix + QStringLiteral(".png"));
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        return true;
    }
};

// Gives the offscreen platform one screen of the size asked for ("1920x1080"), before the application
// starts; false when the size cannot be read.
bool SetScreenSize(const char* size, const QDir& folder) {
    const QStringList sides = QString::fromLatin1(size).split(QLatin1Char('x'));
    bool wide = false;
    bool high = false;
    const int width = sides.size() == 2 ? sides[0].toInt(&wide) : 0;
    const int height = sides.size() == 2 ? sides[1].toInt(&high) : 0;
    if (!wide || !high || width < 1 || height < 1) {
        return false;
    }
    const QString path = folder.filePath(QStringLiteral("screen-%1.json").arg(QString::fromLatin1(size)));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly)) {
        return false;
    }
    config.write(
        QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                       R"("logicalDpi": 96, "dpr": 1}]})")
            .arg(width)
            .arg(height)
            .toUtf8());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    return true;
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return Fail("usage: qt_screenshots <data root> <output folder> [WIDTHxHEIGHT]");
    }
    const Shots shots{QDir(QString::fromLocal8Bit(argv[2])),
                      argc == 4 ? QStringLiteral("-") + QString::fromLocal8Bit(argv[3]) : QString()};
    const QDir& folder = shots.folder;
    if (!QDir().mkpath(folder.path())) {
        return Fail("cannot create the output folder");
    }
    if (argc == 4 && !SetScreenSize(argv[3], folder)) {
        return Fail("the screen size wants WIDTHxHEIGHT, such as 1920x1080");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    virav::ConfigureApplication();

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
    if (!shots.Save(binder, "Dialog", "dialog")) {
        return 1;
    }

    QTest::mouseClick(Find<QPushButton>(binder, "Dialog", "OKButton"), Qt::LeftButton);
    auto* start = Find<QLabel>(binder, "Form1", "Label16");
    if (start == nullptr) {
        return Fail("OK did not open the exam window");
    }
    QTest::mouseClick(start, Qt::LeftButton);
    if (!shots.Save(binder, "Form1", "exam")) {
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
    if (!shots.Save(binder, "Form2", "results")) {
        return 1;
    }
    auto* firstTitle = Find<QLineEdit>(binder, "Form2", "Text1(0)");
    if (firstTitle == nullptr) {
        return Fail("the result window has no title boxes");
    }
    QTest::mouseClick(firstTitle, Qt::LeftButton);
    if (!shots.Save(binder, "Form3", "references")) {
        return 1;
    }
    return messages.count == 0 ? 0 : 1;
}
