#include "qt/revision_notes_pdf.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <string_view>

#include "platform/output_file.h"
#include "platform/windows1252.h"
#include "qt/print_font.h"
#include "qt/qt_picture_port.h"

namespace virav {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMarginMillimetres = 18;
constexpr double kBodyPoints = 10.5;
// Figures wider than this (in the document's pixels of 1/96 inch) are drawn narrower to fit the text width.
constexpr int kWidestFigure = 600;

constexpr const char* kStyleSheet =
    "h1 { font-size: 18pt; }"
    "h2 { font-size: 13pt; margin-top: 18px; }"
    "p.about { color: #555555; margin-top: 0px; }"
    "p.text { white-space: pre-wrap; }"
    "td { padding: 2px 4px; vertical-align: top; }"
    "td.text { white-space: pre-wrap; }"
    "table { margin-bottom: 8px; }"
    "p.caption { color: #555555; font-size: 9pt; }";

// Plain text from the data, escaped for the document; its own line breaks stay.
QString Escaped(const Text& text) {
    QString plain = QString::fromStdString(Windows1252ToUtf8(text));
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain.toHtmlEscaped();
}

QString FigureUrl(int question, const char* list, int figure) {
    return QStringLiteral("figure:%1/%2/%3").arg(question).arg(QLatin1String(list)).arg(figure);
}

QImage FigureImage(const Picture& picture) {
    if (const auto* decoded = dynamic_cast<const QtDecodedPicture*>(picture.decoded.get())) {
        return decoded->image;
    }
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(picture.jpegBytes.data()),
                       static_cast<int>(picture.jpegBytes.size()), "JPG");
    return image;
}

class NotesDocument {
  public:
    explicit NotesDocument(QTextDocument* document) : document_(document) {}

    QString Html(const RevisionNotes& notes) {
        QString html = QStringLiteral("<h1>Revision notes</h1>");
        html += QStringLiteral("<p>%1</p>").arg(Summary(notes));
        if (notes.questions.empty()) {
            html +=
                QStringLiteral("<p>Every question was answered correctly: there is nothing to revise.</p>");
        } else {
            html += QStringLiteral("<p>%1 to revise, each with the answers as they were displayed.</p>")
                        .arg(notes.questions.size() == 1
                                 ? QStringLiteral("One question")
                                 : QStringLiteral("%1 questions").arg(notes.questions.size()));
        }
        for (const RevisionQuestion& question : notes.questions) {
            html += Question(question);
        }
        return html;
    }

  private:
    static QString Summary(const RevisionNotes& notes) {
        QString summary = Escaped(notes.testTitle);
        if (!notes.percentage.empty()) {
            summary += QStringLiteral("&nbsp;&nbsp; Test Percentage = %1 %&nbsp;&nbsp; %2")
                           .arg(Escaped(notes.percentage), Escaped(notes.verdict));
        }
        return summary;
    }

    QString Question(const RevisionQuestion& question) {
        QString html = QStringLiteral("<h2>Question %1 &mdash; %2</h2>")
                           .arg(question.number)
                           .arg(question.areaTitle.empty() ? QStringLiteral("(no area of knowledge)")
                                                           : Escaped(question.areaTitle));
        html += QStringLiteral("<p class=\"about\">%1, question %2 in the bank &middot; %3</p>")
                    .arg(Escaped(question.set))
                    .arg(question.bankNumber)
                    .arg(Escaped(question.verdict));
        if (!question.textsRead) {
            html +=
                QStringLiteral("<p><i>The text of this question could not be read from the bank.</i></p>");
        } else {
            html += QStringLiteral("<p class=\"text\">%1</p>").arg(Escaped(question.question));
        }
        html += Figures(question.number, "question", question.questionFigures);
        if (question.textsRead) {
            html += Answers(question);
        }
        const QString given =
            question.givenLetter.empty()
                ? QStringLiteral("You did not answer this question.")
                : QStringLiteral("Your answer was: (%1)").arg(Escaped(question.givenLetter));
        html += QStringLiteral("<p><b>%1<br>The correct answer is: (%2)</b></p>")
                    .arg(given, Escaped(question.correctLetter));
        html += QStringLiteral("<p><b>Background information</b></p>");
        html +=
            question.explanationRead
                ? QStringLiteral("<p class=\"text\">%1</p>").arg(Escaped(question.explanation))
                : QStringLiteral("<p><i>No background information is available for this question.</i></p>");
        html += Figures(question.number, "answer", question.answerFigures);
        return html;
    }

    // The four boxes as the test showed them; a box the question does not use (three answers) is left out.
    static QString Answers(const RevisionQuestion& question) {
        static const char* const kLetters[] = {"a", "b", "c", "d"};
        QString rows;
        for (std::size_t box = 0; box < question.answers.size(); ++box) {
            const Text letter = kLetters[box];
            if (question.answers[box].empty() && letter != question.givenLetter) {
                continue;
            }
            QString mark;
            if (letter == question.correctLetter) {
                mark = QStringLiteral("correct answer");
            }
            if (letter == question.givenLetter) {
                mark =
                    mark.isEmpty() ? QStringLiteral("your answer") : mark + QStringLiteral(", your answer");
            }
            const bool correct = letter == question.correctLetter;
            rows += QStringLiteral(
                        "<tr><td width=\"24\"><b>%1)</b></td><td class=\"text\">%2%3%4</td>"
                        "<td width=\"110\"><i>%5</i></td></tr>")
                        .arg(QLatin1String(kLetters[box]))
                        .arg(correct ? QStringLiteral("<b>") : QString())
                        .arg(Escaped(question.answers[box]))
                        .arg(correct ? QStringLiteral("</b>") : QString())
                        .arg(mark);
        }
        return QStringLiteral("<table width=\"100%\" cellspacing=\"0\">%1</table>").arg(rows);
    }

    QString Figures(int question, const char* list, const std::vector<RevisionFigure>& figures) {
        QString html;
        const QString kind = QLatin1String(list) == QLatin1String("question") ? QStringLiteral("Question")
                                                                              : QStringLiteral("Answer");
        for (const RevisionFigure& figure : figures) {
            const QString caption = QStringLiteral("%1 figure Fig.%2 (%3)")
                                        .arg(kind)
                                        .arg(figure.number)
                                        .arg(Escaped(figure.name));
            const QImage image = figure.picture ? FigureImage(*figure.picture) : QImage();
            if (image.isNull()) {
                html +=
                    QStringLiteral("<p class=\"caption\">%1: the figure could not be read.</p>").arg(caption);
                continue;
            }
            const QString url = FigureUrl(question, list, figure.number);
            document_->addResource(QTextDocument::ImageResource, QUrl(url), image);
            const int width = std::min(image.width(), kWidestFigure);
            html += QStringLiteral(
                        "<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p><p class=\"caption\">%4</p>")
                        .arg(url)
                        .arg(width)
                        .arg(image.height() * width / std::max(image.width(), 1))
                        .arg(caption);
        }
        return html;
    }

    QTextDocument* document_;
};

}  // namespace

void WriteRevisionNotesPdf(const RevisionNotes& notes, const std::filesystem::path& target) {
    QTextDocument document;
    document.setDefaultFont(PrintFont(kBodyPoints));
    document.setDefaultStyleSheet(QLatin1String(kStyleSheet));
    document.setHtml(NotesDocument(&document).Html(notes));
    // A target that could not be replaced is refused before the document is made.
    CheckReplaceable(target);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(QStringLiteral("Revision notes"));
        writer.setCreator(QStringLiteral("Virav"));
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter));
        document.print(&writer);
    }
    const QByteArray& bytes = pdf.data();
    ReplaceFile(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace virav
