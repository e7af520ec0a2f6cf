#include "qt/history/trend_chart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace virav {
namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kDayMs = 24 * 60 * kMinuteMs;

qint64 Milliseconds(std::int64_t unixSeconds) {
    return static_cast<qint64>(unixSeconds) * 1000;
}

QString SeriesName(const TestTrend& trend) {
    return QString::fromStdString(trend.category + " / " + trend.test);
}

}  // namespace

QChartView* MakeTrendChart(const std::vector<TestTrend>& tests, QWidget* parent) {
    auto* chart = new QChart();
    chart->setTitle(QStringLiteral("Percentage per sitting"));
    auto* timeAxis = new QDateTimeAxis(chart);
    timeAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
    timeAxis->setTitleText(QStringLiteral("Marked"));
    auto* percentAxis = new QValueAxis(chart);
    percentAxis->setRange(0, 100);
    percentAxis->setTickCount(5);
    percentAxis->setLabelFormat(QStringLiteral("%d %%"));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);

    qint64 first = 0;
    qint64 last = 0;
    bool any = false;
    for (const TestTrend& trend : tests) {
        if (trend.sittings.empty()) {
            continue;
        }
        auto* line = new QLineSeries(chart);
        line->setName(SeriesName(trend));
        line->setPointsVisible(true);
        for (const SittingPoint& point : trend.sittings) {
            line->append(static_cast<qreal>(Milliseconds(point.markedAt)), point.percentage);
        }
        chart->addSeries(line);
        line->attachAxis(timeAxis);
        line->attachAxis(percentAxis);
        const qint64 start = Milliseconds(trend.sittings.front().markedAt);
        const qint64 end = Milliseconds(trend.sittings.back().markedAt);
        first = any ? std::min(first, start) : start;
        last = any ? std::max(last, end) : end;
        any = true;
        if (trend.passMark) {
            auto* passMark = new QLineSeries(chart);
            passMark->setName(QStringLiteral("pass mark %1 %").arg(*trend.passMark));
            // A single sitting still gets a line to be seen against.
            passMark->append(static_cast<qreal>(start - kMinuteMs), *trend.passMark);
            passMark->append(static_cast<qreal>(end + kMinuteMs), *trend.passMark);
            QPen pen(line->color());
            pen.setStyle(Qt::DashLine);
            pen.setWidth(2);
            passMark->setPen(pen);
            chart->addSeries(passMark);
            passMark->attachAxis(timeAxis);
            passMark->attachAxis(percentAxis);
        }
    }
    if (any) {
        // A little room either side, so that the first and last points do not sit on the frame; sittings of
        // one day are told apart by the hour.
        const qint64 margin = std::max(kMinuteMs, (last - first) / 20);
        timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                           QDateTime::fromMSecsSinceEpoch(last + margin));
        if (last - first < 2 * kDayMs) {
            timeAxis->setFormat(QStringLiteral("MM-dd hh:mm"));
        }
    }
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(560, 300);
    return view;
}

}  // namespace virav
