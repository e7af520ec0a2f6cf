// The printed result statistics as the program really prints them: a sitting of the sample tree run by the
// virav executable with --print-to, read back with pdftotext -bbox. Every text must stay inside its column.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "pdf_reading.h"

namespace virav::testing {
namespace {

// The columns in points from the page's left edge (twips / 20), each up to the next one's start: the list
// lines and, on their own line, the headings, whose "Q\Bank" stands left of the bank numbers.
const std::vector<double> kListColumns{35, 60, 325, 460, 515};
const std::vector<double> kHeadingColumns{35, 60, 325, 460, 500};
constexpr double kPageWidth = 595;

// The All Subjects Revision with seed 93 draws 25 questions from all four sets, among them questions of the
// sample bank's two longest area titles. The candidate answers a), b), then leaves one out, in turn, which
// lists both of them, one also as "No Attempt".
constexpr int kSeed = 93;
constexpr int kQuestions = 25;

QString SittingScript() {
    QString script = QStringLiteral(
        "choose Dialog.Combo1 Mixed Revision\n"
        "choose Dialog.List1 All Subjects Revision\n"
        "click Dialog.OKButton\n"
        "click Form1.Label16\n");
    for (int question = 0; question < kQuestions; ++question) {
        if (question % 3 == 0) {
            script += QStringLiteral("click Form1.Command1\n");
        } else if (question % 3 == 1) {
            script += QStringLiteral("click Form1.Command2\n");
        }
        if (question + 1 < kQuestions) {
            script += QStringLiteral("click Form1.Label21\n");
        }
    }
    return script + QStringLiteral("click Form1.Label17\nclick Dialog1.OKButton\nclick Form2.Command1\n");
}

// The longest area titles of the sample tree's references, longest first.
QStringList LongestAreaTitles(int count) {
    QStringList titles;
    // The sets the revision test draws from; the bank's other subjects are not in the sitting.
    for (const char* set : {"Air Law", "Meteorology", "Navigation", "Principles of Flight"}) {
        QDirIterator files(
            QStringLiteral(VIRAV_SAMPLE_DATA_DIR "/Refs/") + QString::fromLatin1(set) + QStringLiteral("Ref"),
            {QStringLiteral("Area.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                const QString title = QString::fromLatin1(file.readLine()).trimmed().remove(QLatin1Char('"'));
                if (!titles.contains(title)) {
                    titles << title;
                }
            }
        }
    }
    std::sort(titles.begin(), titles.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return titles.mid(0, count);
}

class PrintoutLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePdfTool(QStringLiteral("pdftotext"))) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
        QFile script(folder.filePath(QStringLiteral("sitting.script")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(SittingScript().toUtf8());
        script.close();
        QProcess virav;
        virav.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        virav.start(QStringLiteral(VIRAV_EXECUTABLE),
                    {QStringLiteral("--headless"), QStringLiteral("--script"), script.fileName(),
                     QStringLiteral("--data-root"), QStringLiteral(VIRAV_SAMPLE_DATA_DIR),
                     QStringLiteral("--seed"), QString::number(kSeed), QStringLiteral("--print-to"), pdf});
        ASSERT_TRUE(virav.waitForFinished(120000));
        ASSERT_EQ(virav.exitCode(), 0) << virav.readAllStandardOutput().toStdString();
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("printout.pdf"));
};

TEST_F(PrintoutLayoutTest, NoTextRunsIntoTheColumnBesideIt) {
    const std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_FALSE(words.empty());
    // The words of each printed line, by page and top.
    std::map<std::pair<int, long>, std::vector<PdfWord>> lines;
    for (const PdfWord& word : words) {
        lines[{word.page, std::lround(word.top)}].push_back(word);
    }
    QString allText;
    int listLines = 0;
    for (auto& [where, line] : lines) {
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
        QStringList texts;
        for (const PdfWord& word : line) {
            texts << word.text;
        }
        const QString lineText = texts.join(QLatin1Char(' '));
        allText += lineText + QLatin1Char('\n');
        SCOPED_TRACE(lineText.toStdString());
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LT(line[i - 1].right, line[i].left) << "two texts overlap";
        }
        // Only the lines under the rule are set in columns; the title and the test line stand alone.
        const bool heading = line.front().text == QLatin1String("No.");
        const bool listLine = where.second > 140 && !heading;
        if (!heading && !listLine) {
            continue;
        }
        listLines += listLine ? 1 : 0;
        const std::vector<double>& columns = heading ? kHeadingColumns : kListColumns;
        for (const PdfWord& word : line) {
            const auto next = std::upper_bound(columns.begin(), columns.end(), word.left + 0.5);
            const double limit = next == columns.end() ? kPageWidth : *next;
            EXPECT_LT(word.right, limit) << "\"" << word.text.toStdString() << "\" runs into the next column";
        }
        if (listLine) {
            // The bank number stands alone in the last column, never glued to the reason before it.
            EXPECT_GE(line.back().left, kListColumns.back() - 0.5) << "no bank number of its own";
        }
    }
    EXPECT_GT(listLines, 10);
    EXPECT_TRUE(allText.contains(QStringLiteral("No Attempt"))) << allText.toStdString();
    EXPECT_TRUE(allText.contains(QStringLiteral("Wrong")));
    EXPECT_TRUE(allText.contains(QStringLiteral("Principles of Flight"))) << "the longest set name";
    for (const QString& title : LongestAreaTitles(2)) {
        EXPECT_TRUE(allText.contains(title)) << "the sitting lists " << title.toStdString();
    }
}

TEST_F(PrintoutLayoutTest, ThePrintFaceIsEmbedded) {
    if (!HavePdfTool(QStringLiteral("pdffonts"))) {
        GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
    }
    const QString fonts = PdfToolOutput(QStringLiteral("pdffonts"), pdf);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans(-Regular)?\\s"))))
        << fonts.toStdString();
}

}  // namespace
}  // namespace virav::testing
