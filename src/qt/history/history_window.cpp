#include "qt/history/history_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "history/history_reader.h"
#include "history/report_text.h"
#include "qt/history/class_tab.h"
#include "qt/history/report_widgets.h"
#include "qt/history/trend_chart.h"
#include "qt/window_frame.h"

namespace virav {
namespace {

// The size the window asks for where the screen has room; a smaller screen gets what its work area holds.
constexpr QSize kRoomyClient(960, 800);
// How long the window looks for the frame the window manager puts round it: every 50 ms for two seconds.
constexpr int kFrameWatchMs = 50;
constexpr int kFrameWatchLooks = 40;
// Rows a table shows at the least: the rest scroll, and they come into view as the window grows.
constexpr int kFewestRows = 2;


QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QTableWidget* MakeTable(const char* name, const QStringList& headings, int rows, QWidget* parent) {
    auto* table = MakeReportTable(name, headings, rows, parent);
    // Each table takes its share of the height the window has, however large it is made.
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            kFewestRows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    return table;
}

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setItem(row, column, new QTableWidgetItem(text));
}

// Columns as wide as their texts, the last one taking what is left.
QTableWidget* Fitted(QTableWidget* table) {
    table->resizeColumnsToContents();
    return table;
}

QTableWidget* MakeTestsTable(const HistoryReport& report, QWidget* parent) {
    auto* table = MakeTable("TestTrends", {QStringLiteral("Test"), QStringLiteral("Sittings"),
                                           QStringLiteral("Latest"), QStringLiteral("Trend")},
                            static_cast<int>(report.tests.size()), parent);
    for (int row = 0; row < table->rowCount(); ++row) {
        const TestTrend& trend = report.tests[static_cast<std::size_t>(row)];
        const SittingPoint& latest = trend.sittings.back();
        SetCell(table, row, 0, Text(trend.category + " / " + trend.test));
        SetCell(table, row, 1, QString::number(trend.sittings.size()));
        SetCell(table, row, 2, QStringLiteral("%1 % %2").arg(latest.percentage).arg(Text(latest.verdict)));
        SetCell(table, row, 3, Text(TrendText(trend)));
    }
    return Fitted(table);
}

QTableWidget* MakeAreasTable(const HistoryReport& report, QWidget* parent) {
    auto* table = MakeTable("WorstAreas",
                            {QStringLiteral("Area"), QStringLiteral("Correct"), QStringLiteral("Share correct")},
                            static_cast<int>(report.worstAreas.size()), parent);
    for (int row = 0; row < table->rowCount(); ++row) {
        const AreaShare& area = report.worstAreas[static_cast<std::size_t>(row)];
        SetCell(table, row, 0, Text(area.area));
        SetCell(table, row, 1, QStringLiteral("%1 of %2").arg(area.correct).arg(area.asked));
        SetCell(table, row, 2, QStringLiteral("%1 %").arg(area.Percent()));
    }
    return Fitted(table);
}

QTableWidget* MakeMissedTable(const HistoryReport& report, QWidget* parent) {
    auto* table = MakeTable("MostMissed",
                            {QStringLiteral("Set"), QStringLiteral("Number"), QStringLiteral("Area"),
                             QStringLiteral("Missed")},
                            static_cast<int>(report.mostMissed.size()), parent);
    for (int row = 0; row < table->rowCount(); ++row) {
        const MissedQuestion& question = report.mostMissed[static_cast<std::size_t>(row)];
        SetCell(table, row, 0, Text(question.set));
        SetCell(table, row, 1, QString::number(question.number));
        SetCell(table, row, 2, Text(question.area));
        SetCell(table, row, 3, QStringLiteral("%1 of %2").arg(question.missed).arg(question.asked));
    }
    return Fitted(table);
}

void MakeIntoWindow(QWidget& window) {
    window.setObjectName(QStringLiteral("HistoryWindow"));
    window.setWindowTitle(QStringLiteral("History"));
    window.setWindowFlag(Qt::Window);
    window.setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace

// Above, one tab per test with its chart; below, the tables. The splitter between them and the window itself
// can be sized at will: the charts and the tables share whatever height there is.
HistoryWindow::HistoryWindow(const HistoryReport& report, QWidget* parent) : QWidget(parent) {
    MakeIntoWindow(*this);
    auto* layout = new QVBoxLayout(this);
    if (report.sittingCount == 0) {
        layout->addWidget(new QLabel(QStringLiteral("No test has been marked yet."), this));
        return;
    }
    auto* summary = new QLabel(Text(SummaryText(report)), this);
    summary->setObjectName(QStringLiteral("Summary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("ChartsAndTables"));
    splitter->setChildrenCollapsible(false);
    auto* charts = new QTabWidget(splitter);
    charts->setObjectName(QStringLiteral("TrendCharts"));
    charts->setUsesScrollButtons(true);
    for (const TestTrend& test : report.tests) {
        QChartView* chart = MakeTrendChart(test, charts);
        const QString name = Text(test.category + " / " + test.test);
        charts->addTab(chart, name);
        charts->setTabToolTip(charts->count() - 1, name);
    }

    auto* tables = new QWidget(splitter);
    tables->setObjectName(QStringLiteral("Tables"));
    auto* tableLayout = new QVBoxLayout(tables);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(MakeTestsTable(report, tables), 1);
    tableLayout->addWidget(Heading(Text("Areas answered worst over the last " +
                                        CountOf(static_cast<std::size_t>(report.recentSittings), "sitting")),
                                   tables));
    tableLayout->addWidget(MakeAreasTable(report, tables), 1);
    tableLayout->addWidget(Heading(QStringLiteral("Questions missed most"), tables));
    tableLayout->addWidget(MakeMissedTable(report, tables), 1);
    splitter->addWidget(charts);
    splitter->addWidget(tables);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    resize(kRoomyClient);
}

HistoryWindow::HistoryWindow(const QString& problem, QWidget* parent) : QWidget(parent) {
    MakeIntoWindow(*this);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(problem, this);
    label->setObjectName(QStringLiteral("Problem"));
    label->setWordWrap(true);
    layout->addWidget(label);
}

HistoryWindow* HistoryWindow::Open(const std::filesystem::path& file, QWidget* parent,
                                   const std::string& classAddress) {
    HistoryWindow* window = nullptr;
    try {
        window = new HistoryWindow(BuildHistoryReport(ReadHistory(file)), parent);
    } catch (const std::exception& error) {
        window = new HistoryWindow(QStringLiteral("The history file \"%1\" cannot be read: %2")
                                       .arg(QString::fromStdString(file.string()), Text(error.what())),
                                   parent);
    }
    if (!classAddress.empty()) {
        AddClassPart(*window, file, classAddress);
    }
    const QWidget* over = window->parentWidget();
    const QMargins overFrame = over != nullptr ? FrameMarginsOf(over->windowHandle()) : QMargins();
    window->FitToScreen(overFrame.isNull() ? ExpectedFrameMargins() : overFrame);
    window->show();
    window->raise();
    return window;
}

// No larger than the work area holds with the window's frame, and centred on it. Until the window manager
// has framed the window, its frame is taken to be that of the window it opens over, where that is known.
void HistoryWindow::FitToScreen(const QMargins& frame) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect workArea = screen->availableGeometry();
    const QSize room = workArea.size().shrunkBy(frame);
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    const QSize outer = fitted.grownBy(frame);
    const QPoint corner(workArea.left() + std::max(0, (workArea.width() - outer.width()) / 2),
                        workArea.top() + std::max(0, (workArea.height() - outer.height()) / 2));
    // The client area's geometry, which every window system takes alike.
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), fitted));
}

// Fitted again once with its own frame, when the window manager has put it round the window: it says nothing
// when it does, so the window looks for a while after it is shown.
void HistoryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (framed_) {
        return;
    }
    auto* watch = new QTimer(this);
    watch->setInterval(kFrameWatchMs);
    QObject::connect(watch, &QTimer::timeout, this, [this, watch, looks = 0]() mutable {
        const QMargins frame = FrameMarginsOf(windowHandle());
        if (framed_ || isMaximized() || !isVisible() || ++looks > kFrameWatchLooks) {
            watch->deleteLater();
        } else if (!frame.isNull()) {
            framed_ = true;
            watch->deleteLater();
            FitToScreen(frame);
        }
    });
    watch->start();
}

}  // namespace virav
