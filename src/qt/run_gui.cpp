#include "qt/run_gui.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStyleFactory>
#include <exception>
#include <memory>
#include <system_error>

#include "platform/random_source.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/pdf_printer.h"
#include "qt/qt_message_port.h"
#include "qt/qt_picture_port.h"
#include "qt/qt_printer_port.h"
#include "qt/qt_screen_port.h"
#include "qt/text_codec.h"
#include "windows/session.h"

namespace virav {
namespace {

void ShowStartFailure(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Virav"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The separator the system's locale writes decimals with, as the minutes figures show it; a separator the
// code page of the windows cannot hold falls back to '.'.
std::string LocaleDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    const std::string bytes = ToWindows1252(separator);
    if (bytes.empty() || (bytes.find('?') != std::string::npos && separator != QStringLiteral("?"))) {
        return ".";
    }
    return bytes;
}

}  // namespace

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Virav"));
    // One style everywhere, so that the windows look alike on every desktop and in the screenshots.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    // The program ends when the logic says so, not when a window happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
}

int RunGui(int& argc, char** argv, const GuiOptions& options) {
    QApplication application(argc, argv);
    ConfigureApplication();

    std::error_code error;
    if (!std::filesystem::is_directory(options.dataRoot, error)) {
        ShowStartFailure(QStringLiteral("The data folder \"%1\" does not exist, so no test can be offered.")
                             .arg(QString::fromStdString(options.dataRoot.string())));
        return 1;
    }

    QtMessagePort messages;
    QtScreenPort screen;
    QtPicturePort pictures;
    SeededRandom random(options.seed);
    std::unique_ptr<PrinterPort> printer;
    if (options.printTo) {
        printer = std::make_unique<PdfPrinterPort>(*options.printTo);
    } else {
        printer = std::make_unique<QtPrinterPort>();
    }
    Session session(DataRoot(options.dataRoot), Ports{messages, screen, pictures, random, *printer});
    session.decimalSeparator = LocaleDecimalSeparator();
    Binder binder(session);
    messages.SetBeforeShow([&binder] { binder.Sync(); });
    binder.SetEndHandler([] { QCoreApplication::exit(0); });

    try {
        RegisterWindows(session);
        StartProgram(session);
    } catch (const std::exception& failure) {
        binder.Sync();
        ShowStartFailure(
            QStringLiteral("The program could not start: %1").arg(FromWindows1252(failure.what())));
        return 1;
    }
    binder.Sync();
    if (session.Ended()) {
        return 0;
    }
    return QApplication::exec();
}

}  // namespace virav
