#include "qt/history/class_tab.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>
#include <exception>

#include "history/class_outbox.h"
#include "history/class_report.h"
#include "history/class_report_writers.h"
#include "history/class_schema.h"
#include "history/postgres_connection.h"
#include "history/report_text.h"
#include "qt/history/report_widgets.h"

namespace virav {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QTableWidget* MakeTable(const char* name, const QStringList& headings, std::size_t rows, QWidget* parent) {
    return MakeReportTable(name, headings, static_cast<int>(rows), parent);
}

void SetRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

QString WaitingText(const std::filesystem::path& file) {
    try {
        const std::size_t waiting = CountWaitingSittings(file);
        if (waiting == 0) {
            return QStringLiteral("Every sitting has been sent to the class database.");
        }
        return Text(CountOf(waiting, "sitting")) +
               (waiting == 1 ? QStringLiteral(" waits") : QStringLiteral(" wait")) +
               QStringLiteral(" to be sent to the class database.");
    } catch (const std::exception& error) {
        return QStringLiteral("The history file cannot be read: %1").arg(Text(error.what()));
    }
}

// One row per candidate and test: the latest result against the pass mark and the trend.
QTableWidget* MakeCandidatesTable(const ClassReport& report, QWidget* parent) {
    std::size_t rows = 0;
    for (const ClassCandidate& candidate : report.candidates) {
        rows += candidate.tests.size();
    }
    auto* table = MakeTable("ClassCandidates",
                            {QStringLiteral("Candidate"), QStringLiteral("Test"), QStringLiteral("Sittings"),
                             QStringLiteral("Last result"), QStringLiteral("Trend")},
                            rows, parent);
    int row = 0;
    for (const ClassCandidate& candidate : report.candidates) {
        for (const TestTrend& trend : candidate.tests) {
            SetRow(table, row++,
                   {Text(CandidateName(candidate)), Text(trend.category + " / " + trend.test),
                    QString::number(trend.sittings.size()), Text(LastAgainstPassMark(trend)),
                    Text(TrendText(trend))});
        }
    }
    table->resizeColumnsToContents();
    return table;
}

QWidget* MakeClassPage(const ClassReport& report, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("ClassPage"));
    auto* layout = new QVBoxLayout(page);
    auto* summary = new QLabel(Text(CountOf(report.candidates.size(), "candidate") + ", " +
                                    CountOf(static_cast<std::size_t>(report.sittingCount), "sitting")),
                               page);
    summary->setObjectName(QStringLiteral("ClassSummary"));
    layout->addWidget(summary);
    layout->addWidget(MakeCandidatesTable(report, page), 2);

    layout->addWidget(Heading(QStringLiteral("Tests"), page));
    auto* tests = MakeTable("ClassTests",
                            {QStringLiteral("Test"), QStringLiteral("Sittings"), QStringLiteral("Mean"),
                             QStringLiteral("Spread"), QStringLiteral("Pass rate")},
                            report.tests.size(), page);
    for (std::size_t index = 0; index < report.tests.size(); ++index) {
        const ClassTest& test = report.tests[index];
        SetRow(tests, static_cast<int>(index),
               {Text(test.category + " / " + test.test), QString::number(test.sittings),
                Text(OneDecimal(test.mean) + " %"), Text(OneDecimal(test.spread)),
                QStringLiteral("%1 %").arg(test.PassRate())});
    }
    tests->resizeColumnsToContents();
    layout->addWidget(tests, 1);

    layout->addWidget(Heading(QStringLiteral("Areas of knowledge, weakest first"), page));
    auto* areas = MakeTable("ClassAreas", {QStringLiteral("Area"), QStringLiteral("Correct"), QStringLiteral("Share")},
                            report.areas.size(), page);
    for (std::size_t index = 0; index < report.areas.size(); ++index) {
        const AreaShare& area = report.areas[index];
        SetRow(areas, static_cast<int>(index),
               {Text(area.area), QStringLiteral("%1 of %2").arg(area.correct).arg(area.asked),
                QStringLiteral("%1 %").arg(area.Percent())});
    }
    areas->resizeColumnsToContents();
    layout->addWidget(areas, 1);

    layout->addWidget(Heading(QStringLiteral("Questions, least often answered correctly first"), page));
    auto* questions = MakeTable("ClassQuestions",
                                {QStringLiteral("Question"), QStringLiteral("Area"), QStringLiteral("Correct"),
                                 QStringLiteral("Share")},
                                report.questions.size(), page);
    for (std::size_t index = 0; index < report.questions.size(); ++index) {
        const ClassQuestion& question = report.questions[index];
        SetRow(questions, static_cast<int>(index),
               {Text(question.set + " " + std::to_string(question.number)), Text(question.area),
                QStringLiteral("%1 of %2").arg(question.correct).arg(question.asked),
                QStringLiteral("%1 %").arg(question.Percent())});
    }
    questions->resizeColumnsToContents();
    layout->addWidget(questions, 1);
    return page;
}

// Moves what the window shows onto the first tab and puts the class beside it.
void AddTab(QWidget& window, QWidget* classPage) {
    auto* outer = qobject_cast<QBoxLayout*>(window.layout());
    if (outer == nullptr) {
        return;
    }
    auto* own = new QWidget(&window);
    own->setObjectName(QStringLiteral("OwnPage"));
    auto* ownLayout = new QVBoxLayout(own);
    ownLayout->setContentsMargins(0, 0, 0, 0);
    while (outer->count() > 0) {
        const int stretch = outer->stretch(0);
        QLayoutItem* item = outer->takeAt(0);
        if (QWidget* widget = item->widget()) {
            ownLayout->addWidget(widget, stretch);
        }
        delete item;
    }
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("HistoryTabs"));
    tabs->addTab(own, QStringLiteral("Yours"));
    tabs->addTab(classPage, QStringLiteral("Class"));
    outer->addWidget(tabs);
}

}  // namespace

void AddClassPart(QWidget& historyWindow, const std::filesystem::path& file, const std::string& classAddress) {
    auto* outer = qobject_cast<QBoxLayout*>(historyWindow.layout());
    if (outer == nullptr) {
        return;
    }
    auto* waiting = new QLabel(WaitingText(file), &historyWindow);
    waiting->setObjectName(QStringLiteral("ClassWaiting"));
    outer->insertWidget(0, waiting);
    try {
        PostgresConnection connection(classAddress, std::chrono::seconds(3));
        if (!IsInstructor(connection)) {
            return;
        }
        RequireCurrentClassSchema(connection);
        AddTab(historyWindow, MakeClassPage(ReadClassReport(connection), &historyWindow));
    } catch (const std::exception&) {
        // The class is out of reach: the window shows this computer's history, and the waiting line says what
        // has not gone yet.
    }
}

}  // namespace virav
