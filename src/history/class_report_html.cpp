#include "history/class_report_writers.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "history/report_text.h"
#include "platform/report_style.h"
#include "platform/text_escapes.h"

namespace virav {
namespace {

constexpr int kLabelWidth = 220;
constexpr int kBarWidth = 320;
constexpr int kRowHeight = 20;

// A verdict, and a candidate ready or not yet ready for the test, in green and red.
constexpr std::string_view kVerdictRules = ".Passed,.ready{color:#070}.Failed,.not-yet{color:#a00}";

struct Bar {
    std::string label;
    int percent = 0;
};

// Horizontal bars from 0 to 100 %, with a dashed line at the mark where there is one.
void WriteBars(const std::string& title, const std::vector<Bar>& bars, std::optional<int> mark,
               std::ostream& out) {
    const int width = kLabelWidth + kBarWidth + 60;
    const int height = kRowHeight * static_cast<int>(bars.size()) + 10;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" << width << "\" height=\""
        << height << "\" viewBox=\"0 0 " << width << ' ' << height << "\" role=\"img\"><title>"
        << HtmlEscaped(title) << "</title>";
    int y = 5;
    for (const Bar& bar : bars) {
        const int length = kBarWidth * bar.percent / 100;
        out << "<text x=\"" << kLabelWidth - 6 << "\" y=\"" << y + 13 << "\" text-anchor=\"end\">"
            << HtmlEscaped(bar.label) << "</text><rect class=\"bar\" x=\"" << kLabelWidth << "\" y=\"" << y + 2
            << "\" width=\"" << length << "\" height=\"" << kRowHeight - 5 << "\" fill=\"#1565c0\"><title>"
            << HtmlEscaped(bar.label) << ": " << bar.percent << " %</title></rect><text x=\""
            << kLabelWidth + length + 4 << "\" y=\"" << y + 13 << "\">" << bar.percent << " %</text>";
        y += kRowHeight;
    }
    if (mark) {
        const int x = kLabelWidth + kBarWidth * *mark / 100;
        out << "<line class=\"pass-mark\" x1=\"" << x << "\" y1=\"0\" x2=\"" << x << "\" y2=\"" << height
            << "\" stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"><title>pass mark " << *mark
            << " %</title></line>";
    }
    out << "</svg>\n";
}

void WriteCandidate(const ClassCandidate& candidate, std::ostream& out) {
    out << "<section class=\"candidate\">\n<h3>" << HtmlEscaped(CandidateName(candidate)) << "</h3>\n<ul>\n";
    for (const TestTrend& trend : candidate.tests) {
        const bool ready = trend.sittings.back().percentage >= trend.passMark.value_or(0);
        out << "<li>" << HtmlEscaped(trend.category) << " / " << HtmlEscaped(trend.test) << ": "
            << HtmlEscaped(TrendText(trend)) << "; last <span class=\"" << (ready ? "ready" : "not-yet") << "\">"
            << HtmlEscaped(LastAgainstPassMark(trend)) << "</span></li>\n";
    }
    out << "</ul>\n<table>\n<thead><tr><th>Date</th><th>Test</th><th>Percentage</th><th>Verdict</th></tr></thead>"
           "\n<tbody>\n";
    for (const ClassSitting& sitting : candidate.sittings) {
        out << "<tr><td>" << HtmlEscaped(LocalDateTime(sitting.markedAt)) << "</td><td>"
            << HtmlEscaped(sitting.category) << " / " << HtmlEscaped(sitting.test) << "</td><td class=\"number\">"
            << sitting.percentage << " %</td><td class=\"" << HtmlEscaped(sitting.verdict) << "\">"
            << HtmlEscaped(sitting.verdict) << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n</section>\n";
}

// Each candidate's last result in the test, against its pass mark.
void WriteTestChart(const ClassTest& test, const ClassReport& report, std::ostream& out) {
    std::vector<Bar> bars;
    std::optional<int> passMark;
    for (const ClassCandidate& candidate : report.candidates) {
        for (const TestTrend& trend : candidate.tests) {
            if (trend.category == test.category && trend.test == test.test) {
                bars.push_back(Bar{CandidateName(candidate), trend.sittings.back().percentage});
                passMark = trend.passMark;
            }
        }
    }
    WriteBars("Last result per candidate in " + test.test, bars, passMark, out);
}

}  // namespace

void WriteClassReportHtml(const ClassReport& report, std::ostream& out) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Virav: the class</title>\n<style>"
        << ReportPageStyle({}, kVerdictRules) << "</style>\n</head>\n<body>\n<h1>The class</h1>\n";
    if (report.sittingCount == 0) {
        out << "<p>No sitting has reached the class database yet.</p>\n</body>\n</html>\n";
        return;
    }
    out << "<p>" << CountOf(report.candidates.size(), "candidate") << ", "
        << CountOf(static_cast<std::size_t>(report.sittingCount), "sitting") << ".</p>\n";

    out << "<h2>Tests</h2>\n<table>\n<thead><tr><th>Test</th><th>Sittings</th><th>Candidates</th><th>Mean</th>"
           "<th>Spread</th><th>Pass rate</th></tr></thead>\n<tbody>\n";
    for (const ClassTest& test : report.tests) {
        out << "<tr><td>" << HtmlEscaped(test.category) << " / " << HtmlEscaped(test.test)
            << "</td><td class=\"number\">" << test.sittings << "</td><td class=\"number\">" << test.candidates
            << "</td><td class=\"number\">" << OneDecimal(test.mean) << " %</td><td class=\"number\">"
            << OneDecimal(test.spread) << "</td><td class=\"number\">" << test.PassRate() << " %</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";
    for (const ClassTest& test : report.tests) {
        out << "<h3>" << HtmlEscaped(test.category) << " / " << HtmlEscaped(test.test) << "</h3>\n";
        WriteTestChart(test, report, out);
    }

    out << "<h2>Candidates</h2>\n";
    for (const ClassCandidate& candidate : report.candidates) {
        WriteCandidate(candidate, out);
    }

    out << "<h2>Areas of knowledge, weakest first</h2>\n";
    std::vector<Bar> areaBars;
    for (const AreaShare& area : report.areas) {
        areaBars.push_back(Bar{area.area.empty() ? "(no area)" : area.area, area.Percent()});
    }
    WriteBars("Share answered correctly per area", areaBars, std::nullopt, out);
    out << "<table>\n<thead><tr><th>Area</th><th>Asked</th><th>Correct</th><th>Share</th></tr></thead>\n<tbody>\n";
    for (const AreaShare& area : report.areas) {
        out << "<tr><td>" << HtmlEscaped(area.area) << "</td><td class=\"number\">" << area.asked
            << "</td><td class=\"number\">" << area.correct << "</td><td class=\"number\">" << area.Percent()
            << " %</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";

    out << "<h2>Questions, least often answered correctly first</h2>\n<table>\n<thead><tr><th>Question</th>"
           "<th>Area</th><th>Asked</th><th>Correct</th><th>Share</th></tr></thead>\n<tbody>\n";
    for (const ClassQuestion& question : report.questions) {
        out << "<tr><td>" << HtmlEscaped(question.set) << ' ' << question.number << "</td><td>"
            << HtmlEscaped(question.area) << "</td><td class=\"number\">" << question.asked
            << "</td><td class=\"number\">" << question.correct << "</td><td class=\"number\">" << question.Percent()
            << " %</td></tr>\n";
    }
    out << "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace virav
