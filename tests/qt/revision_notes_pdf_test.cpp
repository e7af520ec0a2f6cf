/*
 * Builds revision notes by hand, writes them with WriteRevisionNotesPdf, and reads the PDF back
 * through poppler tools (pdftotext, and pdfimages and pdffonts where installed). The tests check
 * the order in which each question's parts read, the file written when nothing needs revising, the
 * font used, and the rule that only a regular file or a new path is written. SetUp skips every
 * test when pdftotext is missing, since each test reads text back.
 */
#include "qt/revision_notes_pdf.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>

#include "pdf_reading.h"
#include "platform/output_file.h"
#include "qt/qt_picture_port.h"

namespace virav {
namespace {

using testing::HavePdfTool;
using testing::PdfToolOutput;

// A solid dark blue image encoded as JPEG in memory. Its size, 320 by 160, is what pdfimages must
// report for the one embedded figure.
std::string JpegBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

// Question 2 answered wrongly, its correct answer displayed in box c, with a figure of each kind; question 3
// left out, with no background text; question 4 whose bank files could not be read.
RevisionNotes SampleNotes() {
    QtPicturePort pictures;
    RevisionNotes notes;
    notes.testTitle = "PPL Air Law";
    notes.percentage = "33";
    notes.verdict = "Failed";
    RevisionQuestion wrong;
    wrong.number = 2;
    wrong.areaTitle = "Rules of the Air";
    wrong.set = "Air Law";
    wrong.bankNumber = 12;
    wrong.verdict = "Wrong";
    wrong.textsRead = true;
    // The \r\n must read back as a single line break. The < > and & must appear as plain text in
    // the PDF.
    wrong.question = "Which aircraft gives way to a balloon?\r\nThink of <manoeuvrability> & lights.";
    wrong.answers = {"Only airships", "Only gliders", "Every other aircraft", "None"};
    wrong.givenLetter = "b";
    wrong.correctLetter = "c";
    wrong.explanationRead = true;
    // This byte must read back as "é", as the expected line shows.
    wrong.explanation = "Balloons are the least manoeuvrable, caf\xE9 or not.";
    wrong.questionFigures = {{1, "Balloon", pictures.Decode(JpegBytes(320, 160))}};
    // A figure whose picture is null, which must be reported as unreadable.
    wrong.answerFigures = {{2, "Lights", nullptr}};
    RevisionQuestion unanswered;
    unanswered.number = 3;
    unanswered.areaTitle = "Signals";
    unanswered.set = "Air Law";
    unanswered.bankNumber = 30;
    unanswered.verdict = "No Attempt";
    unanswered.textsRead = true;
    unanswered.question = "What does a steady red light mean?";
    // An empty fourth answer, so question 3 must print no box d).
    unanswered.answers = {"Stop", "Land", "Go around", ""};
    unanswered.correctLetter = "a";
    // No texts are set and textsRead is never set to true, so the notes must say the question text
    // could not be read, yet still give the given answer.
    RevisionQuestion unread;
    unread.number = 4;
    unread.set = "Air Law";
    unread.bankNumber = 44;
    unread.verdict = "Wrong";
    unread.givenLetter = "d";
    unread.correctLetter = "b";
    notes.questions = {wrong, unanswered, unread};
    return notes;
}

class RevisionNotesPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePdfTool(QStringLiteral("pdftotext"))) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
    }

    std::filesystem::path Target(const char* name) const {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }
    // The same path as Target, as a QString for the Qt and poppler helpers.
    QString File(const char* name) const { return QString::fromStdString(Target(name).string()); }

    QTemporaryDir folder;
};

// Each text is found after the one before it: the notes read from top to bottom in this order.
void ExpectInOrder(const QString& text, const QStringList& pieces) {
    // Each search starts just past the previous match. A missing piece does not move the start, so
    // the pieces after it are still checked. For example, with "ab" found at 0, the search for the
    // next piece starts at 2.
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        const qsizetype at = text.indexOf(piece, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << piece.toStdString() << "\nin:\n"
                         << text.toStdString();
        if (at >= 0) {
            from = at + piece.size();
        }
    }
}

TEST_F(RevisionNotesPdfTest, EveryQuestionReadsBackWithItsAnswersAndExplanation) {
    WriteRevisionNotesPdf(SampleNotes(), Target("notes.pdf"));

    // Read line by line as laid out, so that an answer and its mark stand on one line.
    const QString text =
        PdfToolOutput(QStringLiteral("pdftotext"), File("notes.pdf"), {QStringLiteral("-layout")});
    ExpectInOrder(
        text,
        {
            QStringLiteral("Revision notes"),
            QStringLiteral("PPL Air Law"),
            QStringLiteral("Test Percentage = 33 %"),
            QStringLiteral("Failed"),
            QStringLiteral("3 questions to revise"),
            QStringLiteral("Question 2"),
            QStringLiteral("Rules of the Air"),
            QStringLiteral("Air Law, question 12 in the bank"),
            QStringLiteral("Which aircraft gives way to a balloon?\nThink of <manoeuvrability> & lights."),
            QStringLiteral("Question figure Fig.1 (Balloon)"),
            QStringLiteral("a)"),
            QStringLiteral("Only airships"),
            QStringLiteral("b)"),
            QStringLiteral("Only gliders"),
            QStringLiteral("your answer"),
            QStringLiteral("c)"),
            QStringLiteral("Every other aircraft"),
            QStringLiteral("correct answer"),
            QStringLiteral("d)"),
            QStringLiteral("None"),
            QStringLiteral("Your answer was: (b)"),
            QStringLiteral("The correct answer is: (c)"),
            QStringLiteral("Background information"),
            QStringLiteral("Balloons are the least manoeuvrable, café or not."),
            QStringLiteral("Answer figure Fig.2 (Lights): the figure could not be read."),
            QStringLiteral("Question 3"),
            QStringLiteral("No Attempt"),
            QStringLiteral("What does a steady red light mean?"),
            QStringLiteral("You did not answer this question."),
            QStringLiteral("The correct answer is: (a)"),
            QStringLiteral("No background information is available for this question."),
            QStringLiteral("Question 4"),
            QStringLiteral("The text of this question could not be read from the bank."),
            QStringLiteral("Your answer was: (d)"),
        });
    // Only the stretch between the Question 3 and Question 4 headings is searched for a d) box.
    const qsizetype third = text.indexOf(QStringLiteral("Question 3"));
    EXPECT_FALSE(
        text.mid(third, text.indexOf(QStringLiteral("Question 4")) - third).contains(QStringLiteral("d)")))
        << "question 3 has three answers, so no box d)";
    // pdfimages is optional: without it, the figure check is left out rather than failed.
    if (HavePdfTool(QStringLiteral("pdfimages"))) {
        const QStringList images =
            PdfToolOutput(QStringLiteral("pdfimages"), File("notes.pdf"), {QStringLiteral("-list")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The Lights figure has no picture, so only the Balloon figure should be embedded.
        ASSERT_EQ(images.size(), 3) << "two heading lines and the one figure that could be read";
        // The width and height columns of the figure's row in the -list table.
        EXPECT_TRUE(images[2].contains(QStringLiteral(" 320 ")) &&
                    images[2].contains(QStringLiteral(" 160 ")))
            << images[2].toStdString();
    }
}

TEST_F(RevisionNotesPdfTest, NothingToReviseStillMakesAFileThatSaysSo) {
    // A RevisionNotes with no questions at all.
    RevisionNotes notes;
    notes.testTitle = "PPL Air Law";
    notes.percentage = "100";
    notes.verdict = "Passed";

    WriteRevisionNotesPdf(notes, Target("notes.pdf"));

    EXPECT_TRUE(
        PdfToolOutput(QStringLiteral("pdftotext"), File("notes.pdf"))
            .contains(QStringLiteral("Every question was answered correctly: there is nothing to revise.")));
}

TEST_F(RevisionNotesPdfTest, TheTextIsSetInThePrintFace) {
    if (!HavePdfTool(QStringLiteral("pdffonts"))) {
        GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
    }
    WriteRevisionNotesPdf(SampleNotes(), Target("notes.pdf"));

    const QString fonts = PdfToolOutput(QStringLiteral("pdffonts"), File("notes.pdf"));
    // The font list must name the face the text is set in.
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
}

// The file is replaced whole or not at all, and never where something other than a regular file stands.
TEST_F(RevisionNotesPdfTest, OnlyARegularFileIsReplaced) {
    // A folder and a link to a regular file are set up as targets that must be refused.
    QDir(folder.path()).mkdir(QStringLiteral("a folder"));
    {
        QFile earlier(File("earlier.pdf"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier notes");
    }
    ASSERT_TRUE(QFile::link(File("earlier.pdf"), File("link.pdf")));

    // An existing regular file must be replaced by the new PDF.
    WriteRevisionNotesPdf(SampleNotes(), Target("earlier.pdf"));
    QFile replaced(File("earlier.pdf"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_TRUE(replaced.readAll().startsWith("%PDF")) << "a regular file is replaced";
    replaced.close();

    struct Case {
        const char* name;
        const char* target;
    };
    // A folder, a symbolic link and a path through a missing folder must each throw
    // OutputFileError.
    for (const Case& refused : {Case{"a folder", "a folder"}, Case{"a symbolic link", "link.pdf"},
                                Case{"a folder that does not exist", "no such folder/notes.pdf"}}) {
        SCOPED_TRACE(refused.name);
        EXPECT_THROW(WriteRevisionNotesPdf(SampleNotes(), Target(refused.target)), OutputFileError);
    }
    EXPECT_TRUE(QFileInfo(File("a folder")).isDir());
    EXPECT_TRUE(QFileInfo(File("link.pdf")).isSymLink());
    // The folder must hold exactly what the test made, so neither a refused write nor the
    // replacement left a temporary file.
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        (QStringList{QStringLiteral("a folder"), QStringLiteral("earlier.pdf"), QStringLiteral("link.pdf")}))
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace virav
