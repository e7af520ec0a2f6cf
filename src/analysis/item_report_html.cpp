#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/item_report.h"
#include "platform/report_style.h"
#include "platform/text_escapes.h"

namespace virav {
namespace {

constexpr int kPlotSize = 420;
constexpr int kMargin = 40;
constexpr double kLowestDiscrimination = -0.5;
constexpr int kBarWidth = 160;

// A flagged question's row stands out; the upper and lower group keep their colours in every chart.
constexpr std::string_view kPageRules =
    "tr.flagged td{background:#fff3f0}.upper{fill:#2a6fb0}.lower{fill:#d08a2a}";

std::string Fixed(std::optional<double> value, int decimals = 2) {
    if (!value) {
        return "too few";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

std::string Coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double XOf(double facility) {
    return kMargin + facility * kPlotSize;
}

double YOf(double discrimination) {
    const double span = 1.0 - kLowestDiscrimination;
    const double clamped = std::max(kLowestDiscrimination, std::min(1.0, discrimination));
    return kMargin + (1.0 - clamped) / span * kPlotSize;
}

void WriteLine(std::ostream& out, double x1, double y1, double x2, double y2, const char* style) {
    out << "<line x1=\"" << Coordinate(x1) << "\" y1=\"" << Coordinate(y1) << "\" x2=\"" << Coordinate(x2)
        << "\" y2=\"" << Coordinate(y2) << "\" " << style << "/>";
}

void WriteText(std::ostream& out, double x, double y, const std::string& text, const char* anchor = "start") {
    out << "<text x=\"" << Coordinate(x) << "\" y=\"" << Coordinate(y) << "\" text-anchor=\"" << anchor << "\">"
        << HtmlEscaped(text) << "</text>";
}

// Facility across, discrimination up; the lines mark the thresholds of the flags.
void WritePlot(const TestItemReport& report, std::ostream& out) {
    const int size = kPlotSize + 2 * kMargin;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
        << "\" viewBox=\"0 0 " << size << ' ' << size << "\" role=\"img\"><title>Facility against discrimination, "
        << HtmlEscaped(report.test) << "</title>";
    out << "<rect x=\"" << kMargin << "\" y=\"" << kMargin << "\" width=\"" << kPlotSize << "\" height=\""
        << kPlotSize << "\" fill=\"none\" stroke=\"#888\"/>";
    for (const double facility : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        WriteText(out, XOf(facility), kMargin + kPlotSize + 14, Fixed(facility), "middle");
    }
    for (const double discrimination : {-0.5, 0.0, 0.5, 1.0}) {
        WriteText(out, kMargin - 4, YOf(discrimination) + 4, Fixed(discrimination, 1), "end");
    }
    WriteLine(out, kMargin, YOf(kWeakDiscrimination), kMargin + kPlotSize, YOf(kWeakDiscrimination),
              "stroke=\"#c66\" stroke-dasharray=\"4 3\"");
    WriteLine(out, XOf(kTooEasyFacility), kMargin, XOf(kTooEasyFacility), kMargin + kPlotSize,
              "stroke=\"#c66\" stroke-dasharray=\"4 3\"");
    WriteText(out, kMargin + kPlotSize / 2.0, size - 6, "facility", "middle");
    WriteText(out, 4, kMargin - 10, "discrimination");
    for (std::size_t index = 0; index < report.analysis.items.size(); ++index) {
        const ItemFigures& item = report.analysis.items[index];
        if (!item.facility || !item.discrimination) {
            continue;
        }
        const bool flagged = !report.flags[index].empty();
        const double x = XOf(*item.facility), y = YOf(*item.discrimination);
        out << "<circle cx=\"" << Coordinate(x) << "\" cy=\"" << Coordinate(y) << "\" r=\"" << (flagged ? 4 : 3)
            << "\" fill=\"" << (flagged ? "#c0392b" : "#2a6fb0") << "\"><title>" << HtmlEscaped(ItemName(item))
            << "</title></circle>";
        if (flagged) {
            WriteText(out, x + 6, y - 4, ItemName(item));
        }
    }
    out << "</svg>\n";
}

// Two bars per option: the share of the upper group that chose it above the share of the lower group.
void WriteOptionBars(const ItemFigures& item, std::ostream& out) {
    if (!item.upperCorrect) {
        out << "too few";
        return;
    }
    const int rowHeight = 22;
    const int height = rowHeight * static_cast<int>(item.options.size());
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kBarWidth + 90 << "\" height=\"" << height
        << "\" role=\"img\"><title>Options chosen by the upper and lower group</title>";
    int row = 0;
    for (const OptionCounts& option : item.options) {
        const double top = row++ * rowHeight;
        std::string name = option.letter.empty() ? "none" : std::string(1, static_cast<char>(option.letter[0] - 32));
        if (!option.letter.empty() && option.letter == item.bank.key) {
            name += " (key)";
        }
        WriteText(out, 0, top + 14, name);
        const double upper = static_cast<double>(option.upper) / item.upperSize;
        const double lower = static_cast<double>(option.lower) / item.lowerSize;
        out << "<rect class=\"upper\" x=\"50\" y=\"" << Coordinate(top + 2) << "\" width=\""
            << Coordinate(upper * kBarWidth) << "\" height=\"8\"><title>upper " << option.upper << "</title></rect>"
            << "<rect class=\"lower\" x=\"50\" y=\"" << Coordinate(top + 11) << "\" width=\""
            << Coordinate(lower * kBarWidth) << "\" height=\"8\"><title>lower " << option.lower << "</title></rect>";
        WriteText(out, 56 + kBarWidth, top + 14,
                  std::to_string(option.upper) + " / " + std::to_string(option.lower));
    }
    out << "</svg>";
}

void WriteTest(const TestItemReport& report, std::ostream& out) {
    const TestFigures& test = report.analysis.test;
    out << "<h2>" << HtmlEscaped(report.category) << " / " << HtmlEscaped(report.test) << "</h2>\n<p>"
        << test.sittings << (report.repeatsIncluded ? " sitting" : " first sitting")
        << (test.sittings == 1 ? "" : "s")
        << (report.repeatsIncluded ? " (repeats included, which makes questions look easier and blurs the "
                                     "discrimination)"
                                   : "")
        << " of " << report.sittingsKept << " kept; mean " << Fixed(test.mean, 1) << " %, standard deviation "
        << Fixed(test.sd, 1) << ", consistency (alpha) " << Fixed(test.alpha) << ", error ratio "
        << Fixed(test.errorRatio) << ", standard error of measurement " << Fixed(test.sem, 1) << ".</p>\n";
    WritePlot(report, out);
    out << "<p><span style=\"color:#2a6fb0\">&#9632;</span> upper 27 %, "
           "<span style=\"color:#d08a2a\">&#9632;</span> lower 27 %</p>\n";
    out << "<table><tr><th>Question</th><th>Source</th><th>n</th><th>Facility [95 %]</th><th>SD</th>"
           "<th>Discrimination [95 %]</th><th>Efficiency</th><th>Upper / lower correct</th><th>Options</th>"
           "<th>Flags</th></tr>\n";
    for (std::size_t index = 0; index < report.analysis.items.size(); ++index) {
        const ItemFigures& item = report.analysis.items[index];
        const auto interval = [](std::optional<Interval> range) {
            return range ? " [" + Fixed(range->low) + ", " + Fixed(range->high) + "]" : std::string();
        };
        out << "<tr" << (report.flags[index].empty() ? "" : " class=\"flagged\"") << "><td>"
            << HtmlEscaped(ItemName(item)) << "</td><td>" << HtmlEscaped(report.sources[index])
            << "</td><td class=\"number\">" << item.attempts << "</td><td>" << Fixed(item.facility)
            << interval(item.facilityInterval) << "</td><td>" << Fixed(item.facilitySd) << "</td><td>"
            << Fixed(item.discrimination) << interval(item.discriminationInterval) << "</td><td>"
            << Fixed(item.efficiency) << "</td><td>" << Fixed(item.upperCorrect) << " / "
            << Fixed(item.lowerCorrect) << "</td><td>";
        WriteOptionBars(item, out);
        out << "</td><td>";
        for (const ItemFlag& flag : report.flags[index]) {
            out << HtmlEscaped(flag.reason) << "<br/>";
        }
        out << "</td></tr>\n";
    }
    out << "</table>\n";
}

}  // namespace

void WriteItemReportHtml(const std::vector<TestItemReport>& tests, std::ostream& out) {
    out << "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">"
           "<head><meta charset=\"utf-8\"/><title>Virav item analysis</title><style>"
        << ReportPageStyle(";vertical-align:top", kPageRules)
        << "</style></head><body>\n<h1>Item analysis</h1>\n";
    if (tests.empty()) {
        out << "<p>No sitting of this test has been marked yet.</p>\n";
    }
    for (const TestItemReport& report : tests) {
        WriteTest(report, out);
    }
    out << "</body></html>\n";
}

}  // namespace virav
