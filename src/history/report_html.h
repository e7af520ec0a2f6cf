#pragma once

#include <ostream>

#include "history/history_report.h"

namespace virav {

// The report as one self-contained page: no script, no file or address outside it. Each test has a chart of
// its percentage per sitting with its pass mark as a dashed line, drawn in inline SVG. The page is also
// well-formed XML, so that any XML tool can check it.
void WriteReportHtml(const HistoryReport& report, std::ostream& out);

}  // namespace virav
