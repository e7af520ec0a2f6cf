/*
 * Tests the result-statistics printout through three printer ports: a PDF file port, the desktop
 * port with no default printer, and a module loader that finds no module. Each test runs a session
 * with recording fakes, fills the record with 50 missed questions, and calls PrintResultStatistics
 * on a result window built by hand. The tests then check either the PDF, read back by running
 * pdftotext as a child process, or the one message shown. The file tests also check that an
 * aborted or refused printout leaves whatever was already at the target untouched.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "gui_fixture.h"
#include "qt/module_printer_port.h"
#include "qt/pdf_printer.h"
#include "qt/qt_printer_port.h"
#include "results/print_results.h"

namespace virav {
namespace {

using testing::FixedScreen;
using testing::RecordingMessages;

// Designs Form1 with a Text2 text box holding the test title; the first page of the printout is
// expected to show that title.
class ExamWindowWithTitle final : public WindowBehaviour {
  public:
    void Design(Window& window) override {
        window.Add(ControlKind::TextBox, "Text2", {}).text = "PPL Air Law";
    }
};

// What pdftotext reads from the file, or why it could not.
QString PdfText(const QString& file, const QStringList& options = {}) {
    // On a timeout after 30 seconds or a non-zero exit, the test is marked failed and an empty
    // string is returned, so later checks fail too rather than crash.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The left edge, in points, of the first word of the PDF that is `word`.
double WordLeft(const QString& file, const QString& word) {
    // The -bbox output is HTML with one word element per word, carrying its box coordinates as
    // attributes.
    const QString boxes = PdfText(file, {QStringLiteral("-bbox")});
    // The word is HTML-escaped first, as pdftotext writes it, and then regex-escaped, so
    // characters such as & or . match literally. Only the first matching word counts.
    const QRegularExpression pattern(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>")
                                         .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    const QRegularExpressionMatch match = pattern.match(boxes);
    // -1 for a word not found, which no EXPECT_NEAR in this file accepts.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

class PdfPrintoutTest : public ::testing::Test {
  protected:
    // 50 questions, all missed, so that the printout runs onto page 2.
    void PrintResult(PrinterPort& printer) {
        // The ports bundle the fixture's fakes with the printer under test, so only the printer
        // changes from test to test.
        Session session(DataRoot("unused"), Ports{messages, screen, pictures, random, printer});
        session.windows.Register("Form1", std::make_unique<ExamWindowWithTitle>());
        // Called only so that Form1 is loaded, which runs the window's Design; the returned window
        // is not kept.
        session.windows.Get("Form1");
        TestRecord& record = *session.record;
        for (int slot = 0; slot < 50; ++slot) {
            record.QuestionSets[slot] = "Air Law";
            // Bank numbers run from 200 to 249, so 249 is the last list line's bank number, the
            // word that WordLeft looks for.
            record.QuestionNumbers[slot] = static_cast<Int16>(slot + 200);
            record.AreaTitles[slot] = "Rules of the air, caf\xE9 " + std::to_string(slot);
            record.QuestionResults[slot] = "Wrong";
        }
        // The window holds only the controls the printout is expected to read: Label12 as the
        // percentage and Label13 as the verdict, which together give "Test Percentage = 74 %
        // Passed".
        Window result("Form2");
        result.Add(ControlKind::Label, "Label12", {}).text = "74";
        result.Add(ControlKind::Label, "Label13", {}).text = "Passed";
        result.Add(ControlKind::Button, "Command2", {}).visible = false;
        PrintResultStatistics(session, result);
    }

    // A path inside the temporary folder, which is removed with the fixture, so each test starts
    // empty.
    QString FilePath(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    RecordingMessages messages;
    FixedScreen screen;
    QtPicturePort pictures;
    // Built with an empty script.
    ScriptedRandom random{{}};
};

TEST_F(PdfPrintoutTest, PrintsTheResultStatisticsIntoTheFile) {
    const QString file = FilePath("printout.pdf");
    PdfPrinterPort printer(file.toStdString());

    PrintResult(printer);

    // A failed printout would show exactly one message, printed here as the reason.
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const QString text = PdfText(file);
    // pdftotext ends each page with a form feed, so splitting on it gives one entry per page.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Result Statistics")));
    EXPECT_TRUE(pages[0].contains(
        QRegularExpression(QStringLiteral("PPL Air Law\\s+Test Percentage =\\s+74 %\\s+Passed"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rules of the air, café 0"))) << "decoded from Windows-1252";
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rules of the air, café 44")));
    // Page 1 lists questions 0 to 44, so the 45th line is the first one pushed onto page 2.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("café 45")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Result Statistics Page 2")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Test Percentage")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Rules of the air, café 49")));
    // Twips to points is 20 to 1: the title at 3500 twips, the bank numbers at 10300.
    EXPECT_NEAR(WordLeft(file, QStringLiteral("Result")), 175, 1);
    // 35 points is 700 twips.
    EXPECT_NEAR(WordLeft(file, QStringLiteral("No.")), 35, 1);
    EXPECT_NEAR(WordLeft(file, QStringLiteral("249")), 515, 1);
}

TEST_F(PdfPrintoutTest, AnAbortedPrintoutLeavesTheFileAsItWas) {
    const QString file = FilePath("printout.pdf");
    {
        // Fills the target with earlier content so the test can tell whether the aborted printout
        // replaced it.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier printout");
    }
    PdfPrinterPort printer(file.toStdString());
    // A printout is started and then aborted before it ends, so nothing is ever finished.
    printer.SetPosition(700, 2000);
    printer.PrintText("half a page");
    printer.AbortDocument();

    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("earlier printout"));
    // A single entry shows that no partial or temporary file is left beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("printout.pdf")});
}

// A file that cannot take the printout is named with the reason, not sent to the printer set-up; whatever
// stands there is left as it was (run as root, /dev/null would otherwise become a PDF file).
TEST_F(PdfPrintoutTest, AFileThatCannotTakeThePrintoutIsNamedWithTheReason) {
    const std::string base = folder.path().toStdString();
    {
        QFile mine(FilePath("mine.pdf"));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("the candidate's own file");
    }
    ASSERT_TRUE(QFile::link(FilePath("mine.pdf"), FilePath("link.pdf")));
    // A FIFO at the target, one of the kinds of file that must be refused.
    ASSERT_EQ(::mkfifo((base + "/pipe.pdf").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    // Each row pairs a target with the reason its message must give; the link row points at
    // mine.pdf, whose content must survive.
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {"/dev/null", "is a device, not a file"},
        {base + "/pipe.pdf", "is a named pipe, not a file"},
        {base + "/folder.pdf", "is a folder, not a file"},
        {base + "/link.pdf", "is a symbolic link, which is never followed to write: name the file itself"},
        {base + "/no/such/folder/printout.pdf", "cannot be written: No such file or directory"},
    };
    for (const auto& row : cases) {
        // Cleared for each row, so each target must give exactly one message.
        messages.shown.clear();
        PdfPrinterPort printer(row.target);

        PrintResult(printer);

        const std::string expected =
            "The result statistics could not be printed: the file \"" + row.target + "\" " + row.reason + ".";
        EXPECT_EQ(messages.shown, std::vector<std::string>{expected});
    }
    const QFileInfo device(QStringLiteral("/dev/null"));
    // /dev/null must still be a device and not a regular file.
    EXPECT_TRUE(device.exists() && !device.isFile());
    QFile mine(FilePath("mine.pdf"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("the candidate's own file"));
    EXPECT_TRUE(QFileInfo(FilePath("link.pdf")).isSymLink());
    // QDir::System is needed to list the FIFO. The list must be exactly the four entries created
    // above, so nothing new was made, such as a file through the link or in a missing folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder.pdf"), QStringLiteral("link.pdf"),
                           QStringLiteral("mine.pdf"), QStringLiteral("pipe.pdf")}));
}

TEST_F(PdfPrintoutTest, WithoutADefaultPrinterTheMessageShows) {
    // The factory returns a null QPrinterInfo, which stands for "no default printer".
    QtPrinterPort printer([] { return QPrinterInfo(); });

    PrintResult(printer);

    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Please check your printer set-up. A default printer must be "
                                       "installed before the print button can be used."});
}

// The desktop printer is a module: an installation without it says what is missing, not to check a printer
// set-up, and the candidate's result stays on the screen.
TEST_F(PdfPrintoutTest, WithoutThePrinterModuleTheMessageSaysPrintingIsMissing) {
    // The only folder searched is the empty temporary one, so the module cannot be found.
    ModulePrinterPort printer({folder.path().toStdString()});

    PrintResult(printer);

    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"The result statistics could not be printed: printing is not available: "
                                       "the module virav-printer.so is missing (looked for in " +
                                       folder.path().toStdString() + ")."});
}

}  // namespace
}  // namespace virav
