#pragma once

#include <QChartView>
#include <vector>

#include "history/history_report.h"

namespace virav {

// A line chart of the percentage of each sitting over time, one line per test, with each test's pass mark as a
// dashed line of the same colour across the time of its sittings.
QChartView* MakeTrendChart(const std::vector<TestTrend>& tests, QWidget* parent);

}  // namespace virav
