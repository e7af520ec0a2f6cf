#include "history/report_html.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "history/report_text.h"
#include "platform/report_style.h"
#include "platform/text_escapes.h"

namespace virav {
namespace {

constexpr int kChartWidth = 560;
constexpr int kChartHeight = 220;
constexpr int kPlotLeft = 44;
constexpr int kPlotRight = 16;
constexpr int kPlotTop = 12;
constexpr int kPlotBottom = 28;

constexpr std::string_view kVerdictRules = ".Passed{color:#070}.Failed{color:#a00}";

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double YOf(int percentage) {
    const int plotHeight = kChartHeight - kPlotTop - kPlotBottom;
    return kPlotTop + (100.0 - percentage) * plotHeight / 100.0;
}

double XOf(std::size_t index, std::size_t count) {
    const int plotWidth = kChartWidth - kPlotLeft - kPlotRight;
    if (count < 2) {
        return kPlotLeft + plotWidth / 2.0;
    }
    return kPlotLeft + static_cast<double>(index) * plotWidth / static_cast<double>(count - 1);
}

void WriteChart(const TestTrend& trend, std::ostream& out) {
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" << kChartWidth << "\" height=\""
        << kChartHeight << "\" viewBox=\"0 0 " << kChartWidth << ' ' << kChartHeight << "\" role=\"img\">"
        << "<title>Percentage per sitting of " << HtmlEscaped(trend.test) << "</title>";
    for (int percentage = 0; percentage <= 100; percentage += 25) {
        const std::string y = Number(YOf(percentage));
        out << "<line x1=\"" << kPlotLeft << "\" y1=\"" << y << "\" x2=\"" << kChartWidth - kPlotRight
            << "\" y2=\"" << y << "\" stroke=\"#ddd\"/>"
            << "<text x=\"" << kPlotLeft - 6 << "\" y=\"" << Number(YOf(percentage) + 4)
            << "\" text-anchor=\"end\">" << percentage << " %</text>";
    }
    if (trend.passMark) {
        const std::string y = Number(YOf(*trend.passMark));
        out << "<line class=\"pass-mark\" x1=\"" << kPlotLeft << "\" y1=\"" << y << "\" x2=\""
            << kChartWidth - kPlotRight << "\" y2=\"" << y
            << "\" stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>"
            << "<text x=\"" << kChartWidth - kPlotRight << "\" y=\"" << Number(YOf(*trend.passMark) - 4)
            << "\" text-anchor=\"end\">pass mark " << *trend.passMark << " %</text>";
    }
    const std::size_t count = trend.sittings.size();
    std::string points;
    for (std::size_t index = 0; index < count; ++index) {
        points += (index == 0 ? "" : " ") + Number(XOf(index, count)) + "," +
                  Number(YOf(trend.sittings[index].percentage));
    }
    out << "<polyline class=\"trend\" points=\"" << points << "\" fill=\"none\" stroke=\"#1565c0\" "
        << "stroke-width=\"2\"/>";
    for (std::size_t index = 0; index < count; ++index) {
        const SittingPoint& point = trend.sittings[index];
        out << "<circle class=\"sitting\" cx=\"" << Number(XOf(index, count)) << "\" cy=\""
            << Number(YOf(point.percentage)) << "\" r=\"4\" fill=\"#1565c0\"><title>"
            << HtmlEscaped(LocalDateTime(point.markedAt)) << ": " << point.percentage << " %</title></circle>"
            << "<text x=\"" << Number(XOf(index, count)) << "\" y=\"" << kChartHeight - 8
            << "\" text-anchor=\"middle\">" << index + 1 << "</text>";
    }
    out << "</svg>\n";
}

void WriteTest(const TestTrend& trend, std::ostream& out) {
    out << "<section class=\"test\">\n<h2>" << HtmlEscaped(trend.category) << " / " << HtmlEscaped(trend.test) << "</h2>\n";
    WriteChart(trend, out);
    out << "<table>\n<thead><tr><th>Sitting</th><th>Date</th><th>Percentage</th><th>Verdict</th></tr></thead>"
           "\n<tbody>\n";
    int number = 0;
    for (const SittingPoint& point : trend.sittings) {
        out << "<tr><td class=\"number\">" << ++number << "</td><td>" << HtmlEscaped(LocalDateTime(point.markedAt))
            << "</td><td class=\"number\">" << point.percentage << " %</td><td class=\""
            << HtmlEscaped(point.verdict) << "\">" << HtmlEscaped(point.verdict) << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n<p class=\"trend\">Trend: " << HtmlEscaped(TrendText(trend)) << "</p>\n</section>\n";
}

void WriteAreas(const HistoryReport& report, std::ostream& out) {
    out << "<h2>Areas answered worst over the last "
        << CountOf(static_cast<std::size_t>(report.recentSittings), "sitting") << "</h2>\n"
        << "<table class=\"areas\">\n<thead><tr><th>Area</th><th>Correct</th><th>Share correct</th></tr>"
           "</thead>\n<tbody>\n";
    for (const AreaShare& area : report.worstAreas) {
        out << "<tr><td>" << HtmlEscaped(area.area) << "</td><td class=\"number\">" << area.correct << " of "
            << area.asked << "</td><td class=\"number\">" << area.Percent() << " %</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";
}

void WriteMissed(const HistoryReport& report, std::ostream& out) {
    out << "<h2>Questions missed most</h2>\n"
        << "<table class=\"missed\">\n<thead><tr><th>Set</th><th>Number</th><th>Area</th><th>Missed</th></tr>"
           "</thead>\n<tbody>\n";
    for (const MissedQuestion& question : report.mostMissed) {
        out << "<tr><td>" << HtmlEscaped(question.set) << "</td><td class=\"number\">" << question.number
            << "</td><td>" << HtmlEscaped(question.area) << "</td><td class=\"number\">" << question.missed << " of "
            << question.asked << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";
}

}  // namespace

void WriteReportHtml(const HistoryReport& report, std::ostream& out) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
        << "<title>Virav history</title>\n<style>" << ReportPageStyle({}, kVerdictRules)
        << "</style>\n</head>\n<body>\n"
        << "<h1>Virav history</h1>\n";
    if (report.sittingCount == 0) {
        out << "<p>No test has been marked yet.</p>\n</body>\n</html>\n";
        return;
    }
    out << "<p>" << SummaryText(report) << "</p>\n";
    for (const TestTrend& trend : report.tests) {
        WriteTest(trend, out);
    }
    WriteAreas(report, out);
    WriteMissed(report, out);
    out << "</body>\n</html>\n";
}

}  // namespace virav
