#include "qt/run_gui.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStyleFactory>
#include <exception>
#include <memory>
#include <system_error>

#include "history/sqlite_history.h"
#include "platform/random_source.h"
#include "platform/standard_streams.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/end_when_shown.h"
#include "qt/history/candidate_dialog.h"
#include "qt/history/class_settings.h"
#include "qt/history/history_entry.h"
#include "qt/module_printer_port.h"
#include "qt/pdf_printer.h"
#include "qt/qt_message_port.h"
#include "qt/qt_picture_port.h"
#include "qt/qt_screen_port.h"
#include "qt/revision_notes_entry.h"
#include "qt/sitting_recording.h"
#include "qt/text_codec.h"
#include "windows/session.h"
#include "windows/window_names.h"

namespace virav {
namespace {

// A platform that shows no window: a modal box there would wait for an answer nobody can give.
bool ShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

void ShowStartFailure(const QString& text) {
    if (!ShowsWindows()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Virav"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString FileFailureText(const OutputFileError& error) {
    return QStringLiteral("the file \"%1\" %2")
        .arg(QString::fromStdString(error.File().string()), QString::fromStdString(error.Reason()));
}

// Said on the terminal too, since whoever asked for a recording may be watching there rather than the screen;
// the program then ends, since the sitting asked for cannot be kept.
void ReportRecordingFailure(const OutputFileError& error) {
    const QString text = QStringLiteral("The sitting cannot be recorded: %1.").arg(FileFailureText(error));
    StandardError() << "virav: " << text.toStdString() << '\n';
    ShowStartFailure(text);
}

// A recording that fails in the middle of a sitting stops; the candidate's test goes on undisturbed.
void ReportRecordingStopped(const OutputFileError& error) {
    StandardError() << "virav: the sitting is no longer recorded: " << FileFailureText(error).toStdString()
                    << '\n';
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

QString DataRootFailureText(const std::filesystem::path& dataRoot) {
    const QString folder = QDir::toNativeSeparators(QString::fromStdU16String(dataRoot.u16string()));
    std::error_code error;
    if (std::filesystem::exists(dataRoot, error)) {
        return QStringLiteral("The data folder \"%1\" is not a folder, so no test can be offered.").arg(folder);
    }
    return QStringLiteral("The data folder \"%1\" does not exist, so no test can be offered.").arg(folder);
}

void ShowDataRootFailure(int& argc, char** argv, const std::filesystem::path& dataRoot) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) {
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt could not start at all, and would abort instead of ending with the usage status.
    if (platform.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return;
    }
#endif
    QApplication application(argc, argv);
    ConfigureApplication();
    ShowStartFailure(DataRootFailureText(dataRoot));
}

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Virav"));
    // Desktops find the installed entry and its icon for the windows by this name (packaging/).
    QApplication::setDesktopFileName(QStringLiteral("org.virav.Virav"));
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
        ShowStartFailure(DataRootFailureText(options.dataRoot));
        return 1;
    }

    QtMessagePort messages;
    QtScreenPort screen;
    QtPicturePort pictures;
    // A replay must draw the same tests, so a recorded sitting runs on a seed it can write down. The
    // recording outlives the session and the binder it listens to.
    std::optional<std::uint64_t> seed = options.seed;
    std::unique_ptr<SittingRecording> recording;
    if (options.recordTo) {
        seed = seed.value_or(FreshSeed());
        try {
            recording = SittingRecording::Open(*options.recordTo);
        } catch (const OutputFileError& failure) {
            ReportRecordingFailure(failure);
            return 1;
        }
    }
    SeededRandom random(seed);
    std::unique_ptr<PrinterPort> printer;
    if (options.printTo) {
        printer = std::make_unique<PdfPrinterPort>(*options.printTo);
    } else {
        // The desktop printer is a module, loaded by the first printout.
        printer = std::make_unique<ModulePrinterPort>(ModuleFolders());
    }
    Session session(DataRoot(options.dataRoot), Ports{messages, screen, pictures, random, *printer});
    session.decimalSeparator = LocaleDecimalSeparator();
    std::unique_ptr<HistoryPort> history;
    std::unique_ptr<HistoryEntry> historyEntry;
    if (options.historyFile && options.classHistory) {
        ClassHistoryOptions classOptions = *options.classHistory;
        if (options.askCandidate) {
            if (const auto answer = CandidateDialog::Ask(classOptions.candidate)) {
                classOptions.candidate = answer->first;
                classOptions.candidateNumber = answer->second;
                RememberCandidate(answer->first, answer->second);
            }
        }
        auto classHistory = std::make_unique<ClassHistory>(*options.historyFile, classOptions);
        // What waited from the last run goes now, without keeping the windows from opening.
        classHistory->SendWaitingInBackground();
        history = std::move(classHistory);
        historyEntry = std::make_unique<HistoryEntry>(*options.historyFile, classOptions.address);
    } else if (options.historyFile) {
        history = std::make_unique<SqliteHistory>(*options.historyFile);
        historyEntry = std::make_unique<HistoryEntry>(*options.historyFile);
    }
    if (history) {
        session.SetHistory(*history);
    }
    // "Save revision notes…" on the result window, beside its design like the History entry.
    RevisionNotesEntry revisionNotes(session);
    Binder binder(session);
    binder.SetLayoutScale(options.scale);
    messages.SetBeforeShow([&binder] { binder.Sync(); });
    binder.SetEndHandler([] { QCoreApplication::exit(0); });
    if (recording) {
        try {
            recording->Start(session, binder, *seed, ReportRecordingStopped);
        } catch (const OutputFileError& failure) {
            ReportRecordingFailure(failure);
            return 1;
        }
    }
    if (recording) {
        messages.SetAnswerObserver(
            [&recording](const std::string& caption) { recording->QuestionAnswered(caption); });
    }

    try {
        RegisterWindows(session);
        StartProgram(session);
    } catch (const std::exception& failure) {
        binder.Sync();
        const QString text =
            QStringLiteral("The program could not start: %1").arg(FromWindows1252(failure.what()));
        StandardError() << "virav: " << text.toStdString() << '\n';
        ShowStartFailure(text);
        return 1;
    }
    binder.Sync();
    if (session.Ended()) {
        return 0;
    }
    if (qEnvironmentVariableIsSet("VIRAV_QUIT_WHEN_SHOWN")) {
        EndWhenShown(application, binder.FindWindowWidget(window_names::kSelectionDialog));
    }
    return QApplication::exec();
}

}  // namespace virav
