// The History window on real widgets: its chart, tables and the way to it from the real selection dialog,
// after sittings marked in the real windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "gui_fixture.h"
#include "history/history_reader.h"
#include "history/sqlite_history.h"
#include "history_fixture.h"
#include "program/register_windows.h"
#include "qt/history/history_entry.h"
#include "qt/history/history_window.h"
#include "qt/history/trend_chart.h"

namespace virav::testing {
namespace {

QList<QLineSeries*> LinesOf(const QWidget& window) {
    QList<QLineSeries*> lines;
    auto* view = window.findChild<QChartView*>(QStringLiteral("TrendChart"));
    if (view == nullptr) {
        return lines;
    }
    for (QAbstractSeries* series : view->chart()->series()) {
        lines.append(qobject_cast<QLineSeries*>(series));
    }
    return lines;
}

std::vector<int> PercentagesOf(const QLineSeries& line) {
    std::vector<int> percentages;
    for (const QPointF& point : line.points()) {
        percentages.push_back(static_cast<int>(point.y()));
    }
    return percentages;
}

QStringList Row(const QWidget& window, const char* table, int row) {
    QStringList cells;
    auto* widget = window.findChild<QTableWidget*>(QLatin1String(table));
    if (widget == nullptr || row >= widget->rowCount()) {
        return cells;
    }
    for (int column = 0; column < widget->columnCount(); ++column) {
        cells << widget->item(row, column)->text();
    }
    return cells;
}

TEST(HistoryWindowTest, ShowsTheTrendWithItsPassMarkTheWorstAreasAndTheMostMissed) {
    TempFolder folder;
    const auto file = folder.Path() / "history.sqlite";
    std::int64_t now = 1'772'443'800;
    SqliteHistoryOptions options;
    options.clock = [&now] { return now += 86400; };
    SqliteHistory history(file, options);
    history.Record(MakeSitting("Quiz", 33, {"Wrong", "Wrong", "Correct"}, {"Airspace", "Airspace", "Signals"}));
    history.Record(MakeSitting("Quiz", 66, {"Wrong", "Correct", "Correct"}, {"Airspace", "Airspace", "Signals"}));
    history.Record(MakeSitting("Quiz", 100, {"Wrong", "Correct", "Correct"}, {"Airspace", "Airspace", "Signals"}));

    QWidget parent;
    HistoryWindow* window = HistoryWindow::Open(file, &parent);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("History"));
    const QList<QLineSeries*> lines = LinesOf(*window);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->name(), QStringLiteral("Air Law / Quiz"));
    EXPECT_EQ(PercentagesOf(*lines[0]), (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(lines[1]->name(), QStringLiteral("pass mark 75 %"));
    EXPECT_EQ(PercentagesOf(*lines[1]), (std::vector<int>{75, 75}));
    EXPECT_EQ(lines[1]->pen().style(), Qt::DashLine);
    EXPECT_EQ(Row(*window, "TestTrends", 0),
              (QStringList{"Air Law / Quiz", "3", "100 % Passed", "up 67 points over 3 sittings"}));
    EXPECT_EQ(Row(*window, "WorstAreas", 0), (QStringList{"Airspace", "2 of 6", "33 %"}));
    EXPECT_EQ(Row(*window, "WorstAreas", 1), (QStringList{"Signals", "3 of 3", "100 %"}));
    EXPECT_EQ(Row(*window, "MostMissed", 0), (QStringList{"Air Law", "1", "Airspace", "3 of 3"}));
    EXPECT_EQ(Row(*window, "MostMissed", 1), (QStringList{"Air Law", "2", "Airspace", "1 of 3"}));
}

// Three tests with their own pass marks, sat on days that interleave, and more areas and questions than a
// small window shows at once.
class SeveralTestsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::int64_t now = 1'772'443'800;
        SqliteHistoryOptions options;
        options.clock = [&now] { return now += 86400; };
        SqliteHistory history(file, options);
        const std::vector<std::string> areas{"Airspace", "Signals", "Aerodromes", "Rules of the Air",
                                             "Altimetry", "Licensing", "Search and Rescue", "Facilitation"};
        const std::vector<std::string> results{"Wrong", "Correct", "Wrong", "Correct",
                                               "Wrong", "Correct", "Wrong", "No Attempt"};
        int sitting = 0;
        for (const int percentage : {40, 55, 70, 85, 90, 95}) {
            const char* test = kTests[static_cast<std::size_t>(sitting++ % 3)];
            Sitting marked = MakeSitting(test, percentage, results, areas);
            marked.passMark = 60 + 5 * sitting;
            history.Record(marked);
        }
    }

    // Opens the window and waits until it has been fitted to the screen with its own frame, which it learns
    // only once it is shown.
    HistoryWindow* OpenFitted() {
        HistoryWindow* window = HistoryWindow::Open(file, &parent);
        const QRect workArea = window->screen()->availableGeometry();
        static_cast<void>(QTest::qWaitFor([&] { return workArea.contains(window->frameGeometry()); }, 3000));
        QTest::qWait(150);
        return window;
    }

    static constexpr const char* kTests[] = {"Air Law Progress Test", "Air Law Quick Quiz",
                                             "Air Law Final Examination"};
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "history.sqlite";
    QWidget parent;
};

// On a screen smaller than the window would like (the test screen is 800 by 800), the window fits on it with
// its frame, and it can be made larger or smaller by the candidate.
TEST_F(SeveralTestsTest, TheWindowFitsTheScreenAndCanBeResized) {
    HistoryWindow* window = OpenFitted();
    const QRect workArea = window->screen()->availableGeometry();
    ASSERT_LE(workArea.height(), 800);
    EXPECT_TRUE(workArea.contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    EXPECT_LT(window->minimumHeight(), window->maximumHeight());
    // And it could be made as small as an 800 by 600 screen holds with a title bar and borders.
    EXPECT_LE(window->minimumSizeHint().width(), 800 - 8);
    EXPECT_LE(window->minimumSizeHint().height(), 600 - 36);
}

// One chart per test: its own time axis over its own sittings, the pass mark in a colour of its own, and a
// legend whose entries are written out whole even in the window as small as the screen makes it.
TEST_F(SeveralTestsTest, EachTestHasAChartOfItsOwnWithALegendThatFits) {
    HistoryWindow* window = OpenFitted();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("TrendCharts"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    QStringList named;
    QStringList expected;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        named << tabs->tabText(tab);
        expected << QStringLiteral("Air Law / ") + QString::fromLatin1(kTests[tab]);
    }
    named.sort();
    expected.sort();
    EXPECT_EQ(named, expected);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE(tab);
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        auto* view = qobject_cast<QChartView*>(tabs->widget(tab));
        ASSERT_NE(view, nullptr);
        const QList<QAbstractSeries*> series = view->chart()->series();
        ASSERT_EQ(series.size(), 2) << "the sittings and the pass mark";
        auto* sittings = qobject_cast<QLineSeries*>(series[0]);
        auto* passMark = qobject_cast<QLineSeries*>(series[1]);
        EXPECT_EQ(sittings->name(), tabs->tabText(tab));
        EXPECT_EQ(sittings->count(), 2);
        EXPECT_NE(sittings->pen().color(), passMark->pen().color());
        EXPECT_EQ(passMark->pen().style(), Qt::DashLine);

        // The time axis runs over this test's sittings alone, and the pass-mark line across all of it.
        auto* time = qobject_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(time, nullptr);
        const qreal from = time->min().toMSecsSinceEpoch();
        const qreal to = time->max().toMSecsSinceEpoch();
        const qreal span = sittings->at(1).x() - sittings->at(0).x();
        EXPECT_LT(sittings->at(0).x() - from, span / 2) << "no room left for the other tests' days";
        EXPECT_LT(to - sittings->at(1).x(), span / 2);
        EXPECT_EQ(passMark->at(0).x(), from);
        EXPECT_EQ(passMark->at(1).x(), to);

        // Every legend entry fits the legend's width with its marker.
        const QLegend* legend = view->chart()->legend();
        const QFontMetrics metrics(legend->font());
        qreal needed = 0;
        for (const QLegendMarker* marker : legend->markers()) {
            needed += metrics.horizontalAdvance(marker->label()) + 2 * metrics.height();
        }
        EXPECT_LE(needed, legend->geometry().width()) << "the legend would cut its entries short";
    }
}

// The tables take their share of the window's height: made larger, each shows more of its rows, all of them
// once there is room.
TEST_F(SeveralTestsTest, TheTablesGrowWithTheWindow) {
    HistoryWindow* window = OpenFitted();
    std::map<std::string, int> before;
    for (const char* name : {"TestTrends", "WorstAreas", "MostMissed"}) {
        before[name] = window->findChild<QTableWidget*>(QLatin1String(name))->viewport()->height();
    }
    window->resize(1400, 1300);
    QTest::qWait(20);
    for (const char* name : {"TestTrends", "WorstAreas", "MostMissed"}) {
        SCOPED_TRACE(name);
        auto* table = window->findChild<QTableWidget*>(QLatin1String(name));
        EXPECT_GT(table->viewport()->height(), before[name] + 50);
        const int lastRow = table->rowCount() - 1;
        ASSERT_GT(lastRow, 1);
        EXPECT_LE(table->visualItemRect(table->item(lastRow, 0)).bottom(), table->viewport()->height())
            << "the last of " << table->rowCount() << " rows is shown";
    }
}

TEST(HistoryWindowTest, AFileThatCannotBeReadSaysSoInTheWindow) {
    TempFolder folder;
    const auto file = folder.Path() / "history.sqlite";
    RunSql(file, "PRAGMA user_version = 99");
    QWidget parent;
    HistoryWindow* window = HistoryWindow::Open(file, &parent);
    auto* problem = window->findChild<QLabel*>(QStringLiteral("Problem"));
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->text().contains(QStringLiteral("newer version"))) << problem->text().toStdString();
}

// Three sittings of the Quick Quiz in the real windows, each ended with End, which brings a new selection
// dialog; Ctrl+H there opens the History window with the three points.
class HistoryFromTheDialogTest : public ::testing::Test, public ShownSession {
  protected:
    void SetUp() override {
        session.SetHistory(history);
        StartTheProgram();
    }

    void SitQuickQuiz() {
        StartQuickQuiz();
        Click("Form1", "Label17");  // Finish
        Click("Dialog1", "OKButton");
        Click("Form2", "Command2");  // End: a new selection dialog
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "history.sqlite";
    SqliteHistory history{file};
    HistoryEntry entry{file};
};

TEST_F(HistoryFromTheDialogTest, CtrlHOpensTheHistoryOfTheSittingsMarked) {
    for (int sitting = 0; sitting < 3; ++sitting) {
        SitQuickQuiz();
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    ASSERT_EQ(ReadHistory(file).size(), 3U);

    QWidget* dialog = binder.FindWindowWidget("Dialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_H, Qt::ControlModifier);
    QWidget* window = entry.OpenWindow();
    ASSERT_NE(window, nullptr) << "Ctrl+H opened no window";
    EXPECT_TRUE(window->isVisible());
    const QList<QLineSeries*> lines = LinesOf(*window);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]->name(), QStringLiteral("Air Law / Air Law Quick Quiz"));
    EXPECT_EQ(lines[0]->count(), 3);
    EXPECT_FALSE(Row(*window, "WorstAreas", 0).isEmpty()) << "the weakest areas are listed";
}

TEST_F(HistoryFromTheDialogTest, TheDialogOffersItInItsContextMenuAndKeepsItsDesign) {
    QWidget* dialog = binder.FindWindowWidget("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = dialog->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("History..."));
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // No control was added to the dialog, moved or covered: its children are the controls of its design.
    const Window& model = session.windows.Get("Dialog");
    for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_NO_THROW(model(child->objectName().toStdString())) << child->objectName().toStdString();
    }
    actions[0]->trigger();
    ASSERT_NE(entry.OpenWindow(), nullptr);
    EXPECT_EQ(entry.OpenWindow()->findChild<QLabel*>()->text(), QStringLiteral("No test has been marked yet."));
}

// The window is a module of its own: without it the dialog says so, over itself, and goes on.
TEST_F(HistoryFromTheDialogTest, WithoutItsModuleTheWindowSaysWhatIsMissing) {
    QWidget* dialog = binder.FindWindowWidget("Dialog");
    ASSERT_NE(dialog, nullptr);
    const std::filesystem::path empty = folder.Path() / "no-modules";
    std::filesystem::create_directory(empty);
    HistoryEntry withoutModule{file, {}, {empty}};

    withoutModule.OpenHistory(dialog);

    EXPECT_EQ(withoutModule.OpenWindow(), nullptr);
    auto* box = dialog->findChild<QMessageBox*>(QLatin1String(HistoryEntry::kProblemName));
    ASSERT_NE(box, nullptr) << "nothing was said";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("The History window cannot be opened: the module "
                                          "virav-history-window.so is missing (looked for in %1).")
                               .arg(QString::fromStdString(empty.string())));
    box->close();
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace virav::testing
